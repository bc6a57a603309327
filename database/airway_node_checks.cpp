/*
 * Validates the airway and node tables of the database window cell by cell, and stores the node
 * rows in the network as they pass. Airway checks work from row flags, so Reset_Row_Flags has to
 * run before Check_Airway_Rows or Check_Airway_Row; node rows have no such flags. Column
 * descriptions pair each airway cell with its default and its limits, and one shared routine
 * applies them to the numeric columns. Failures travel up as false and become flag 1 in the public
 * functions.
 */
#include "database/airway_node_checks.h"

#include <cmath>
#include <string>

#include "database/check_conventions.h"
#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "messages/data_messages.h"
#include "model/conversions/number_parse.h"
#include "model/network/network.h"
#include "model/network_refusals.h"
#include "platform/core/numeric.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

const std::string kAirwayContext = "Airway Data Check";
const std::string kNodeContext = "Node Position Data Check";

using Kind = ValueLimit::Kind;

// A numeric column of the airway table: its default, its limits and its
// field in the data file, whose limits it keeps as well.
struct NumberColumn {
  std::int32_t col;
  const char* default_text;
  // Its item and table names also identify the cell in the CellPlace handed to the cell helpers.
  ValueLimit limit;
  FieldFormat field;
};

// A code column: its default and the characters it takes.
struct LetterColumn {
  std::int32_t col;
  const char* default_text;
  // Both cases are listed for each letter, so a typed "b" passes as well as "B".
  const char* letters;
  const char* list;
};

constexpr const char* kAirwayFolder = "Airway Folder";

const NumberColumn kResist{
    1, "1.43", {Kind::AtLeast, 0.0000001f, 0.0f, "'Resistance' Column", kAirwayFolder}, v6_airways::resist};
const NumberColumn kArea{2, "10.", {Kind::Range, 0.001f, 1000.0f, "'Area' Column", kAirwayFolder}, v6_airways::area};
const NumberColumn kPeri{3, "11.8", {Kind::Above, 0.0f, 0.0f, "'Perimeter' Column", kAirwayFolder}, v6_airways::peri};
const NumberColumn kLength{
    4, "100.", {Kind::RangeInt, 1.0f, 9999.0f, "'Length' Column", kAirwayFolder}, v6_airways::length};
const NumberColumn kTime{5, "0.3", {Kind::RangeInt, 0.0f, 100.0f, "'Time' Column", kAirwayFolder}, v6_airways::time};
const NumberColumn kHeat{6, "0.", {Kind::AtLeast, 0.0f, 0.0f, "'Heat' Column", kAirwayFolder}, v6_airways::heat};
const NumberColumn kWet{7, "1.0", {Kind::RangeInt, 0.0f, 100.0f, "'Wet Area' Column", kAirwayFolder}, v6_airways::wet};
const LetterColumn kKind{8, "1", "01234567", "Support Kind List"};
const LetterColumn kWind{9, "A", "AaBbCc", "Winding List"};
const NumberColumn kFric{
    10, "0.001213", {Kind::AtLeast, 0.0f, 0.0f, "'Friction Factor' Column", kAirwayFolder}, v6_airways::fric};
const LetterColumn kShape{11, "H", "CcHhSsRr", "Shape List"};
const NumberColumn kHeight{
    12, "2.8", {Kind::AtLeast, 0.0f, 0.0f, "'Airway Hight' Column", kAirwayFolder}, v6_airways::height};
// Column 13 lies between the height and this comment column and has no check here.
constexpr std::int32_t kAirwayComment = 14;

// One numeric column of an airway row; the value is compared in single
// precision, and then kept as the data file keeps it.
bool number_passes(FlexGrid& grid, std::int32_t row, const NumberColumn& column) {
  const CellPlace place{column.limit.item, column.limit.table, to_int16(row)};
  const std::optional<double> value = numeric_cell_or_default(grid, row, column.col, column.default_text, place);
  if (!value) return false;
  const std::optional<float> kept = checked_kept_value(*value, column.limit, column.field, place);
  if (!kept) return false;
  // Reached only by a value that passed, so a refused number is not replaced in its cell by a kept
  // one.
  show_kept_number(grid, row, column.col, *value, *kept);
  return true;
}

bool letter_passes(FlexGrid& grid, std::int32_t row, const LetterColumn& column) {
  return letter_cell_or_default(grid, row, column.col, column.default_text, column.letters, column.list);
}

bool airway_row_passes(FlexGrid& grid, std::int32_t row) {
  for (const NumberColumn* column : {&kResist, &kArea, &kPeri, &kLength, &kTime, &kHeat, &kWet})
    if (!number_passes(grid, row, *column)) return false;
  // The && chain, like the loop above, stops at the first failure, so later columns are neither
  // checked nor given defaults in that pass: a bad area leaves a blank length blank.
  return letter_passes(grid, row, kKind) && letter_passes(grid, row, kWind) && number_passes(grid, row, kFric) &&
         letter_passes(grid, row, kShape) && number_passes(grid, row, kHeight) &&
         text_cell_kept(grid, row, kAirwayComment, {"'Comm.' Column", kAirwayFolder, to_int16(row)});
}

constexpr const char* kNodeFolder = "Node Folder";
const ValueLimit kElevation{Kind::RangeInt, -2000.0f, 2000.0f, "'Elevation' Column", kNodeFolder};
const ValueLimit kEastWest{Kind::Range, -100000.0f, 100000.0f, "'E-W' Column", kNodeFolder};
const ValueLimit kSouthNorth{Kind::Range, -100000.0f, 100000.0f, "'S-N' Column", kNodeFolder};

// The node number in column 0 of a node row, or 0 when it holds no node
// number 1..550.
std::int16_t row_node(const FlexGrid& grid, std::int32_t row) {
  const std::string text = data_cell(grid, row, 0);
  if (!is_numeric(text)) return 0;
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives node 2, and 0.5 gives
  // 0, which counts as no node.
  const double value = std::nearbyint(text_value(text));
  // The range is tested on the double, before the cast, so a number such as 70000 is turned into 0
  // and cannot wrap round to a valid node.
  return value >= 1 && value <= static_cast<double>(capacity::nodes) ? static_cast<std::int16_t>(value) : 0;
}

// Checks and stores one node row, its cells showing the whole numbers
// stored; false after its messages.
bool node_row_passes(FlexGrid& grid, std::int32_t row, Network& net) {
  // Everything below is stored under this number and not under the row, so if two rows carry the
  // same number the later one overwrites the earlier.
  const std::int16_t n = row_node(grid, row);
  if (n == 0) {
    Msg_Input_Node_Number();
    return false;
  }
  const std::optional<double> elevation = whole_number_cell(grid, row, 1, kElevation);
  if (!elevation) return false;
  // Each coordinate is stored as soon as it passes: a row refused at S-N has already replaced the
  // node's elevation and E-W.
  net.Node_Elev(n) = round_to_int16(*elevation);
  const std::optional<double> east = whole_number_cell(grid, row, 2, kEastWest);
  if (!east) return false;
  net.Node_EW(n) = round_to_int32(*east);
  const std::optional<double> north = whole_number_cell(grid, row, 3, kSouthNorth);
  if (!north) return false;
  net.Node_SN(n) = round_to_int32(*north);
  // Pictures are held by table row while editing and copied here to the node: row 3 holding node
  // 12 gives its pictures to node 12.
  for (Index i = 1; i <= capacity::pictures; ++i) net.Node_Picture(n, i) = net.Node_Row_Picture(row, i);
  // The comment as typed, of any length: the data file keeps it whole, on
  // its line.
  if (!text_cell_kept(grid, row, 11, {"'Comm.' Column", kNodeFolder, to_int16(row)})) return false;
  net.Node_Comm(n) = data_cell(grid, row, 11);
  return true;
}

}  // namespace

bool airway_label_names_nodes(const std::string& label) {
  // One digit anywhere is enough, so a label "7" is checked as an airway row although it gives
  // just one number.
  return label.find_first_of("0123456789") != std::string::npos;
}

void Reset_Row_Flags() {
  const FlexGrid& grid = *MDIData::loaded().grdRoot;
  Network& net = the_network();
  // Flags belong to row numbers, not labels, so they need setting again after rows are added,
  // removed or relabelled. Row 0 is the heading.
  for (std::int32_t r = 1; r < grid.Rows(); ++r)
    net.Airway_Row_Flag(r) = airway_label_names_nodes(grid.TextMatrix(r, 0)) ? 1 : 0;
}

std::int16_t Check_Airway_Row(const std::int16_t& row) {
  std::int16_t flag = 0;
  guarded_check(kAirwayContext, flag, [&] {
    // Leaves only the lambda; flag is still 0, so a row without a digit in its label counts as
    // good.
    if (the_network().Airway_Row_Flag(row) == 0) return;
    if (!airway_row_passes(*MDIData::loaded().grdRoot, row)) flag = 1;
  });
  return flag;
}

void Check_Airway_Rows(std::int16_t& flag) {
  flag = 0;
  guarded_check(kAirwayContext, flag, [&] {
    MDIData& window = MDIData::loaded();
    const Network& net = the_network();
    for (std::int32_t r = 1; r < window.grdRoot->Rows(); ++r) {
      const std::int16_t row = to_int16(r);
      if (net.Airway_Row_Flag(row) != 1) continue;
      // The loop goes on after a failure, so one run reports all the wrong rows, and flag stays 1
      // even if later rows pass.
      if (Check_Airway_Row(row) == 1) {
        Msg_Input_Airway_Row(window, row);
        flag = 1;
      }
    }
  });
}

void Check_Node_Position(std::int16_t& flag) {
  // The body writes flag only on failure, unlike Check_Airway_Rows, which clears it first; callers
  // should pass it in as 0.
  guarded_check(kNodeContext, flag, [&] {
    FlexGrid& grid = *MDIData::loaded().grdNode;
    Network& net = the_network();
    for (std::int32_t r = 1; r < grid.Rows(); ++r) {
      // A node row without a usable number fails here and ends the check, whereas an airway row
      // without a digit is passed over.
      if (node_row_passes(grid, r, net)) continue;
      flag = 1;
      Msg_Input_Node_Row(to_int16(r));
      // Stops at the first bad row: if row 5 fails, rows 1 to 4 are stored and rows from 6 on keep
      // their old network values.
      return;
    }
  });
}

void Check_Single_Airway_Nodes(std::int16_t& flag) {
  Network& net = the_network();
  // The flag is raised but not cleared, so a 1 left by an earlier check survives and several
  // checks can share one flag.
  if (refuse_single_airway_node(net, net.Edit_MFan_Suction, net.Edit_MFan_Discharge)) flag = 1;
}

}  // namespace zorvak
