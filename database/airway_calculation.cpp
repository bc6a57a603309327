#include "database/airway_calculation.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "database/airway_node_checks.h"
#include "database/check_conventions.h"
#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "engine/airway_geometry.h"
#include "engine/formulas/resistance.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/network/network.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/swap_values.h"

namespace zorvak {

namespace {

constexpr const char* kAirwayFolder = "Airway Folder";
constexpr const char* kCheckContext = "Airway Data Numerical Check";

// Columns of the airway table.
constexpr std::int32_t kResistCol = 1;
constexpr std::int32_t kAreaCol = 2;
constexpr std::int32_t kPeriCol = 3;
constexpr std::int32_t kLengthCol = 4;
constexpr std::int32_t kKindCol = 8;
constexpr std::int32_t kWindCol = 9;
constexpr std::int32_t kFricCol = 10;
constexpr std::int32_t kShapeCol = 11;
constexpr std::int32_t kHeightCol = 12;

// The standard friction factor the airway checks give a blank cell.
constexpr float kDefaultFriction = 0.001213f;
constexpr std::int16_t kDefaultSupportKind = 1;

// The shape factors of the row's shape cell; any other text, a blank
// included, is replaced by "H" and the horse-shoe factors used.
ShapeFactors row_shape(FlexGrid& grid, std::int32_t row) {
  if (const std::optional<ShapeFactors> shape = shape_factors(data_cell(grid, row, kShapeCol))) return *shape;
  grid.Set_TextMatrix(row, kShapeCol, "H");
  return horse_shoe_factors();
}

// The winding index of the row's winding cell (A, B, C in either case); any
// other text is replaced by "A", index 0.
std::int16_t row_winding(FlexGrid& grid, std::int32_t row) {
  const std::string text = data_cell(grid, row, kWindCol);
  if (text.size() == 1) {
    const char letter = static_cast<char>(text[0] & ~0x20);  // upper case
    if (letter >= 'A' && letter <= 'C') return static_cast<std::int16_t>(letter - 'A');
  }
  grid.Set_TextMatrix(row, kWindCol, "A");
  return 0;
}

// The support kind of the row; one outside 0 to 7 becomes 1 in the cell.
std::int16_t row_support_kind(FlexGrid& grid, std::int32_t row) {
  const std::int16_t kind = parse_strict_int16(data_cell(grid, row, kKindCol));
  if (kind >= 0 && kind <= 7) return kind;
  grid.Set_TextMatrix(row, kKindCol, format_number(kDefaultSupportKind, "0"));
  return kDefaultSupportKind;
}

// The area for the perimeter and height commands: 0 or less is reported and
// taken as 10 (the cell keeps its value).
float command_area(const FlexGrid& grid, std::int32_t row) {
  const float area = single_cell(grid, row, kAreaCol);
  if (area > 0.0f) return area;
  Msg_Not_Input("Area(>0)", kAirwayFolder);
  return 10.0f;
}

// ---- The numerical check ------------------------------------------------------------

// The size of a value cell for the check: a blank cell counts as 0; a
// negative number is written back positive through `pattern`, keeping its
// exact value. Nothing after Msg_Numeric_Data for a text that is no number.
std::optional<double> magnitude_cell(FlexGrid& grid, std::int32_t row, std::int32_t col, const char* pattern) {
  const std::string text = data_cell(grid, row, col);
  if (text.empty()) return 0.0;
  if (!is_numeric(text)) {
    Msg_Numeric_Data();
    return std::nullopt;
  }
  const double value = parse_strict_double(text);
  if (value >= 0.0) return value;
  put_number(grid, row, col, to_single(-value), pattern);
  return -value;
}

// A value the check cannot do without is missing: the message, then the
// default in the cell.
std::int16_t missing(FlexGrid& grid, std::int32_t row, std::int32_t col, const char* item, const std::string& text) {
  Msg_Not_Input(item, kAirwayFolder);
  grid.Set_TextMatrix(row, col, text);
  return 1;
}

std::int16_t check_row(FlexGrid& grid, std::int16_t mode, std::int16_t row) {
  if (!airway_label_names_nodes(grid.TextMatrix(row, 0))) return 0;

  const std::optional<double> area = magnitude_cell(grid, row, kAreaCol, "##0.0");
  if (!area) return 1;
  if (*area == 0.0) return missing(grid, row, kAreaCol, "Airway Area(>0)", format_number(10.0f, "##0.0"));

  const std::optional<double> perimeter = magnitude_cell(grid, row, kPeriCol, "#0.#");
  if (!perimeter) return 1;
  if (*perimeter == 0.0)
    put_number(grid, row, kPeriCol, perimeter_from_area(row_shape(grid, row), to_single(*area)), "#0.#");

  const std::optional<double> length = magnitude_cell(grid, row, kLengthCol, "###0.0");
  if (!length) return 1;
  if (*length == 0.0) {
    std::int16_t i = 0, j = 0, error = 0;
    Parse_Airway_Nodes(row, i, j, error);
    const float distance = error == 0 ? node_distance(the_network(), i, j) : 0.0f;
    if (distance == 0.0f) return missing(grid, row, kLengthCol, "Airway Length(>0)", format_number(100.0f, "###0.0"));
    put_number(grid, row, kLengthCol, distance, "###0.0");
  }

  if (mode == 1) {
    const std::optional<double> friction = magnitude_cell(grid, row, kFricCol, "#0.######");
    if (!friction) return 1;
    if (*friction == 0.0)
      return missing(grid, row, kFricCol, "Friction Factor = 0) ", format_number(kDefaultFriction, "#0.######"));
  } else {
    const std::optional<double> resistance = magnitude_cell(grid, row, kResistCol, "#0.#####");
    if (!resistance) return 1;
    if (*resistance == 0.0) return missing(grid, row, kResistCol, "Resistance = 0", "1.00");
  }
  return 0;
}

// ---- The six commands -----------------------------------------------------------------

// Area, perimeter and length of a row, copied out of the cells for the
// resistance formulas: the floors they apply do not reach the table.
struct CrossSection {
  float area;
  float perimeter;
  float length;
};

CrossSection cross_section(const FlexGrid& grid, std::int32_t row) {
  return {single_cell(grid, row, kAreaCol), single_cell(grid, row, kPeriCol), single_cell(grid, row, kLengthCol)};
}

// One row of command Index; false stops the command.
bool calculate_row(FlexGrid& grid, const Network& net, std::int16_t Index, std::int16_t row) {
  switch (Index) {
    case 0: {
      if (Check_Airway_Numerical(1, row) == 1) return false;
      CrossSection c = cross_section(grid, row);
      float friction = single_cell(grid, row, kFricCol);
      put_number(grid, row, kResistCol, Calc_Resistance(c.area, c.length, c.perimeter, friction), "###0.0#");
      return true;
    }
    case 1: {
      std::int16_t i = 0, j = 0, error = 0;
      Parse_Airway_Nodes(row, i, j, error);
      if (error == 1) return false;
      // Nodes at one place still give an airway of 1.0 m.
      put_number(grid, row, kLengthCol, std::max(node_distance(net, i, j), 1.0f), "###0.0");
      return true;
    }
    case 2: {
      const float area = command_area(grid, row);
      put_number(grid, row, kPeriCol, perimeter_from_area(row_shape(grid, row), area), "#0.0");
      return true;
    }
    case 3: {
      if (Check_Airway_Numerical(0, row) == 1) return false;
      float resistance = single_cell(grid, row, kResistCol);
      CrossSection c = cross_section(grid, row);
      put_number(grid, row, kFricCol, Calc_Friction_Factor(resistance, c.area, c.length, c.perimeter), "#####0.000000");
      return true;
    }
    case 4: {
      const std::int16_t kind = row_support_kind(grid, row);
      const std::int16_t winding = row_winding(grid, row);
      put_number(grid, row, kFricCol, net.Fric_Table(winding, kind), "#####0.000000");
      return true;
    }
    case 5: {
      const float area = command_area(grid, row);
      put_number(grid, row, kHeightCol, height_from_area(row_shape(grid, row), area), "#0.0");
      return true;
    }
    default:
      raise(ErrorCode::SubscriptOutOfRange);
  }
}

}  // namespace

void parse_airway_label(std::string_view label, std::int16_t& node1, std::int16_t& node2, std::int16_t& error) {
  // Node numbers fit in five digits (leading zeros aside); a longer run is
  // no node.
  auto next_number = [&label](std::size_t& at) -> std::optional<std::int32_t> {
    while (at < label.size() && (label[at] < '0' || label[at] > '9')) ++at;
    if (at == label.size()) return std::nullopt;
    std::int32_t value = 0;
    for (; at < label.size() && label[at] >= '0' && label[at] <= '9'; ++at) {
      value = value * 10 + (label[at] - '0');
      if (value > 32767) return std::nullopt;
    }
    return value;
  };
  std::size_t at = 0;
  const std::optional<std::int32_t> first = next_number(at);
  const std::optional<std::int32_t> second = first ? next_number(at) : std::nullopt;
  error = 0;
  if (!first || !second) {
    error = 1;
    node1 = 0;
    node2 = 0;
    return;
  }
  node1 = static_cast<std::int16_t>(*first);
  node2 = static_cast<std::int16_t>(*second);
  if (node1 < 1 || node2 < 1 || node1 == node2) error = 1;
}

void Parse_Airway_Nodes(std::int16_t row, std::int16_t& node1, std::int16_t& node2, std::int16_t& error) {
  parse_airway_label(MDIData::loaded().grdRoot->TextMatrix(row, 0), node1, node2, error);
}

std::int16_t Check_Airway_Numerical(std::int16_t mode, std::int16_t row) {
  std::int16_t flag = 0;
  guarded_check(kCheckContext, flag, [&] { flag = check_row(*MDIData::loaded().grdRoot, mode, row); });
  return flag;
}

void mnuDataCalc_Click(std::int16_t Index) {
  Network& net = the_network();
  net.Edit_Flag_Airway = 1;
  try {
    FlexGrid& grid = *MDIData::loaded().grdRoot;
    const std::int32_t last_row = grid.Rows() - 1;
    if (grid.Row() < 1 || grid.Row() > last_row) return;
    std::int16_t from = 1;
    std::int16_t to = static_cast<std::int16_t>(last_row);
    if (net.Opt_Calc_Range != -1) {
      from = static_cast<std::int16_t>(grid.Row());
      // A selection dragged onto the heading row ends at the first airway.
      to = static_cast<std::int16_t>(std::max(grid.RowSel(), 1));
      if (to < from) Swap_Integer(from, to);
    }
    for (std::int16_t row = from; row <= to; ++row)
      if (!calculate_row(grid, net, Index, row)) return;
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Calcurate menu");
  }
}

}  // namespace zorvak
