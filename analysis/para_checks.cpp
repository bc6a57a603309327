#include "analysis/para_checks.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/formulas/moist_air.h"
#include "engine/result_panels.h"
#include "messages/data_messages.h"
#include "messages/value_limit.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/number_text.h"
#include "model/kept_value_check.h"
#include "model/ver6/ver6_fields.h"
#include "platform/core/numeric.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

namespace {

constexpr std::int32_t kValueCol = 1;
constexpr const char* kTable = "Parameter Folder";

using Kind = ValueLimit::Kind;

// A value row: the format it is shown and restored with, its variable (the
// datum elevation, a whole number, has none of single precision) and its
// field in the data file.
struct ParaValue {
  const char* format;
  float Network::*single;
  FieldFormat field;
};

const std::array<ParaValue, 11> kValues = {{
    {"#0.0##", &Network::Flow_Tolerance, v6_calc_para::tolerance},
    {"0.0#", &Network::Accel_Coeff, v6_calc_para::accel_coeff},
    {"##0.0#", &Network::Intake_Temp, v6_calc_para::intake_temp},
    {"##0.00", &Network::Temp_Diff, v6_calc_para::temp_diff},
    {"##0.0", &Network::Intake_Hum, v6_calc_para::intake_hum},
    {"##0.0", &Network::Intake_WBT, v6_calc_para::intake_wbt},
    {"##0.0#", &Network::Rock_Temp_Datum, v6_calc_para::rock_temp_datum},
    {"#0.0##", &Network::Rock_Temp_Grad, v6_calc_para::rock_temp_grad},
    {"#0.0#", &Network::Rock_Conduct, v6_calc_para::rock_conduct},
    {"0.0###", &Network::Rock_Diffus, v6_calc_para::rock_diffus},
    {"0.0", nullptr, v6_calc_para::datum_elev},
}};

const ParaValue& value_of(std::int32_t row) { return kValues[static_cast<std::size_t>(row)]; }

// The rows OK checks, in order, with their limits.
struct ParaCheck {
  std::int32_t row;
  ValueLimit limit;
};

const ParaCheck kChecks[] = {
    {0, {Kind::Range, 0.001f, 100.0f, "'Allow Flow Tolerance' Column", kTable}},
    {1, {Kind::Range, 0.4f, 1.5f, "'Convergent Accel. Coeff' Column", kTable}},
    {para_row::Dry_Bulb, {Kind::RangeInt, -20.0f, 45.0f, "'Annual Ave. Intake Temp.' Column", kTable}},
    {para_row::Temp_Diff, {Kind::RangeInt, 0.0f, 50.0f, "'Annual Max. Temp. Diff.' Column", kTable}},
    {para_row::Humidity, {Kind::RangeInt, 0.0f, 100.0f, "'Annual Ave. Intake Hum.' Column", kTable}},
    {para_row::Rock_Temp_Datum, {Kind::RangeInt, -20.0f, 50.0f, "'Rock Temp at Datum L.' Column", kTable}},
    {para_row::Rock_Temp_Grad, {Kind::Range, 0.0f, 0.3f, "'Rock Temp Gradient' Column", kTable}},
    {8, {Kind::Range, 0.2f, 15.0f, "'Rock Heat Conductivity' Column", kTable}},
    {9, {Kind::Range, 0.0003f, 0.1f, "'Rock Temp Diffusivity' Column", kTable}},
    {para_row::Datum_Elev, {Kind::Range, -2000.0f, 2000.0f, "'Datum Elevation' Column", kTable}},
};

const ParaCheck& check_of(std::int32_t row) {
  for (const ParaCheck& check : kChecks)
    if (check.row == row) return check;
  return kChecks[0];
}

// The value of a cell: the exact value it was shown with while it still
// shows that text, else its text. A value shown with fewer decimals than the
// file keeps (the flow tolerance, the diffusivity) is checked and stored
// again as it is, not as it is shown.
std::string cell(const FlexGrid& grid, std::int32_t row) { return grid.CellValue(row, kValueCol); }

void set_cell(FlexGrid& grid, std::int32_t row, const std::string& text) { grid.Set_TextMatrix(row, kValueCol, text); }

// Shows a value through `format` and keeps the exact value behind it.
void show_value(FlexGrid& grid, std::int32_t row, float value, const char* format) {
  grid.Set_CellValue(row, kValueCol, format_number(value, format), round_trip_text(value));
}

// Shows the stored value of a row through `format`, by default the row's own.
// The wet bulb, computed from the dry bulb and the humidity, is shown as text
// alone: a wet bulb typed is taken as typed, also when it is the text shown.
void show_stored(FlexGrid& grid, const Network& net, std::int32_t row, const char* format = nullptr) {
  const ParaValue& value = value_of(row);
  if (format == nullptr) format = value.format;
  if (value.single == nullptr)
    set_cell(grid, row, format_number(net.Datum_Elev, format));
  else if (row == para_row::Wet_Bulb)
    set_cell(grid, row, format_number(net.*value.single, format));
  else
    show_value(grid, row, net.*value.single, format);
}

// The value of a numeric text as a row takes it: the number as typed, or for
// the datum elevation the nearest whole number (halves to the even one). The
// limits compare it in single precision (checked_kept_value); a number
// beyond single precision keeps its size, so that its range refuses it.
double row_value(const std::string& text, std::int32_t row) {
  const double number = leading_number(text);
  return row == para_row::Datum_Elev ? std::nearbyint(number) : number;
}

// The value in single precision, as the limits compare it.
double as_compared(double value) { return fits_single(value) ? static_cast<float>(value) : value; }

// The value of a cell that an intake-air computation reads unchecked: its
// leading number (0 when it has none) in single precision.
float unchecked_value(const FlexGrid& grid, std::int32_t row) { return to_single(leading_number(cell(grid, row))); }

// The value of a row that its range and its field of the data file accept,
// as the file keeps it: shown in its cell when it is not the value read. A
// value outside the range, one wider than the field and one other than 0
// that the field would keep as 0 are refused with their messages, which name
// the row by its item: nothing.
std::optional<double> kept_row_value(FlexGrid& grid, std::int32_t row, double value) {
  const ValueLimit& limit = check_of(row).limit;
  const std::optional<float> kept = checked_kept_value(value, limit, value_of(row).field, {limit.item, kTable, 0});
  if (!kept) return std::nullopt;
  if (!same_bits(*kept, static_cast<float>(value))) show_value(grid, row, *kept, "");
  return *kept;
}

// Rows 2 and 4: the cell checked against its limit and its field (the stored
// value back when either refuses it), then the wet bulb of rows 2 and 4 into
// row 5.
bool commit_dry_bulb_or_humidity(FlexGrid& grid, const Network& net, std::int32_t row) {
  const std::string text = cell(grid, row);
  if (!is_numeric(text)) {
    Msg_Numeric_Data();
    return false;
  }
  bool accepted = true;
  if (!kept_row_value(grid, row, row_value(text, row))) {
    show_stored(grid, net, row, "##0.0");
    accepted = false;
  }
  const float t = unchecked_value(grid, para_row::Dry_Bulb);
  const float h = unchecked_value(grid, para_row::Humidity);
  set_cell(grid, para_row::Wet_Bulb, format_number(Para_Wet_Bulb(intake_pressure(net), t, h), "##0.0"));
  return accepted;
}

// Row 5: the wet bulb checked against 0 and the dry bulb of row 2 (the
// stored wet bulb back when it is outside), then the humidity of rows 2 and
// 5 into row 4.
bool commit_wet_bulb(FlexGrid& grid, const Network& net) {
  const std::string text = cell(grid, para_row::Wet_Bulb);
  if (!is_numeric(text)) {
    Msg_Numeric_Data();
    return false;
  }
  const float t = unchecked_value(grid, para_row::Dry_Bulb);
  const ValueLimit limit{Kind::RangeInt, 0.0f, t, "'Wet Bulb Temp.' Column", kTable};
  const double typed = as_compared(row_value(text, para_row::Wet_Bulb));
  const bool accepted = limit.check(typed);
  float tw = accepted ? static_cast<float>(typed) : net.Intake_WBT;
  const float h = Para_Humidity(intake_pressure(net), t, tw);
  if (!accepted) set_cell(grid, para_row::Wet_Bulb, format_number(tw, "##0.0"));
  set_cell(grid, para_row::Humidity, format_number(h, "##0.0"));
  return accepted;
}

}  // namespace

float Para_Wet_Bulb(float P, float t, float hum) { return intake_air(P, t, hum).wet_bulb; }

float Para_Humidity(float P, float t, float& tw) {
  const float e = Vapor_Press_From_WBT(P, t, tw);
  return to_single(100.0 * e / Sat_Vapor_Press(t));
}

void Show_Para_Values(FlexGrid& grid, Network& net) {
  net.Intake_WBT = Para_Wet_Bulb(intake_pressure(net), net.Intake_Temp, net.Intake_Hum);
  for (std::int32_t row = 0; row < para_row::Month; ++row) show_stored(grid, net, row);
  set_cell(grid, para_row::Month, net.Season_Name(net.Month_Index));
}

bool Commit_Para_Row(FlexGrid& grid, const Network& net, std::int32_t row) {
  switch (row) {
    case para_row::Dry_Bulb:
    case para_row::Humidity:
      return commit_dry_bulb_or_humidity(grid, net, row);
    case para_row::Wet_Bulb:
      return commit_wet_bulb(grid, net);
    default:
      return true;
  }
}

void Check_Para(FlexGrid& grid, Network& net, std::int16_t& flag) {
  std::array<double, 11> values{};
  for (const ParaCheck& check : kChecks) {
    const std::string text = cell(grid, check.row);
    if (!is_numeric(text)) {
      flag = 1;
      Msg_Numeric_Data();
      return;
    }
    const std::optional<double> value = kept_row_value(grid, check.row, row_value(text, check.row));
    if (!value) {
      flag = 1;
      show_stored(grid, net, check.row);
      return;
    }
    values[static_cast<std::size_t>(check.row)] = *value;
  }
  // The wet bulb first: a set whose wet bulb cannot be computed is stored
  // not at all.
  const float wet_bulb = Para_Wet_Bulb(intake_pressure(net), static_cast<float>(values[para_row::Dry_Bulb]),
                                       static_cast<float>(values[para_row::Humidity]));
  for (const ParaCheck& check : kChecks) {
    const double value = values[static_cast<std::size_t>(check.row)];
    float Network::*const single = value_of(check.row).single;
    if (single == nullptr)
      net.Datum_Elev = static_cast<std::int16_t>(value);
    else
      net.*single = static_cast<float>(value);
  }
  net.Intake_WBT = wet_bulb;
  set_cell(grid, para_row::Wet_Bulb, format_number(net.Intake_WBT, "##0.0"));
  net.Month_Index = net.Month_Select;
}

}  // namespace zorvak
