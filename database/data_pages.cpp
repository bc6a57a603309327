/*
 * Copies the network into the database window's pages and copies edited grid rows back. Each grid
 * is filled by closing its open editor, sizing or blanking rows and writing cells through column
 * patterns, while picture names travel in separate arrays indexed by grid row. The stores read the
 * same columns through data_cell, so a column moved in a fill must move in its store as well. Main
 * fans pass through a second set of values, the Edit_ fields, which the panel shows one fan at a
 * time. The two complete refills end with remember_stored_tables, which must come after the last
 * page is filled.
 */
#include "database/data_pages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include "database/edited_since_check.h"
#include "database/mdi_data.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/number_text.h"
#include "model/data_defaults.h"
#include "model/derived_data.h"
#include "model/network/lookup_tables.h"
#include "model/network/network.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/grid_clipboard.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The grid of editor index `editor` (MDIData::edited_grid), about to be filled
// anew from the network: an editor still open over its cells is closed first.
FlexGrid& grid_to_fill(std::int16_t editor) {
  MDIData& window = MDIData::loaded();
  window.Close_Grid_Editor(editor);
  return *window.edited_grid(editor);
}

// Writes text only: no exact value is kept beside it, so data_cell later returns what the pattern
// produced. Values whose pattern would round them belong in put_number.
template <class Integer>
void put_whole(FlexGrid& grid, std::int32_t row, std::int32_t col, Integer value, const char* pattern) {
  grid.Set_TextMatrix(row, col, format_number(value, pattern));
}

// A node number right-aligned in three characters; a longer one as it is.
std::string node_label(std::int16_t node) {
  // Node 7 becomes two blanks and "7", node 42 one blank and "42"; 1234 is already longer than
  // three characters and stays whole.
  std::string text = std::to_string(node);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

// After a fill: the first data row and the first editable column are current,
// unless the grid has no data row.
void to_first_cell(FlexGrid& grid, std::int32_t col) {
  // Rows() includes the heading row, so 1 means there is no data row to make current.
  if (grid.Rows() <= 1) return;
  grid.Set_Row(1);
  grid.Set_Col(col);
}

// Empties the data cells of rows from..last.
void blank_rows(FlexGrid& grid, std::int32_t from) {
  // Column 0 is left alone. When the list fills the grid, `from` lies past the last row and
  // nothing is touched.
  for (std::int32_t r = from; r < grid.Rows(); ++r)
    for (std::int32_t c = 1; c < grid.Cols(); ++c) grid.Set_TextMatrix(r, c, std::string());
}

// Pictures 1..3 of one item or grid row into another.
template <class PictureRows>
void copy_pictures(PictureRows& to, Index to_row, const PictureRows& from, Index from_row) {
  // Serves both directions: the fills copy from item to grid row, the stores from grid row to
  // item. The rows must exist in both arrays, since no index is checked here.
  for (Index i = 1; i <= capacity::pictures; ++i) to(to_row, i) = from(from_row, i);
}

// A text of the point grid shown through its column's pattern; a text that is
// no number is shown as it is.
std::string point_text(const std::string& text, const char* pattern) {
  // The numeric test does not prove that the value fits a single. "1E39" is a number but exceeds
  // the largest single, about 3.4E38, so the strict parse below can still fail and the text is
  // then shown unformatted.
  if (!is_numeric(text)) return text;
  try {
    return format_number(parse_strict_float(text), pattern);
  } catch (const RuntimeError&) {
    return text;  // beyond the range of a point
  }
}

void fill_picture_list(QComboBox& list, const std::string& first, const std::string& second, const std::string& third) {
  // Clearing and refilling a combo box changes its current index several times. The blocker holds
  // those signals back until the function returns, so a fill does not look like a choice by the
  // user.
  const QSignalBlocker quiet(&list);
  list.clear();
  for (const std::string* name : {&first, &second, &third}) list.addItem(to_qstring(*name));
  list.setCurrentIndex(0);
}

void set_text(QLineEdit& box, const std::string& text) {
  // Without the blocker, setText would emit textChanged and listeners could take a fill for
  // typing.
  const QSignalBlocker quiet(&box);
  box.setText(to_qstring(text));
}

}  // namespace

std::string data_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col) { return grid.CellValue(row, col); }

void put_number(FlexGrid& grid, std::int32_t row, std::int32_t col, float value, const char* pattern) {
  // The cell gets two texts: the one shown and one that keeps the full value. 0.123456 under
  // "0.00E+00" shows as 1.23E-01, yet a later read of the unchanged cell still yields 0.123456.
  grid.Set_CellValue(row, col, format_number(value, pattern), round_trip_text(value));
}

double number_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col) {
  return parse_strict_double(data_cell(grid, row, col));
}

float single_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col) {
  // Parsed as a double first and narrowed afterwards, so text that is no number fails in
  // number_cell before to_single is reached.
  return to_single(number_cell(grid, row, col));
}

// ---- Counts ----------------------------------------------------------------------

std::int16_t Count_Nodes() {
  const Network& net = the_network();
  std::int16_t count = 0;
  // Numbers may have gaps: with nodes 1, 2 and 4 in use NNode is at least 4, but the count is 3.
  for (Index n = 1; n <= net.NNode; ++n)
    if (net.Node_Used(n) > 0) ++count;
  return count;
}

std::int16_t Count_Airway_Rows() {
  const Network& net = the_network();
  std::int16_t count = 0;
  // Nodes not marked used are left out even if they list airways. Show_Airway_Grid does not make
  // that test, so it may need more rows than this count gives.
  for (Index n = 1; n <= net.NNode; ++n)
    if (net.Node_Used(n) > 0) count = to_int16(count + net.Node_NRow(n));
  return count;
}

// ---- Fills -----------------------------------------------------------------------

void Show_Mine_Data() {
  MDIData& w = MDIData::loaded();
  const Network& net = the_network();
  std::string name = net.Mine_Name;
  // Exactly twelve characters are shown: a shorter name is padded with blanks and a longer one is
  // cut at twelve.
  name.resize(12, ' ');
  set_text(*w.txtMine, name);
  set_text(*w.txtTime, net.Revised_Date);
  w.DataVer->setText(to_qstring(format_number(net.Data_Version, "#")));
  fill_picture_list(*w.cboView[2], net.Network_Picture(1), net.Network_Picture(2), net.Network_Picture(3));
}

// Row r must already exist, because the grid is not resized here. The same r also selects the
// row's entry in Node_Row_Picture, so grid row and picture row have to stay in step.
void Show_Node_Row(const std::int16_t& n, const std::int16_t& r) {
  FlexGrid& grid = *MDIData::loaded().grdNode;
  Network& net = the_network();
  put_whole(grid, r, 0, n, "##0");
  put_whole(grid, r, 1, net.Node_Elev(n), "####0");
  put_whole(grid, r, 2, net.Node_EW(n), "########0");
  put_whole(grid, r, 3, net.Node_SN(n), "########0");
  put_whole(grid, r, 4, net.Node_NJunc(n), "###");
  // Slot s belongs in column 4 + s, so slot 3 goes to column 7. Slots beyond the node's junction
  // count are blanked explicitly, because the row may have shown a node with more junctions
  // before.
  for (Index s = 1; s <= capacity::junction_slots; ++s) {
    if (s <= net.Node_NJunc(n))
      put_whole(grid, r, 4 + s, net.Junc_Node(n, s), "###");
    else
      grid.Set_TextMatrix(r, 4 + s, std::string());
  }
  // Only the first picture name is visible in the cell; the full set is copied to the row's
  // picture entry below.
  grid.Set_TextMatrix(r, 10, net.Node_Picture(n, 1));
  grid.Set_TextMatrix(r, 11, net.Node_Comm(n));
  copy_pictures(net.Node_Row_Picture, r, net.Node_Picture, n);
}

void Show_Node_Grid() {
  FlexGrid& grid = grid_to_fill(1);
  const Network& net = the_network();
  RedrawPause pause(grid);
  // One more than the node count, for the heading row.
  grid.Set_Rows(Count_Nodes() + 1);
  std::int16_t r = 0;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    // Skipped nodes take no row, so r falls behind n: with nodes 1, 2 and 4 in use, node 4 is
    // shown in row 3.
    if (net.Node_Used(n) <= 0) continue;
    ++r;
    Show_Node_Row(n, r);
  }
  to_first_cell(grid, 1);
}

// k is a slot of node n and must hold a junction, as the far node is read from it. Node 5 leading
// to node 12 gives "  5 ->  12".
std::string Airway_Label(const std::int16_t& n, const std::int16_t& k) {
  return node_label(n) + " -> " + node_label(the_network().Junc_Node(n, k));
}

namespace {

// A row key counts the junction slots of the nodes before it, and 0 for none.
constexpr std::int32_t kRowKeySlots = static_cast<std::int32_t>(capacity::junction_slots) + 1;

}  // namespace

// Works like a two-digit number whose base is one more than the slot count, so different pairs
// cannot share a key while k stays within the slots. With five slots the base would be 6: node 3,
// slot 2 gives 3 * 6 + 2 = 20, which divides back into 3 and remainder 2.
std::int32_t airway_row_key(std::int16_t n, std::int16_t k) { return n * kRowKeySlots + k; }

// A key below the base has no node, a quotient above the capacity names a node that cannot exist,
// and remainder 0 means no slot, as slots start at 1. On false, n and k keep the values they had.
bool junction_of_row_key(std::int32_t key, std::int16_t& n, std::int16_t& k) {
  if (key < kRowKeySlots || key / kRowKeySlots > capacity::nodes || key % kRowKeySlots == 0) return false;
  n = static_cast<std::int16_t>(key / kRowKeySlots);
  k = static_cast<std::int16_t>(key % kRowKeySlots);
  return true;
}

// k is the junction slot, not the position in the node's list of airways. The grid must already
// have row r.
void Show_Airway_Row(const std::int16_t& n, const std::int16_t& k, const std::int16_t& r) {
  FlexGrid& grid = *MDIData::loaded().grdRoot;
  Network& net = the_network();
  grid.Set_TextMatrix(r, 0, Airway_Label(n, k));
  // The label in column 0 is only text; the key is what ties the row to its junction.
  grid.set_row_key(r, airway_row_key(n, k));
  put_number(grid, r, 1, net.Airway_Resist(n, k), "0.00E+00");
  put_number(grid, r, 2, net.Airway_Area(n, k), "##0.0");
  put_number(grid, r, 3, net.Airway_Peri(n, k), "##0.0");
  put_number(grid, r, 4, net.Airway_Length(n, k), "###0");
  put_number(grid, r, 5, net.Airway_Time(n, k), "#0.0");
  put_number(grid, r, 6, net.Airway_Heat(n, k), "####0.0");  // the one decimal the data file keeps
  put_number(grid, r, 7, net.Airway_Wet(n, k), "#0.0");
  put_whole(grid, r, 8, net.Airway_Kind(n, k), "0");
  grid.Set_TextMatrix(r, 9, net.Wind_Letter(net.Airway_Wind(n, k)));
  put_number(grid, r, 10, net.Airway_Fric(n, k), "#####0.000000");
  // A file may hold a shape code outside the four shapes (it keeps no
  // perimeter rule): it shows as its number, so nothing read is hidden.
  const std::int16_t shape = net.Airway_Shape(n, k);
  if (shape >= 0 && shape < static_cast<std::int16_t>(lookup::shape_letters.size()))
    grid.Set_TextMatrix(r, 11, net.Shape_Letter(shape));
  else
    put_whole(grid, r, 11, shape, "0");
  put_number(grid, r, 12, net.Airway_Height(n, k), "#0.0");
  grid.Set_TextMatrix(r, 13, net.Airway_Picture(n, k, 1));
  grid.Set_TextMatrix(r, 14, net.Airway_Comm(n, k));
  // Spelled out instead of using copy_pictures, because an airway's pictures take three indices
  // and that helper expects two.
  for (Index i = 1; i <= capacity::pictures; ++i) net.Airway_Row_Picture(r, i) = net.Airway_Picture(n, k, i);
}

void Show_Airway_Grid() {
  FlexGrid& grid = grid_to_fill(0);
  const Network& net = the_network();
  RedrawPause pause(grid);
  grid.Set_Rows(Count_Airway_Rows() + 1);
  std::int16_t r = 0;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    // Tests for junctions instead of Node_Used, which is why the loop below may outgrow the row
    // count set above.
    if (net.Node_NJunc(n) <= 0) continue;
    for (Index k = 1; k <= net.Node_NRow(n); ++k) {
      ++r;
      // A node with airways that is not marked defined still lists them.
      if (r >= grid.Rows()) grid.Set_Rows(r + 1);
      // k counts the airways listed under node n; Node_Row_Junc turns that position into the
      // junction slot that Show_Airway_Row expects. The two numbers need not be equal.
      Show_Airway_Row(n, net.Node_Row_Junc(n, k), r);
    }
  }
  to_first_cell(grid, 0);
}

// This grid keeps its number of rows: the intakes fill rows from 1 and the remainder is emptied.
// With two intakes, blanking starts at row 3.
void Show_Inlet_Grid() {
  FlexGrid& grid = grid_to_fill(2);
  Network& net = the_network();
  RedrawPause pause(grid);
  for (std::int16_t i = 1; i <= net.NIntake; ++i) {
    put_whole(grid, i, 1, net.Intake_Node(i), "##0");
    grid.Set_TextMatrix(i, 2, net.Intake_Picture(i, 1));
    grid.Set_TextMatrix(i, 3, net.Intake_Comm(i));
    copy_pictures(net.Intake_Row_Picture, i, net.Intake_Picture, i);
  }
  blank_rows(grid, net.NIntake + 1);
  // Picture entries exist apart from the cells, so blanking the grid does not clear them. A name
  // left here would be attached by Store_Inlets to whatever intake is later entered in that row.
  for (Index i = net.NIntake + 1; i <= capacity::intakes; ++i) clear_pictures(net.Intake_Row_Picture, i);
  to_first_cell(grid, 1);
}

// Follows the scheme of the intake grid: fixed rows, the unused ones blanked and their pictures
// cleared, so that Store_Assist_Fans cannot pick up names from an earlier fan.
void Show_Assist_Fan_Grid() {
  FlexGrid& grid = grid_to_fill(4);
  Network& net = the_network();
  RedrawPause pause(grid);
  for (std::int16_t i = 1; i <= net.NAssist_Fan; ++i) {
    put_whole(grid, i, 1, net.AFan_Suction(i), "##0");
    put_whole(grid, i, 2, net.AFan_Discharge(i), "##0");
    put_number(grid, i, 3, net.AFan_Head(i), "##0.0");
    put_number(grid, i, 4, net.AFan_Flow(i), "##0.0");
    grid.Set_TextMatrix(i, 5, net.AFan_Picture(i, 1));
    grid.Set_TextMatrix(i, 6, net.AFan_Comm(i));
    copy_pictures(net.AFan_Row_Picture, i, net.AFan_Picture, i);
  }
  blank_rows(grid, net.NAssist_Fan + 1);
  for (Index i = net.NAssist_Fan + 1; i <= capacity::assist_fans; ++i) clear_pictures(net.AFan_Row_Picture, i);
  to_first_cell(grid, 1);
}

// Thermal rows carry no pictures, so blanking the cells is all the cleanup they need.
void Show_Thermal_Grid() {
  FlexGrid& grid = grid_to_fill(5);
  const Network& net = the_network();
  RedrawPause pause(grid);
  for (std::int16_t i = 1; i <= net.NThermal; ++i) {
    put_whole(grid, i, 1, net.Thermal_Node1(i), "##0");
    put_whole(grid, i, 2, net.Thermal_Node2(i), "##0");
    put_number(grid, i, 3, net.Thermal_Conduct(i), "##0.0");
    put_number(grid, i, 4, net.Thermal_Density(i), "##0.0");
    put_number(grid, i, 5, net.Thermal_Spec_Heat(i), "##0.0");
    put_number(grid, i, 6, net.Thermal_Rock_Temp(i), "##0.0");
    grid.Set_TextMatrix(i, 7, net.Thermal_Comm(i));
  }
  blank_rows(grid, net.NThermal + 1);
  to_first_cell(grid, 1);
}

// Fans count from 1. A number above NMain_Fan leaves the panel, its buttons and Fan_Shown
// untouched. The values come from the Edit_ copy and not from the model set, so the panel can show
// entries that Set_Main_Fan_Nodes has not carried over yet.
void Show_Main_Fan(const std::int16_t& f) {
  MDIData& w = MDIData::loaded();
  const Network& net = the_network();
  if (f > net.NMain_Fan) return;
  if (net.NMain_Fan == 0) w.cmdMinus->setEnabled(false);
  w.cmdPlus->setEnabled(net.NMain_Fan < kMainFanButtonLimit);
  set_text(*w.txtData[1], format_number(net.Edit_MFan_Suction(f), "##0"));
  set_text(*w.txtData[2], format_number(net.Edit_MFan_Discharge(f), "##0"));
  set_text(*w.txtData[3], format_number(net.Edit_MFan_Std_Rev(f), "###0.0"));
  set_text(*w.txtData[4], format_number(net.Edit_MFan_Drv_Rev(f), "###0.0"));
  set_text(*w.txtData[5], format_number(net.Edit_MFan_Limit_Flow(f), "#####0"));
  set_text(*w.txtData[6], net.Edit_MFan_Comm(f));
  {
    // The box shows the shown fan's own kind; a fill never couples the nodes.
    const QSignalBlocker quiet(w.Surface_Fan);
    w.Surface_Fan->setChecked(net.Edit_MFan_Surface(f) == 1);
  }
  w.Fan_Shown = f;
  fill_picture_list(*w.cboView[1], net.MFan_Picture(f, 1), net.MFan_Picture(f, 2), net.MFan_Picture(f, 3));
  FlexGrid& grid = grid_to_fill(3);
  RedrawPause pause(grid);
  // The original text is kept with each cell beside its formatted form. A flow of "12.345" is
  // displayed as 12.3, but Store_Fan_HQ gets "12.345" back. Blank points pass through as blanks.
  for (std::int16_t i = 1; i <= capacity::fan_points; ++i) {
    const std::string& text = net.Edit_MFan_Q_Text(f, i);
    grid.Set_CellValue(i, 1, point_text(text, "####0.0"), text);
  }
  for (std::int16_t i = 1; i <= capacity::fan_points; ++i) {
    const std::string& text = net.Edit_MFan_H_Text(f, i);
    grid.Set_CellValue(i, 2, point_text(text, "###0.0"), text);
  }
  to_first_cell(grid, 1);
}

// Also rebuilds the fan tabs, which Show_Network_Tables leaves as they are, and returns the panel
// to fan 1.
void Show_All_Data() {
  MDIData& w = MDIData::loaded();
  Show_Mine_Data();
  Show_Node_Grid();
  Show_Airway_Grid();
  Show_Thermal_Grid();
  Show_Inlet_Grid();
  Show_Assist_Fan_Grid();
  const Network& net = the_network();
  {
    // Removing and adding tabs changes the current tab. With the signals held back, no tab handler
    // runs while the tabs and the fan list disagree.
    const QSignalBlocker quiet(w.tabFan);
    while (w.tabFan->count() > 0) w.tabFan->removeTab(0);
    for (std::int16_t i = 1; i <= net.NMain_Fan; ++i) w.tabFan->addTab("Mian Fan No." + QString::number(i));
  }
  w.cmdPlus->setEnabled(net.NMain_Fan < kMainFanButtonLimit);
  const bool fans = net.NMain_Fan != 0;
  w.Set_Fan_Fields_State(fans);
  // 0 stands for no fan shown and remains so when there are none; otherwise Show_Main_Fan sets it
  // to 1 right after.
  w.Fan_Shown = 0;
  if (fans) Show_Main_Fan(1);
  // The tables now show the network: nothing in them waits for a check.
  remember_stored_tables();
}

void Show_Network_Tables() {
  // Uses instance() because loaded() would create the window. The fills below do call loaded(), so
  // this test has to come first.
  MDIData* window = MDIData::instance();
  if (window == nullptr) return;
  MDIData& w = *window;
  const Network& net = the_network();
  Show_Node_Grid();
  Show_Airway_Grid();
  Show_Inlet_Grid();
  // The fans share one panel, so each call replaces the one before and the loop ends on the last
  // fan.
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) Show_Main_Fan(f);
  // The panel ends on the fan of the selected tab: a value typed there, the
  // data check and the fan diagram all act on that fan.
  const int tab = w.tabFan->currentIndex();
  // Tabs count from 0 and fans from 1, so tab index 1 is fan 2. An index of -1 means there is no
  // tab, and the panel is left alone.
  if (tab >= 0) Show_Main_Fan(static_cast<std::int16_t>(tab + 1));
  Show_Assist_Fan_Grid();
  Show_Thermal_Grid();
  remember_stored_tables();
}

void Set_Menu_State(bool flag) {
  ZORVAK60& main = zorvak60();
  for (const char* name : {"mnuDataComFind", "mnuDataComCalc", "mnuDataComKind", "mnuDataComWend", "mnuDataComShape"})
    main.item(name)->setEnabled(flag);
}

// ---- Stores ----------------------------------------------------------------------

void Store_Inlets() {
  const FlexGrid& grid = *MDIData::loaded().grdInlet;
  Network& net = the_network();
  for (std::int16_t i = 1; i <= net.NIntake; ++i) {
    // Read as a single and rounded, so "12.0" is accepted as node 12. The assist fan and thermal
    // stores use the strict integer conversion instead.
    net.Intake_Node(i) = round_to_int16(parse_strict_float(data_cell(grid, i, 1)));
    net.Intake_Comm(i) = data_cell(grid, i, 3);
    copy_pictures(net.Intake_Picture, i, net.Intake_Row_Picture, i);
    // Uses the node number stored above, so it must follow that line. It only marks: a node that
    // has ceased to be an intake keeps its kind here, and resetting kinds is left to the caller.
    net.Node_Kind(net.Intake_Node(i)) = node_kind::Intake;
  }
}

// Column 5 is not read, because it shows only the first picture; the row's picture entry supplies
// them all.
void Store_Assist_Fans() {
  const FlexGrid& grid = *MDIData::loaded().grdAFan;
  Network& net = the_network();
  for (std::int16_t i = 1; i <= net.NAssist_Fan; ++i) {
    net.AFan_Suction(i) = parse_strict_int16(data_cell(grid, i, 1));
    net.AFan_Discharge(i) = parse_strict_int16(data_cell(grid, i, 2));
    net.AFan_Head(i) = parse_strict_float(data_cell(grid, i, 3));
    net.AFan_Flow(i) = parse_strict_float(data_cell(grid, i, 4));
    net.AFan_Comm(i) = data_cell(grid, i, 6);
    copy_pictures(net.AFan_Picture, i, net.AFan_Row_Picture, i);
    // The fan's airway: +2 at its suction end, -2 at its discharge end. A fan
    // without an airway between its nodes (the fan check refuses it) marks
    // nothing.
    const std::int16_t s = net.AFan_Suction(i);
    const std::int16_t d = net.AFan_Discharge(i);
    // Each end has its own slot for the shared airway, so it is looked up from both sides. The
    // junctions must already be in the network when this runs, or the fan finds no airway to mark.
    const Index k1 = slot_towards(net, s, d);
    const Index k2 = slot_towards(net, d, s);
    if (k1 > 0 && k2 > 0) {
      net.Airway_Type(s, k1) = element_kind::AssistFan;
      net.Airway_Type(d, k2) = -element_kind::AssistFan;
    }
  }
}

// A cell that does not convert raises in the middle of the loop, with earlier rows already stored.
// That is why the rows must have been checked beforehand.
void Store_Thermal() {
  const FlexGrid& grid = *MDIData::loaded().grdThermo;
  Network& net = the_network();
  for (std::int16_t i = 1; i <= net.NThermal; ++i) {
    net.Thermal_Node1(i) = parse_strict_int16(data_cell(grid, i, 1));
    net.Thermal_Node2(i) = parse_strict_int16(data_cell(grid, i, 2));
    net.Thermal_Conduct(i) = parse_strict_float(data_cell(grid, i, 3));
    net.Thermal_Density(i) = parse_strict_float(data_cell(grid, i, 4));
    net.Thermal_Spec_Heat(i) = parse_strict_float(data_cell(grid, i, 5));
    net.Thermal_Rock_Temp(i) = parse_strict_float(data_cell(grid, i, 6));
    net.Thermal_Comm(i) = data_cell(grid, i, 7);
  }
}

// The grid holds the points of one fan only, and f is not compared with Fan_Shown: passing another
// fan would give it the shown fan's points. Nothing is parsed, so blanks and unfinished entries
// are kept too.
void Store_Fan_HQ(const std::int16_t& f) {
  const FlexGrid& grid = *MDIData::loaded().grdMFan;
  Network& net = the_network();
  for (std::int16_t i = 1; i <= capacity::fan_points; ++i) {
    net.Edit_MFan_Q_Text(f, i) = data_cell(grid, i, 1);
    net.Edit_MFan_H_Text(f, i) = data_cell(grid, i, 2);
  }
}

// Speeds, limit flow and curve points are not carried over here. The nodes are copied first
// because the suction node then selects which node gets its kind and is marked used.
void Set_Main_Fan_Nodes(const std::int16_t& f) {
  Network& net = the_network();
  net.MFan_Suction(f) = net.Edit_MFan_Suction(f);
  net.MFan_Discharge(f) = net.Edit_MFan_Discharge(f);
  net.MFan_Comm(f) = net.Edit_MFan_Comm(f);
  const std::int16_t s = net.MFan_Suction(f);
  net.Node_Kind(s) = main_fan_node_kind(net, f);
  net.Node_Used(s) = 1;
}

}  // namespace zorvak
