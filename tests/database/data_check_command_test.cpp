// Database > Check and Fix Data on the sample network, run by its registered
// name as the menu, the toolbar and the File commands run it: the tables
// edited are checked in order, a failure stops the run and keeps the edit
// flags, a success counts the check and sets every node kind afresh.
#include "database/data_check_command.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalBlocker>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/init_data.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "tests/database/database_fixture.h"

namespace zorvak::testing {
namespace {

const std::string kAllRight = "The data are all right !";

class DataCheckCommand : public DatabaseTest {
 protected:
  DataCheckCommand() {
    Init_Data(the_network());  // the chain 1 - 2 - 3 - 4 - 5, intake node 1, a surface fan at 5
    window = &open_window();
  }
  void run() {
    shell_registry().run("mnuDataComCheck_Click");
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }
  MDIData* window = nullptr;
};

TEST_F(DataCheckCommand, NothingEditedIsAllRightAndCounted) {
  Network& net = the_network();
  net.Check_Count = 2;
  expect_messages({kAllRight});
  run();
  EXPECT_EQ(net.Check_Count, 3);
}

TEST_F(DataCheckCommand, AnAirwayEditGivesTheIntakeAndFanNodesTheirKindsAgain) {
  Network& net = the_network();
  window->grdRoot->Set_TextMatrix(1, 14, "retyped");
  net.Edit_Flag_Airway = 1;
  expect_messages({kAllRight});
  run();
  EXPECT_EQ(net.Node_Kind(1), 1);
  EXPECT_EQ(net.Node_Kind(5), 2);
  for (std::int16_t n = 2; n <= 4; ++n) EXPECT_EQ(net.Node_Kind(n), 0) << "node " << n;
  EXPECT_EQ(net.Edit_Flag_Airway, 0);
  EXPECT_EQ(net.Check_Count, 1);
}

TEST_F(DataCheckCommand, AnIntakeRemovedLeavesNoStaleKind) {
  Network& net = the_network();
  net.Edit_Flag_Inlet = 1;
  window->grdInlet->Set_TextMatrix(2, 1, "2");
  expect_messages({kAllRight});
  run();
  ASSERT_EQ(net.Node_Kind(2), 1);
  window->grdInlet->Set_TextMatrix(2, 1, "");
  expect_messages({kAllRight});
  run();
  EXPECT_EQ(net.NIntake, 1);
  EXPECT_EQ(net.Node_Kind(1), 1);
  EXPECT_EQ(net.Node_Kind(2), 0);
  EXPECT_EQ(net.Edit_Flag_Inlet, 1);
}

TEST_F(DataCheckCommand, ANodeLeftWithOneAirwayStopsTheRunAndKeepsTheAirwayTableEdited) {
  Network& net = the_network();
  ASSERT_EQ(window->grdRoot->TextMatrix(3, 0), "  3 ->   4");
  window->grdRoot->RemoveItem(3);
  net.Edit_Flag_Airway = 1;
  services.boxes.expect_text_containing("Deleted airway is 3 ->  4", answer::Ok);
  expect_messages({"The number of connected airways at Node No. 3 is only one."});
  run();
  EXPECT_EQ(net.Edit_Flag_Airway, 1);
  EXPECT_EQ(net.Check_Count, 0);
}

TEST_F(DataCheckCommand, AWrongMainFanStopsTheRunBeforeAnyFanNodeIsMarked) {
  Network& net = the_network();
  net.Edit_Flag_MainFan = 1;
  net.Edit_MFan_Suction(1) = 0;
  net.Node_Kind(5) = 0;
  expect_messages({"Enter the Suction Node !"});
  run();
  EXPECT_EQ(net.Node_Kind(5), 0);
  EXPECT_EQ(net.Edit_Flag_MainFan, 1);
  EXPECT_EQ(net.Check_Count, 0);
}

TEST_F(DataCheckCommand, TheMineNameIsCutOrPaddedToTwelveCharacters) {
  Network& net = the_network();
  for (const auto& [typed, stored] :
       {std::pair<std::string, std::string>{"Twenty chars of name", "Twenty chars"}, {"North", "North       "}}) {
    {
      const QSignalBlocker quiet(window->txtMine);
      window->txtMine->setText(QString::fromStdString(typed));
    }
    expect_messages({kAllRight});
    run();
    EXPECT_EQ(net.Mine_Name, stored);
  }
}

// A ring of airways joined to no intake and no main fan: the flow
// calculation could give its nodes no pressure, so the check refuses it,
// naming one of its nodes, and keeps the airway table edited.
TEST_F(DataCheckCommand, APartThatNoIntakeOrFanReachesIsRefusedNamingANode) {
  Network& net = the_network();
  FlexGrid& grid = *window->grdRoot;
  for (const char* label : {"6 -> 7", "7 -> 8", "6 -> 8"}) {
    grid.Set_Rows(grid.Rows() + 1);
    grid.Set_TextMatrix(grid.Rows() - 1, 0, label);
  }
  net.Edit_Flag_Airway = 1;
  expect_messages({"Add airway is  6 ->  7.", "Add airway is  6 ->  8.", "Add airway is  7 ->  8.",
                   "No intake and no surface main fan reaches Node No. 6."});
  run();
  EXPECT_EQ(net.Node_NJunc(7), 2);
  EXPECT_EQ(net.Edit_Flag_Airway, 1);
  EXPECT_EQ(net.Check_Count, 0);

  // Joined to the chain, the ring is reached.
  grid.Set_Rows(grid.Rows() + 1);
  grid.Set_TextMatrix(grid.Rows() - 1, 0, "5 -> 6");
  expect_messages({"Add airway is  5 ->  6.", kAllRight});
  run();
  EXPECT_EQ(net.Check_Count, 1);
}

// The same ring with the mine's main fan moved onto it as an underground
// fan (sucking at 6, discharging at 7): the fan moves air round the ring, but
// an underground fan fixes no pressure, so the ring is still refused; the
// chain keeps its intake, and its end at 5 a second airway.
TEST_F(DataCheckCommand, APartThatOnlyAnUndergroundFanDrivesIsRefusedNamingItsLowestNode) {
  Network& net = the_network();
  FlexGrid& grid = *window->grdRoot;
  for (const char* label : {"6 -> 7", "7 -> 8", "6 -> 8", "3 -> 5"}) {
    grid.Set_Rows(grid.Rows() + 1);
    grid.Set_TextMatrix(grid.Rows() - 1, 0, label);
  }
  net.Edit_Flag_Airway = 1;
  net.Edit_Flag_MainFan = 1;
  net.Edit_MFan_Suction(1) = 6;
  net.Edit_MFan_Discharge(1) = 7;
  net.Edit_MFan_Surface(1) = 0;
  expect_messages({"Add airway is  3 ->  5.", "Add airway is  6 ->  7.", "Add airway is  6 ->  8.",
                   "Add airway is  7 ->  8.", "No intake and no surface main fan reaches Node No. 6."});
  run();
  EXPECT_EQ(net.Check_Count, 0);
  EXPECT_EQ(net.Edit_Flag_Airway, 1);
}

// Every airway deleted: the flow calculation has nothing to solve, so the
// check refuses the network, saying so, and keeps the airway table edited.
TEST_F(DataCheckCommand, ANetworkWithoutAnyAirwayIsRefused) {
  Network& net = the_network();
  FlexGrid& grid = *window->grdRoot;
  while (grid.Rows() > 2) grid.RemoveItem(grid.Rows() - 1);
  grid.Set_TextMatrix(1, 0, "");  // the last row left, emptied
  net.Edit_Flag_Airway = 1;
  for (const char* airway : {" 1 ->  2", " 2 ->  3", " 3 ->  4", " 4 ->  5"})
    services.boxes.expect_text_containing(std::string("Deleted airway is") + airway, answer::Ok);
  expect_messages({"There is no airway in the network !"});
  run();
  for (std::int16_t n = 1; n <= 5; ++n) EXPECT_EQ(net.Node_NJunc(n), 0) << "node " << n;
  EXPECT_EQ(net.Edit_Flag_Airway, 1);
  EXPECT_EQ(net.Check_Count, 0);
}

// The mine's name and the revision date are lines of their own in the data
// file: one that begins with "*" or holds a line break is refused, naming the
// field, and nothing is checked or counted.
TEST_F(DataCheckCommand, ANameOrDateTheFileCannotKeepIsRefusedNamingTheField) {
  Network& net = the_network();
  for (const auto& [box, text, field] :
       {std::tuple{window->txtMine, "*North", "'Name of Mine' Field in Basic Data"},
        std::tuple{window->txtMine, "Nor\r\nth", "'Name of Mine' Field in Basic Data"},
        std::tuple{window->txtTime, "*09-30-2003", "'Revised Date' Field in Basic Data"},
        std::tuple{window->txtTime, "09-30\n2003", "'Revised Date' Field in Basic Data"}}) {
    SCOPED_TRACE(text);
    window->txtMine->setText("North");
    window->txtTime->setText("09-30-2003");
    box->setText(QString::fromStdString(text));
    net.Edit_Flag_Node = 1;
    expect_messages({field});
    run();
    EXPECT_EQ(net.Check_Count, 0);
    EXPECT_EQ(net.Edit_Flag_Node, 1);
  }
}

// The thermal check marks every table edited when it starts. A run refused
// at that step or after it leaves marked only what it found marked (and the
// airway table after a node left with one airway), so no table counts as
// edited that no one edited, and the next run checks the same tables again.
struct Refusal {
  const char* name;
  std::int16_t Network::*edited;  // the table the user edited
  void (*edit)(MDIData& window);
  std::vector<std::string> messages;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

void add_airway_rows(MDIData& window, std::initializer_list<const char*> labels) {
  FlexGrid& grid = *window.grdRoot;
  for (const char* label : labels) {
    grid.Set_Rows(grid.Rows() + 1);
    grid.Set_TextMatrix(grid.Rows() - 1, 0, label);
  }
}

const Refusal kRefusals[] = {
    {"RingNoIntakeReaches",
     &Network::Edit_Flag_Airway,
     [](MDIData& window) {
       add_airway_rows(window, {"6 -> 7", "7 -> 8", "6 -> 8"});
     },
     {"Add airway is  6 ->  7.", "Add airway is  6 ->  8.", "Add airway is  7 ->  8.",
      "No intake and no surface main fan reaches Node No. 6."}},
    {"NodeLeftWithOneAirway",
     &Network::Edit_Flag_Airway,
     [](MDIData& window) { window.grdRoot->RemoveItem(3); },
     {"Deleted airway is 3 ->  4", "The number of connected airways at Node No. 3 is only one."}},
    {"ThermalRowOfNoAirway",
     &Network::Edit_Flag_Thermal,
     [](MDIData& window) {
       const char* const row[] = {"1", "3", "0", "0", "0", "25", ""};
       for (std::int32_t c = 1; c <= 7; ++c) window.grdThermo->Set_TextMatrix(1, c, row[c - 1]);
     },
     {"Thermo Condition"}},
};

class RefusedDataCheck : public DataCheckCommand, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedDataCheck, LeavesMarkedOnlyTheTableEdited) {
  const Refusal& refusal = GetParam();
  Network& net = the_network();
  const std::pair<const char*, std::int16_t Network::*> flags[] = {{"node", &Network::Edit_Flag_Node},
                                                                   {"airway", &Network::Edit_Flag_Airway},
                                                                   {"intake", &Network::Edit_Flag_Inlet},
                                                                   {"main fan", &Network::Edit_Flag_MainFan},
                                                                   {"assist fan", &Network::Edit_Flag_AssistFan},
                                                                   {"thermal", &Network::Edit_Flag_Thermal}};
  for (const auto& [table, flag] : flags) net.*flag = 0;  // whatever the window's focus marked
  refusal.edit(*window);
  net.*refusal.edited = 1;
  expect_messages(refusal.messages);
  run();
  EXPECT_EQ(net.Check_Count, 0);
  for (const auto& [table, flag] : flags) EXPECT_EQ(net.*flag, flag == refusal.edited ? 1 : 0) << table;
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedDataCheck, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

using DataCheckWithoutTheWindow = DatabaseTest;

// The toolbar runs the command while the database window is closed: the
// window it loads shows the network's tables before any is read, so an
// airway table flagged edited keeps its airways.
TEST_F(DataCheckWithoutTheWindow, FillsTheTablesBeforeReadingThem) {
  Network& net = the_network();
  Init_Data(net);
  shown_main_window();
  ASSERT_EQ(MDIData::instance(), nullptr);
  net.Edit_Flag_Airway = 1;
  expect_messages({kAllRight});
  shell_registry().run("mnuDataComCheck_Click");
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.Node_NJunc(3), 2);
  EXPECT_EQ(net.Check_Count, 1);
}

}  // namespace
}  // namespace zorvak::testing
