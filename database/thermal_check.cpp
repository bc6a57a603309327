#include "database/thermal_check.h"

#include <QLineEdit>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "database/check_conventions.h"
#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "messages/data_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/derived_data.h"
#include "model/network/network.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

const std::string kContext = "Thermal Data Check";
const std::string kReadTable = "Thermal Cond.";
const std::string kCheckTable = "Thermo Condition";
constexpr float kDefaultDensity = 2600.0f;

using Kind = ValueLimit::Kind;
const ValueLimit kConductivity{Kind::Range, 0.2f, 15.0f, "'Thermal Conductivity' Column", "Thermal Folder"};
const ValueLimit kDensity{Kind::RangeInt, 800.0f, 7000.0f, "'Rock Density' Column", "Thermal Folder"};
const ValueLimit kSpecificHeat{Kind::Range, 0.1f, 4.0f, "'Specific Heat' Column", "Thermal Folder"};
const ValueLimit kRockTemp{Kind::RangeInt, -20.0f, 100.0f, "'Ini. Rock Temp.' Column", "Thermal Folder"};

// A kept row of the table. A property of 0 stands for its default; the rock
// temperature is given only when its cell is not empty, so that 0 degrees C
// is a temperature like any other. The values are the numbers typed: the
// limits compare them in single precision, and what the data file keeps is
// judged on them, which a single may not hold (1e-310 would be 0 there, and
// taken for the default).
struct ThermalRow {
  std::int16_t node1 = 0;
  std::int16_t node2 = 0;
  double conduct = 0.0;
  double density = 0.0;
  double spec_heat = 0.0;
  double rock_temp = 0.0;
  bool rock_temp_given = false;
  std::string comment;
};

// The items of columns 1..6, as the messages naming a cell give them.
constexpr const char* kColumnItems[7] = {"",
                                         "'1st Node' Column",
                                         "'2nd Node' Column",
                                         "'Thermal Conductivity' Column",
                                         "'Rock Density' Column",
                                         "'Specific Heat' Column",
                                         "'Ini. Rock Temp.' Column"};

// The text of a numeric or empty cell; the numeric-data message naming the
// cell and nothing for any other.
std::optional<std::string> number_or_empty(const FlexGrid& grid, std::int32_t row, std::int32_t col) {
  std::string text = data_cell(grid, row, col);
  if (!text.empty() && !is_numeric(text)) {
    Msg_Numeric_Data_In(kColumnItems[col], "Thermal Folder", static_cast<std::int16_t>(row));
    return std::nullopt;
  }
  return text;
}

enum class Read { Ok, Stop };

// The reading pass: the rows with more than one item, in order, and the last
// row that holds anything. Stop after a message (and on Cancel of the delete
// question).
Read read_rows(const FlexGrid& grid, std::vector<ThermalRow>& rows, std::int16_t& last_row) {
  static const char* const kPropertyItems[3] = {"Thermal Conductivity(>0. or 0: Default Value)",
                                                "Rock Density(>0. or 0: Default Value)",
                                                "Specific Heat(>0. or 0: Default Value)"};
  for (std::int16_t i = 1; i <= capacity::thermal_rows; ++i) {
    ThermalRow row;
    std::int16_t nodes[2] = {0, 0};
    for (int c = 0; c < 2; ++c) {
      const std::optional<std::string> text = number_or_empty(grid, i, 1 + c);
      if (!text) return Read::Stop;
      nodes[c] = node_number(text_value(*text));
    }
    row.node1 = nodes[0];
    row.node2 = nodes[1];
    const bool first_given = row.node1 >= 1;
    const bool second_given = row.node2 >= 1;
    if (first_given != second_given) {
      Msg_Not_Input(first_given ? "2nd Node" : "1st Node", Table_Row(kReadTable, i));
      return Read::Stop;
    }
    int items = (first_given ? 1 : 0) + (second_given ? 1 : 0);
    double* const properties[3] = {&row.conduct, &row.density, &row.spec_heat};
    for (int c = 0; c < 3; ++c) {
      const std::optional<std::string> text = number_or_empty(grid, i, 3 + c);
      if (!text) return Read::Stop;
      if (text->empty() && first_given) {
        Msg_Not_Input(kPropertyItems[c], Table_Row(kReadTable, i));
        return Read::Stop;
      }
      *properties[c] = text_value(*text);
      if (!text->empty() && *properties[c] >= 0.0) ++items;
    }
    const std::optional<std::string> temp = number_or_empty(grid, i, 6);
    if (!temp) return Read::Stop;
    row.rock_temp = text_value(*temp);
    row.rock_temp_given = !temp->empty();
    if (row.rock_temp_given) ++items;
    if (!text_cell_kept(grid, i, 7, {"'Comment' Column", "Thermal Folder", i})) return Read::Stop;
    row.comment = data_cell(grid, i, 7);
    if (items > 0 || !row.comment.empty()) last_row = i;
    if (items > 1) {
      rows.push_back(row);
    } else if (items == 1) {
      std::int16_t choice = 0;
      Msg_Delete_Line(i, "Thermo Cond. Folder", choice);
      if (choice != answer::Ok) return Read::Stop;
    }
  }
  return Read::Ok;
}

// Rows 1..rows of the table written from the kept rows.
void rewrite_rows(FlexGrid& grid, const std::vector<ThermalRow>& rows) {
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const ThermalRow& row = rows[j];
    const auto r = static_cast<std::int32_t>(j + 1);
    grid.Set_TextMatrix(r, 1, format_number(row.node1, "###"));
    grid.Set_TextMatrix(r, 2, format_number(row.node2, "###"));
    put_number(grid, r, 3, single_or_infinite(row.conduct), "##0.0");
    put_number(grid, r, 4, single_or_infinite(row.density), "###0.0");
    put_number(grid, r, 5, single_or_infinite(row.spec_heat), "###0.0");
    if (row.rock_temp_given)
      put_number(grid, r, 6, single_or_infinite(row.rock_temp), "###0.0");
    else
      grid.Set_TextMatrix(r, 6, std::string());
    grid.Set_TextMatrix(r, 7, row.comment);
  }
}

// The checking pass over one kept row j, writing the defaults of its
// properties into the table; false after its message, which names the row
// with the table. A value beyond single precision is refused by its range,
// naming its column.
bool row_passes(FlexGrid& grid, const Network& net, ThermalRow row, std::int32_t j) {
  const auto r = static_cast<std::int16_t>(j);
  const std::string table = Table_Row(kCheckTable, r);
  if (row.node1 < 1) {
    Msg_Not_Input("1st Node", table);
    return false;
  }
  if (row.node1 > net.NNode) {
    Msg_Node_Range(net, "1st Node", table);
    return false;
  }
  if (net.Node_NJunc(row.node1) < 1) {
    Msg_Node_Not_Existing(row.node1, table);
    return false;
  }
  if (row.node2 < 1) {
    Msg_Not_Input("2nd Node", table);
    return false;
  }
  if (row.node2 > net.NNode) {
    Msg_Node_Range(net, "2nd Node", table);
    return false;
  }
  if (row.node1 == row.node2) {
    Msg_Airway_Undefined();
    return false;
  }
  if (slot_towards(net, row.node2, row.node1) == 0) {
    Msg_Airway_Not_Existing(row.node1, row.node2, table);
    return false;
  }
  if (row.conduct == 0.0) {
    row.conduct = net.Rock_Conduct;
    put_number(grid, j, 3, net.Rock_Conduct, "##0.0");
  } else if (!kConductivity.check(single_or_infinite(row.conduct), r)) {
    return false;
  }
  if (row.density == 0.0) {
    row.density = kDefaultDensity;
    put_number(grid, j, 4, kDefaultDensity, "###0.0");
  } else if (!kDensity.check(single_or_infinite(row.density), r)) {
    return false;
  }
  if (row.spec_heat == 0.0) {
    // kcal/(m h deg C) over m2/h times kg/m3 gives kcal/(kg deg C).
    if (net.Rock_Diffus == 0.0f) raise(ErrorCode::DivisionByZero);
    const float spec_heat =
        to_single(static_cast<double>(net.Rock_Conduct) / net.Rock_Diffus / static_cast<float>(row.density));
    row.spec_heat = spec_heat;
    put_number(grid, j, 5, spec_heat, "##0.00");
  } else if (!kSpecificHeat.check(single_or_infinite(row.spec_heat), r)) {
    return false;
  }
  if (!row.rock_temp_given) {
    Msg_Not_Input("'Ini. Rock Temp.' Column", table);
    return false;
  }
  if (!kRockTemp.check(single_or_infinite(row.rock_temp), r)) return false;
  // The four values as the data file keeps them, with one decimal.
  return keep_number_cell(grid, j, 3, row.conduct, v6_thermal::conduct, kConductivity.lo,
                          {kConductivity.item, kConductivity.table, r}) &&
         keep_number_cell(grid, j, 4, row.density, v6_thermal::rock_value, kDensity.lo,
                          {kDensity.item, kDensity.table, r}) &&
         keep_number_cell(grid, j, 5, row.spec_heat, v6_thermal::rock_value, kSpecificHeat.lo,
                          {kSpecificHeat.item, kSpecificHeat.table, r}) &&
         keep_number_cell(grid, j, 6, row.rock_temp, v6_thermal::rock_value, kRockTemp.lo,
                          {kRockTemp.item, kRockTemp.table, r});
}

}  // namespace

void Check_Thermal(std::int16_t& flag) {
  guarded_check(kContext, flag, [&] {
    MDIData& window = MDIData::loaded();
    FlexGrid& grid = *window.grdThermo;
    Network& net = the_network();
    for (std::int16_t Network::*edited :
         {&Network::Edit_Flag_Node, &Network::Edit_Flag_Airway, &Network::Edit_Flag_Inlet, &Network::Edit_Flag_MainFan,
          &Network::Edit_Flag_AssistFan, &Network::Edit_Flag_Thermal})
      net.*edited = 1;

    std::vector<ThermalRow> rows;
    std::int16_t last_row = 0;
    if (read_rows(grid, rows, last_row) == Read::Stop) {
      flag = 1;
      return;
    }
    const auto count = static_cast<std::int16_t>(rows.size());
    if (last_row > count) rewrite_rows(grid, rows);
    net.NThermal = count;
    for (std::int32_t r = count + 1; r <= capacity::thermal_rows; ++r)
      for (std::int32_t c = 1; c <= 7; ++c) grid.Set_TextMatrix(r, c, std::string());

    for (std::int16_t j = 1; j <= count; ++j) {
      if (row_passes(grid, net, rows[j - 1], j)) continue;
      flag = 1;
      return;
    }
    window.txtEdit[5]->hide();
    if (count > 0) net.Thermal_Exist = -1;
  });
}

}  // namespace zorvak
