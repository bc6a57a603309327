#include "graphic/graph_para.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "graphic/graph_frame.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/kept_value_check.h"
#include "model/ver6/ver6_fields.h"
#include "platform/core/error.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

namespace {

// The values of the twelve rows, staged before they are stored.
struct GraphPara {
  std::int32_t Trans_EW_Range, Trans_NS_Range, Trans_Elev_Range;
  std::int16_t Rot_EW_Range, Rot_SN_Range, Rot_Ver_Range, Zoom_Range;
  float Times_EW, Times_NS, Times_Elev;
  double Far_Length;
  std::int16_t Airway_Dia_Times;
};

constexpr const char* kTable = "Graphic Parameters";

constexpr std::array<std::string_view, kGraphParaRows> kTitles = {
    "Trans. E-W Range(m)  /2",
    "Trans. N-S Range(m)  /2",
    "Trans. Elvation Range(m)/2",
    "Rotate E-W Ax.Range(deg.)/2",
    "Rotate S-N Ax.Range(deg.)/2",
    "Rotate Ver.Ax.Range(deg.)/2",
    "Zoom Angle Range x10",
    "E-W  Times(-)",
    "N-S  Times(-)",
    "Elevation Times(-)",
    "Far length(m)/2",
    "Airway Diameter Times",
};

void write(FlexGrid& grid, std::int32_t row, const std::string& text) { grid.Set_TextMatrix(row, 1, text); }

void write_values(FlexGrid& grid, const GraphPara& p) {
  write(grid, 0, format_number(p.Trans_EW_Range, "###0"));
  write(grid, 1, format_number(p.Trans_NS_Range, "###0"));
  write(grid, 2, format_number(p.Trans_Elev_Range, "###0"));
  write(grid, 3, format_number(p.Rot_EW_Range, "###0"));
  write(grid, 4, format_number(p.Rot_SN_Range, "###0"));
  write(grid, 5, format_number(p.Rot_Ver_Range, "###0"));
  write(grid, 6, format_number(p.Zoom_Range, "#0"));
  write(grid, 7, format_number(p.Times_EW, "#0.0"));
  write(grid, 8, format_number(p.Times_NS, "#0.0"));
  write(grid, 9, format_number(p.Times_Elev, "#0.0"));
  write(grid, kFarLengthRow, format_number(p.Far_Length, "###0"));
  write(grid, 11, format_number(p.Airway_Dia_Times, "#0"));
}

// Reads the staged values row by row; a row that cannot be read raises
// (TypeMismatch for a text that is not a number, Overflow for a number too
// large for its global), `row` telling which.
GraphPara read_values(const FlexGrid& grid, std::int32_t& row) {
  const auto cell = [&](std::int32_t r) {
    row = r;
    const std::string text = grid.TextMatrix(r, 1);
    if (!is_numeric(text)) raise(ErrorCode::TypeMismatch);
    return text;
  };
  GraphPara p{};
  p.Trans_EW_Range = parse_strict_int32(cell(0));
  p.Trans_NS_Range = parse_strict_int32(cell(1));
  p.Trans_Elev_Range = parse_strict_int32(cell(2));
  p.Rot_EW_Range = parse_strict_int16(cell(3));
  p.Rot_SN_Range = parse_strict_int16(cell(4));
  p.Rot_Ver_Range = parse_strict_int16(cell(5));
  p.Zoom_Range = parse_strict_int16(cell(6));
  p.Times_EW = parse_strict_float(cell(7));
  p.Times_NS = parse_strict_float(cell(8));
  p.Times_Elev = parse_strict_float(cell(9));
  p.Far_Length = parse_strict_double(cell(kFarLengthRow));
  p.Airway_Dia_Times = parse_strict_int16(cell(11));
  return p;
}

// What each row's use can take, in row order: the translation ranges are the
// half spans of the camera's sliders (the elevation slider runs from -1.5 to
// 0.5 times its range in 16 bits), the rotation ranges half spans in degrees,
// the zoom range the top of the zoom slider (from 1), the exaggerations scale
// the plan and sections, the far length the depth of the 3D view (16 bits in
// the data file), and the diameter factor the thickness of the 3D airways.
// None of them can be 0 or below, but for the elevation exaggeration, which
// no drawing reads. An exaggeration is kept by the data file with one
// decimal.
struct RowLimit {
  double lo;
  double hi;
};
constexpr std::array<RowLimit, kGraphParaRows> kLimits = {{
    {1, 1000000},
    {1, 1000000},
    {1, 21844},
    {1, 360},
    {1, 360},
    {1, 360},
    {1, 1000},
    {0.1, 100},
    {0.1, 100},
    {0, 100},
    {1, 32767},
    {1, 100},
}};

std::string row_item(std::int32_t row) { return "'" + std::string(kTitles[static_cast<std::size_t>(row)]) + "'"; }

// The first row whose staged value lies outside its limit, after the
// message naming it; -1 when every row is within.
std::int32_t row_outside(const GraphPara& p) {
  const double values[kGraphParaRows] = {
      static_cast<double>(p.Trans_EW_Range),
      static_cast<double>(p.Trans_NS_Range),
      static_cast<double>(p.Trans_Elev_Range),
      static_cast<double>(p.Rot_EW_Range),
      static_cast<double>(p.Rot_SN_Range),
      static_cast<double>(p.Rot_Ver_Range),
      static_cast<double>(p.Zoom_Range),
      static_cast<double>(p.Times_EW),
      static_cast<double>(p.Times_NS),
      static_cast<double>(p.Times_Elev),
      p.Far_Length,
      static_cast<double>(p.Airway_Dia_Times),
  };
  for (std::int32_t row = 0; row < kGraphParaRows; ++row) {
    const auto r = static_cast<std::size_t>(row);
    const RowLimit limit = kLimits[r];
    if (values[r] >= limit.lo && values[r] <= limit.hi) continue;
    const std::string item = row_item(row);
    if (limit.lo < 1 || limit.hi > 32767)
      Msg_Value_Range(static_cast<float>(limit.lo), static_cast<float>(limit.hi), item, kTable);
    else
      Msg_Value_Range_Int(static_cast<std::int16_t>(limit.lo), static_cast<std::int16_t>(limit.hi), item, kTable);
    return row;
  }
  return -1;
}

// The exaggerations of rows 7 to 9 as the data file keeps them, with one
// decimal; the first that the file would keep as 0 though it is not 0, after
// the message naming it, or -1.
std::int32_t exaggeration_not_kept(GraphPara& p) {
  float* const values[3] = {&p.Times_EW, &p.Times_NS, &p.Times_Elev};
  for (std::int32_t row = 7; row <= 9; ++row) {
    float& value = *values[row - 7];
    const std::string item = row_item(row);
    const std::optional<float> kept =
        file_kept_value(value, v6_graphic::view_value, static_cast<float>(kLimits[static_cast<std::size_t>(row)].lo),
                        {item.c_str(), kTable, 0});
    if (!kept) return row;
    value = *kept;
  }
  return -1;
}

}  // namespace

void Show_Graph_Para_Titles(FlexGrid& grid) {
  for (std::int32_t row = 0; row < kGraphParaRows; ++row)
    grid.Set_TextMatrix(row, 0, std::string(kTitles[static_cast<std::size_t>(row)]));
}

void Show_Graph_Para(FlexGrid& grid, const Network& net) {
  write_values(grid, {net.Trans_EW_Range, net.Trans_NS_Range, net.Trans_Elev_Range, net.Rot_EW_Range, net.Rot_SN_Range,
                      net.Rot_Ver_Range, net.Zoom_Range, net.Times_EW, net.Times_NS, net.Times_Elev, net.Far_Length,
                      net.Airway_Dia_Times});
}

void Show_Graph_Para_Default(FlexGrid& grid) {
  GraphPara p{};
  std::int16_t ew_step = 0, ns_step = 0, elev_step = 0;
  Set_Camera_Default(p.Trans_EW_Range, ew_step, p.Trans_NS_Range, ns_step, p.Trans_Elev_Range, elev_step, p.Far_Length,
                     p.Airway_Dia_Times);
  p.Rot_EW_Range = 90;
  p.Rot_SN_Range = 90;
  p.Rot_Ver_Range = 180;
  p.Zoom_Range = 20;
  p.Times_EW = p.Times_NS = p.Times_Elev = 1.0f;
  write_values(grid, p);
}

void Store_Graph_Para(FlexGrid& grid, Network& net, std::int16_t& Para_Error) {
  std::int32_t row = 0;
  GraphPara p{};
  try {
    p = read_values(grid, row);
  } catch (const RuntimeError& e) {
    if (e.code() == ErrorCode::TypeMismatch)
      Msg_Numeric_Data();
    else if (e.code() == ErrorCode::Overflow)
      Msg_Overflow("Graphic parameter");
    else
      Msg_Error_On("Graphic parameter");
    grid.Set_Row(row);
    Para_Error = 1;
    return;
  } catch (const std::exception&) {
    Msg_Error_On("Graphic parameter");
    grid.Set_Row(row);
    Para_Error = 1;
    return;
  }
  if (std::int32_t outside = row_outside(p); outside >= 0 || (outside = exaggeration_not_kept(p)) >= 0) {
    grid.Set_Row(outside);
    Para_Error = 1;
    return;
  }
  net.Trans_EW_Range = p.Trans_EW_Range;
  net.Trans_NS_Range = p.Trans_NS_Range;
  net.Trans_Elev_Range = p.Trans_Elev_Range;
  net.Rot_EW_Range = p.Rot_EW_Range;
  net.Rot_SN_Range = p.Rot_SN_Range;
  net.Rot_Ver_Range = p.Rot_Ver_Range;
  net.Zoom_Range = p.Zoom_Range;
  net.Times_EW = p.Times_EW;
  net.Times_NS = p.Times_NS;
  net.Times_Elev = p.Times_Elev;
  net.Far_Length = p.Far_Length;
  net.Airway_Dia_Times = p.Airway_Dia_Times;
  Para_Error = 0;
}

}  // namespace zorvak
