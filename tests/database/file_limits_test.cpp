// What the data check accepts, the data file keeps: every editable column of
// the six grids, the Basic Data fields and the main-fan panel fields, each
// given each of a set of hostile values, then Database > Check and Fix Data.
// Either the check refuses the value with messages that name its cell, or it
// says "The data are all right !" and a save and an open give back exactly
// what it stored (and the file then saves again as it was); a number other
// than 0 is never stored as 0.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "model/derived_data.h"
#include "model/init_data.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/save_and_open.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {
namespace {

const std::string kAllRight = "The data are all right !";

// The hostile values of the runs that found the faults: values below a
// field's decimals, wider than its columns, beyond single precision or below
// its smallest value, texts that no number is, a line break pasted into a
// cell, and -0.
const std::vector<std::string> kHostile = {
    "0.0004",
    "0.0054",
    "0.04",
    "1e-7",
    "1e8",
    "1000000",
    "1e39",
    "1e-310",
    "*x",
    "a\r\nb",
    "NaN",
    "-0",
    "1234567890123456789012345678901234567890",
};

enum class Page { Airway, Node, Intake, FanPoints, AssistFan, Thermal, Basic, Panel };

// One editable cell or field, how the check names it, and what it stores.
struct Cell {
  const char* name;
  Page page;
  std::int32_t row;
  std::int32_t col;  // the column of a grid, the index of a panel field; 0 and 1 the name and date fields
  // The cell is named when every part of one group stands in the messages.
  std::vector<std::vector<std::string>> names;
  std::function<std::string(const Network&)> stored;
};

std::string bits(float v) { return std::to_string(std::bit_cast<std::uint32_t>(v)); }
std::string number(std::int32_t v) { return std::to_string(v); }

// The airway 1 - 2 as node 1 holds it.
Index airway(const Network& n) { return slot_towards(n, 1, 2); }

std::vector<Cell> airway_cells() {
  const auto named = [](const char* item) { return std::vector<std::vector<std::string>>{{item, "row No. 1"}}; };
  return {
      {"resistance", Page::Airway, 1, 1, named("'Resistance' Column"),
       [](const Network& n) { return bits(n.Airway_Resist(1, airway(n))); }},
      {"area", Page::Airway, 1, 2, named("'Area' Column"),
       [](const Network& n) { return bits(n.Airway_Area(1, airway(n))); }},
      {"perimeter", Page::Airway, 1, 3, named("'Perimeter' Column"),
       [](const Network& n) { return bits(n.Airway_Peri(1, airway(n))); }},
      {"length", Page::Airway, 1, 4, named("'Length' Column"),
       [](const Network& n) { return bits(n.Airway_Length(1, airway(n))); }},
      {"time", Page::Airway, 1, 5, named("'Time' Column"),
       [](const Network& n) { return bits(n.Airway_Time(1, airway(n))); }},
      {"heat", Page::Airway, 1, 6, named("'Heat' Column"),
       [](const Network& n) { return bits(n.Airway_Heat(1, airway(n))); }},
      {"wet area", Page::Airway, 1, 7, named("'Wet Area' Column"),
       [](const Network& n) { return bits(n.Airway_Wet(1, airway(n))); }},
      {"support kind", Page::Airway, 1, 8, named("Support Kind List"),
       [](const Network& n) { return number(n.Airway_Kind(1, airway(n))); }},
      {"winding", Page::Airway, 1, 9, named("Winding List"),
       [](const Network& n) { return number(n.Airway_Wind(1, airway(n))); }},
      {"friction factor", Page::Airway, 1, 10, named("'Friction Factor' Column"),
       [](const Network& n) { return bits(n.Airway_Fric(1, airway(n))); }},
      {"shape", Page::Airway, 1, 11, named("Shape List"),
       [](const Network& n) { return number(n.Airway_Shape(1, airway(n))); }},
      {"height", Page::Airway, 1, 12, named("'Airway Hight' Column"),
       [](const Network& n) { return bits(n.Airway_Height(1, airway(n))); }},
      {"airway comment", Page::Airway, 1, 14, named("'Comm.' Column in Airway Folder, row 1"),
       [](const Network& n) { return n.Airway_Comm(1, airway(n)); }},
  };
}

std::vector<Cell> other_grid_cells() {
  return {
      {"elevation",
       Page::Node,
       1,
       1,
       {{"'Elevation' Column", "row No. 1"}},
       [](const Network& n) { return number(n.Node_Elev(1)); }},
      {"E-W", Page::Node, 1, 2, {{"'E-W' Column", "row No. 1"}}, [](const Network& n) { return number(n.Node_EW(1)); }},
      {"S-N", Page::Node, 1, 3, {{"'S-N' Column", "row No. 1"}}, [](const Network& n) { return number(n.Node_SN(1)); }},
      {"node comment",
       Page::Node,
       1,
       11,
       {{"'Comm.' Column in Node Folder, row 1"}},
       [](const Network& n) { return n.Node_Comm(1); }},
      {"intake node",
       Page::Intake,
       1,
       1,
       {{"Intake Set Node", "Input data on 1 in"}, {"'Set Node No.' Column in Intakes Folder, row 1"}},
       [](const Network& n) { return number(n.Intake_Node(1)); }},
      {"intake comment",
       Page::Intake,
       1,
       3,
       {{"'Comm.' Column in Intakes Folder, row 1"}},
       [](const Network& n) { return n.Intake_Comm(1); }},
      {"fan point flow",
       Page::FanPoints,
       1,
       1,
       {{"'Flow' Column", "H-Q No.1, row 1"}},
       [](const Network& n) { return bits(n.MFan_Q(1, 1)); }},
      {"fan point head",
       Page::FanPoints,
       1,
       2,
       {{"'Head' Column", "H-Q No.1, row 1"}},
       [](const Network& n) { return bits(n.MFan_H(1, 1)); }},
      {"assist suction",
       Page::AssistFan,
       1,
       1,
       {{"Suction Node", "row 1"}},
       [](const Network& n) { return number(n.AFan_Suction(1)); }},
      {"assist discharge",
       Page::AssistFan,
       1,
       2,
       {{"Discharge Node", "row 1"}, {"The airway", "row 1"}},
       [](const Network& n) { return number(n.AFan_Discharge(1)); }},
      {"assist head",
       Page::AssistFan,
       1,
       3,
       {{"'Head' Column", "row 1"}},
       [](const Network& n) { return bits(n.AFan_Head(1)); }},
      {"assist flow",
       Page::AssistFan,
       1,
       4,
       {{"Flow", "row 1"}},
       [](const Network& n) { return bits(n.AFan_Flow(1)); }},
      {"assist comment",
       Page::AssistFan,
       1,
       6,
       {{"'Comm.' Column in Assist Fan Folder, row 1"}},
       [](const Network& n) { return n.AFan_Comm(1); }},
      {"thermal first node",
       Page::Thermal,
       1,
       1,
       {{"1st Node", "row 1"}},
       [](const Network& n) { return number(n.Thermal_Node1(1)); }},
      {"thermal second node",
       Page::Thermal,
       1,
       2,
       {{"2nd Node", "row 1"}, {"The airway", "row 1"}},
       [](const Network& n) { return number(n.Thermal_Node2(1)); }},
      {"conductivity",
       Page::Thermal,
       1,
       3,
       {{"'Thermal Conductivity' Column", "row 1"}},
       [](const Network& n) { return bits(n.Thermal_Conduct(1)); }},
      {"rock density",
       Page::Thermal,
       1,
       4,
       {{"'Rock Density' Column", "row 1"}},
       [](const Network& n) { return bits(n.Thermal_Density(1)); }},
      {"specific heat",
       Page::Thermal,
       1,
       5,
       {{"'Specific Heat' Column", "row 1"}},
       [](const Network& n) { return bits(n.Thermal_Spec_Heat(1)); }},
      {"rock temperature",
       Page::Thermal,
       1,
       6,
       {{"'Ini. Rock Temp.' Column", "row 1"}},
       [](const Network& n) { return bits(n.Thermal_Rock_Temp(1)); }},
      {"thermal comment",
       Page::Thermal,
       1,
       7,
       {{"'Comment' Column in Thermal Folder, row 1"}},
       [](const Network& n) { return n.Thermal_Comm(1); }},
  };
}

std::vector<Cell> field_cells() {
  return {
      {"mine name", Page::Basic, 0, 0, {{"'Name of Mine' Field"}}, [](const Network& n) { return n.Mine_Name; }},
      {"revised date", Page::Basic, 0, 1, {{"'Revised Date' Field"}}, [](const Network& n) { return n.Revised_Date; }},
      {"suction node",
       Page::Panel,
       0,
       1,
       {{"Suction Node"}},
       [](const Network& n) { return number(n.MFan_Suction(1)); }},
      {"discharge node",
       Page::Panel,
       0,
       2,
       {{"Discharge Node"}, {"flow direction node"}, {"Suction Node"}},
       [](const Network& n) { return number(n.MFan_Discharge(1)); }},
      {"standard revolution",
       Page::Panel,
       0,
       3,
       {{"Standard revolution"}},
       [](const Network& n) { return bits(n.MFan_Std_Rev(1)); }},
      {"driving revolution",
       Page::Panel,
       0,
       4,
       {{"Driving revolution"}},
       [](const Network& n) { return bits(n.MFan_Drv_Rev(1)); }},
      {"limit flow",
       Page::Panel,
       0,
       5,
       {{"'Limit Flow Rate' Column"}},
       [](const Network& n) { return bits(n.MFan_Limit_Flow(1)); }},
      {"fan comment",
       Page::Panel,
       0,
       6,
       {{"'Comm.' Field in Main Fan No.1"}},
       [](const Network& n) { return n.MFan_Comm(1); }},
  };
}

std::string printable(const std::string& text) {
  std::string shown;
  for (char c : text) shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  return shown;
}

// The sample network (the chain 1 - 2 - 3 - 4 - 5, intake node 1, a surface
// fan at node 5) with an assist fan on the airway 2 - 3 and a thermal row on
// the airway 1 - 2 in their tables, every table checked once, so that every
// page passes the check as it stands.
class CheckedSample : public DatabaseTest {
 protected:
  CheckedSample() {
    folder.write("zorvak-def.cmt", read_bytes(ZORVAK_DEFAULT_TEMPLATE));
    window = &open_window();
  }

  void start_from_the_sample() {
    Network& net = the_network();
    Init_Data(net);
    Show_All_Data();
    const std::vector<std::string> assist = {"2", "3", "10", "100", "", "booster"};
    for (std::size_t c = 0; c < assist.size(); ++c)
      window->grdAFan->Set_TextMatrix(1, static_cast<std::int32_t>(c + 1), assist[c]);
    const std::vector<std::string> thermal = {"1", "2", "0", "0", "0", "25", "warm"};
    for (std::size_t c = 0; c < thermal.size(); ++c)
      window->grdThermo->Set_TextMatrix(1, static_cast<std::int32_t>(c + 1), thermal[c]);
    for (std::int16_t Network::*edited :
         {&Network::Edit_Flag_Node, &Network::Edit_Flag_Airway, &Network::Edit_Flag_Inlet, &Network::Edit_Flag_MainFan,
          &Network::Edit_Flag_AssistFan, &Network::Edit_Flag_Thermal})
      net.*edited = 1;
    ASSERT_EQ(check(), std::vector<std::string>{kAllRight});
  }

  // Runs Database > Check and Fix Data; the texts of its messages.
  std::vector<std::string> check() {
    CollectingMessageBox boxes;
    const ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
    shell_registry().run("mnuDataComCheck_Click");
    return boxes.texts();
  }

  // Puts `text` into the cell as the user does and marks its table edited;
  // the messages of the panel's own handling.
  std::vector<std::string> enter(const Cell& cell, const std::string& text) {
    CollectingMessageBox boxes;
    const ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
    Network& net = the_network();
    switch (cell.page) {
      case Page::Basic:
        (cell.col == 0 ? window->txtMine : window->txtTime)->setText(QString::fromStdString(text));
        break;
      case Page::Panel:
        window->txtData[cell.col]->setText(QString::fromStdString(text));
        break;
      default:
        grid_of(cell.page)->Set_TextMatrix(cell.row, cell.col, text);
        break;
    }
    switch (cell.page) {
      case Page::Airway:
        net.Edit_Flag_Airway = 1;
        break;
      case Page::Node:
        net.Edit_Flag_Node = 1;
        break;
      case Page::Intake:
        net.Edit_Flag_Inlet = 1;
        break;
      case Page::FanPoints:
        net.Edit_Flag_MainFan = 1;
        break;
      case Page::AssistFan:
        net.Edit_Flag_AssistFan = 1;
        break;
      case Page::Thermal:
        net.Edit_Flag_Thermal = 1;
        break;
      default:
        break;
    }
    return boxes.texts();
  }

  FlexGrid* grid_of(Page page) const {
    switch (page) {
      case Page::Airway:
        return window->grdRoot;
      case Page::Node:
        return window->grdNode;
      case Page::Intake:
        return window->grdInlet;
      case Page::FanPoints:
        return window->grdMFan;
      case Page::AssistFan:
        return window->grdAFan;
      default:
        return window->grdThermo;
    }
  }

  MDIData* window = nullptr;
};

class FileLimits : public CheckedSample, public ::testing::WithParamInterface<Cell> {};

bool names_cell(const std::vector<std::string>& messages, const Cell& cell) {
  std::string all;
  for (const std::string& m : messages) all += m + "\n";
  for (const auto& group : cell.names) {
    bool every = true;
    for (const std::string& part : group) every = every && all.find(part) != std::string::npos;
    if (every) return true;
  }
  return false;
}

TEST_P(FileLimits, EachHostileValueIsRefusedNamingItsCellOrSavedAndOpenedAsTheCheckStoredIt) {
  const Cell& cell = GetParam();
  int accepted = 0;
  for (const std::string& value : kHostile) {
    SCOPED_TRACE("\"" + printable(value) + "\"");
    start_from_the_sample();
    if (HasFatalFailure()) return;
    std::vector<std::string> messages = enter(cell, value);
    const std::vector<std::string> checked = check();
    messages.insert(messages.end(), checked.begin(), checked.end());
    ASSERT_FALSE(checked.empty());
    if (checked.back() != kAllRight) {
      EXPECT_TRUE(names_cell(messages, cell)) << "the messages do not name the cell: " << printable(messages.front());
      continue;
    }
    ++accepted;
    // A panel field that refused the text shows the value it kept.
    if (cell.page == Page::Panel && !messages.empty() && messages.front().find("Main Fan Data") != std::string::npos) {
      EXPECT_NE(window->txtData[cell.col]->text().toStdString(), value);
    }
    const std::unique_ptr<Network> opened = saved_and_opened(the_network(), folder);
    EXPECT_EQ(cell.stored(*opened), cell.stored(the_network()));
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (*end == '\0' && number != 0.0 && std::isfinite(number)) {
      const std::string stored = cell.stored(the_network());
      EXPECT_TRUE(stored != "0" && stored != bits(-0.0f)) << "a number other than 0 is stored as 0";
    }
  }
  // Each cell takes some of the values and refuses others.
  EXPECT_LT(accepted, static_cast<int>(kHostile.size()));
}

std::string cell_name(const ::testing::TestParamInfo<Cell>& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// A number that the data file keeps otherwise than typed: one other than 0
// that it would keep as 0 is refused, naming its cell (the node positions are
// whole numbers; the fan and assist-fan points, the thermal values and the
// limit flow are taken as typed, though single precision holds nothing below
// 1e-45); any other is stored as the file keeps it and, once the check is all
// right, shown so in its cell (a node number is whole, a heat keeps one
// decimal).
struct KeptCase {
  const char* cell;  // the name of a cell of the tables above
  const char* typed;
  const char* refusal;  // part of the first message of a refusal; null: accepted
  const char* shown;    // the cell's text after "The data are all right !"
  std::string stored;   // what the network then holds, as the cell's `stored` gives it
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.cell << " \"" << c.typed << "\""; }

const char* const kAsZero = "would keep this value as 0.";

std::vector<KeptCase> kept_cases() {
  std::vector<KeptCase> cases;
  for (const char* cell : {"elevation", "E-W", "S-N"})
    for (const char* typed : {"0.0004", "0.0005", "1e-7", "+0.5", "-0.4"})
      cases.push_back({cell, typed, kAsZero, nullptr, ""});
  for (const char* cell : {"fan point flow", "fan point head"})
    for (const char* typed : {"1e-7", "1e-310", "1e-320", "4.9e-324"})
      cases.push_back({cell, typed, kAsZero, nullptr, ""});
  for (const char* cell : {"assist head", "rock temperature", "limit flow"})
    cases.push_back({cell, "1e-310", kAsZero, nullptr, ""});
  // 0 is the default conductivity; a number other than 0 is no default.
  cases.push_back({"conductivity", "1e-310", " The value should be from", nullptr, ""});
  cases.push_back({"elevation", "12.6", nullptr, "13", "13"});
  cases.push_back({"E-W", "1500.5", nullptr, "1500", "1500"});
  cases.push_back({"S-N", "-2.5", nullptr, "-2", "-2"});
  cases.push_back({"intake node", "1.23456789012345", nullptr, "1", "1"});
  cases.push_back({"intake node", "0.6", nullptr, "1", "1"});
  cases.push_back({"heat", "0.1234", nullptr, "0.1", bits(0.1f)});
  cases.push_back({"heat", "0.5", nullptr, "0.5", bits(0.5f)});
  cases.push_back({"heat", "12345.67", nullptr, "12345.7", bits(12345.7f)});
  return cases;
}

const Cell& cell_named(const std::string& name) {
  static const std::vector<Cell> cells = [] {
    std::vector<Cell> all = airway_cells();
    for (std::vector<Cell> more : {other_grid_cells(), field_cells()})
      for (Cell& cell : more) all.push_back(std::move(cell));
    return all;
  }();
  for (const Cell& cell : cells)
    if (name == cell.name) return cell;
  throw std::invalid_argument("no cell " + name);
}

class KeptAsTyped : public CheckedSample, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptAsTyped, IsRefusedWhenTheFileWouldKeepItAsZeroElseShownAsTheFileKeepsIt) {
  const KeptCase& c = GetParam();
  const Cell& cell = cell_named(c.cell);
  start_from_the_sample();
  if (HasFatalFailure()) return;
  std::vector<std::string> messages = enter(cell, c.typed);
  const std::vector<std::string> checked = check();
  messages.insert(messages.end(), checked.begin(), checked.end());
  ASSERT_FALSE(checked.empty());
  if (c.refusal != nullptr) {
    EXPECT_NE(checked.back(), kAllRight);
    EXPECT_TRUE(names_cell(messages, cell)) << printable(messages.front());
    EXPECT_NE(messages.front().find(c.refusal), std::string::npos) << printable(messages.front());
    return;
  }
  EXPECT_EQ(checked, std::vector<std::string>{kAllRight});
  EXPECT_EQ(grid_of(cell.page)->TextMatrix(cell.row, cell.col), c.shown);
  EXPECT_EQ(cell.stored(the_network()), c.stored);
  EXPECT_EQ(cell.stored(*saved_and_opened(the_network(), folder)), c.stored);
}

std::string kept_case_name(const ::testing::TestParamInfo<KeptCase>& info) {
  std::string name = std::string(info.param.cell) + "_" + info.param.typed;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Cells, KeptAsTyped, ::testing::ValuesIn(kept_cases()), kept_case_name);

// Rows pasted beyond the last row of a table of fixed size are left out, and
// a message names the table's rows and how many pasted rows were kept; the
// table keeps its rows, so what it shows is what its check reads.
struct PasteCase {
  const char* tag;
  const char* table;
  std::int32_t rows;  // the table's rows
  std::int32_t from;  // the row the paste starts at
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.tag; }

class RowsBeyondATable : public DatabaseTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(RowsBeyondATable, AreLeftOutWithAMessageNamingItsRowsAndTheRowsKept) {
  const PasteCase& c = GetParam();
  Init_Data(the_network());
  MDIData& w = open_window();
  const std::map<std::string, FlexGrid*> grids = {
      {"Inlet", w.grdInlet}, {"mainfan", w.grdMFan}, {"assistfan", w.grdAFan}, {"thermal", w.grdThermo}};
  FlexGrid& grid = *grids.at(c.tag);
  ASSERT_EQ(grid.Rows() - 1, c.rows);
  std::string text;
  for (int i = 1; i <= 100; ++i) text += std::to_string(i) + "\r\n";
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  zorvak60().Set_Tag("mnuEditCom", c.tag);
  grid.Set_Row(c.from);
  grid.Set_Col(1);
  const std::int32_t kept = c.rows - c.from + 1;
  services.boxes.expect_text_containing("The " + std::string(c.table) + " holds " + std::to_string(c.rows) +
                                        " rows: " + std::to_string(kept) + " pasted rows were kept and " +
                                        std::to_string(100 - kept) + " were left out.");
  zorvak60().mnuEditComPaste_Click();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(grid.Rows() - 1, c.rows);
  EXPECT_EQ(grid.TextMatrix(c.rows, 1), std::to_string(kept));
}

INSTANTIATE_TEST_SUITE_P(Paste, RowsBeyondATable,
                         ::testing::Values(PasteCase{"Inlet", "Intakes Folder", 15, 1},
                                           PasteCase{"mainfan", "Fan H-Q", 20, 1},
                                           PasteCase{"assistfan", "Assist Fan Folder", 20, 5},
                                           PasteCase{"thermal", "Thermal Folder", 50, 1}));

INSTANTIATE_TEST_SUITE_P(Airways, FileLimits, ::testing::ValuesIn(airway_cells()), cell_name);
INSTANTIATE_TEST_SUITE_P(Tables, FileLimits, ::testing::ValuesIn(other_grid_cells()), cell_name);
INSTANTIATE_TEST_SUITE_P(Fields, FileLimits, ::testing::ValuesIn(field_cells()), cell_name);

}  // namespace
}  // namespace zorvak::testing
