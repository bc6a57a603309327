// The fills and stores of the database window's tables: the sample network
// as the user first sees it, a rich data file shown and stored back without
// a bit changed, the exact values kept behind rounded cells, and the stores'
// own conversions and marks.
#include "database/data_pages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <string>
#include <vector>

#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/network_diff.h"

namespace zorvak::testing {
namespace {

// Reads the shown texts of one column, from row `first` to row `last` inclusive; row 0 holds the
// headings, so callers start at 1.
std::vector<std::string> column(const FlexGrid& grid, std::int32_t col, std::int32_t first, std::int32_t last) {
  std::vector<std::string> texts;
  for (std::int32_t r = first; r <= last; ++r) texts.push_back(grid.TextMatrix(r, col));
  return texts;
}

class SampleNetwork : public DatabaseTest {
 protected:
  SampleNetwork() { Init_Data(the_network()); }
};

TEST_F(SampleNetwork, ShowsItsAirwaysIntakeAndMainFan) {
  MDIData& w = open_window();
  // Four airways give four rows although the network holds each one at both its end nodes. Node
  // numbers are padded to three characters.
  EXPECT_EQ(column(*w.grdRoot, 0, 1, w.grdRoot->Rows() - 1),
            (std::vector<std::string>{"  1 ->   2", "  2 ->   3", "  3 ->   4", "  4 ->   5"}));
  EXPECT_EQ(w.grdRoot->Row(), 1);
  EXPECT_EQ(w.grdRoot->Col(), 0);
  EXPECT_EQ(w.airway_row_label(4), "  4 ->   5");
  EXPECT_EQ(w.grdInlet->TextMatrix(1, 1), "1");
  // The sample has one intake, so the remaining rows must be blank and not filled with zeros.
  for (std::int32_t r = 2; r <= 15; ++r)
    for (std::int32_t c = 1; c <= 3; ++c) EXPECT_EQ(w.grdInlet->TextMatrix(r, c), "") << r << "," << c;
  ASSERT_EQ(w.tabFan->count(), 1);
  EXPECT_EQ(w.tabFan->tabText(0).toStdString(), "Mian Fan No.1");
  // The fan has five points; row 6 has none and stays empty, where a formatted zero would read
  // "0.0".
  EXPECT_EQ(column(*w.grdMFan, 1, 1, 6), (std::vector<std::string>{"0.0", "2000.0", "4000.0", "6000.0", "8000.0", ""}));
  EXPECT_EQ(column(*w.grdMFan, 2, 1, 6), (std::vector<std::string>{"100.0", "100.0", "100.0", "100.0", "100.0", ""}));
  EXPECT_EQ(w.txtMine->text().toStdString(), "Sample      ");
  EXPECT_EQ(w.DataVer->text().toStdString(), "");  // version 0 through "#"
  EXPECT_EQ(w.cboView[2]->count(), 3);
}

TEST_F(SampleNetwork, AShapeCodeOutsideTheFourShapesShowsAsItsNumber) {
  // Files may hold such codes; the letter table once failed the whole fill.
  Network& net = the_network();
  // An airway has a slot at each end node, and both must agree. Slot 1 of node 1 and slot 1 of
  // node 2 are airway 1 -> 2; the next line does the same for 2 -> 3.
  net.Airway_Shape(1, 1) = net.Airway_Shape(2, 1) = 9;
  net.Airway_Shape(2, 2) = net.Airway_Shape(3, 1) = -1;
  MDIData& w = open_window();
  EXPECT_EQ(column(*w.grdRoot, 11, 1, 4), (std::vector<std::string>{"9", "-1", "H", "H"}));
}

TEST_F(SampleNetwork, ANodeAboveNinetyNineFillsTheLabelsThreeCharacters) {
  Network& net = the_network();
  // Turn airway 4 -> 5 into 4 -> 125.
  net.NNode = 125;
  // Slot 2 of node 4 led to node 5. Node 125 gets the matching slot back to 4, and node 5 loses
  // its count and its used mark, so no half of the old airway remains.
  net.Junc_Node(4, 2) = 125;
  net.Junc_Node(125, 1) = 4;
  net.Node_NJunc(125) = 1;
  net.Node_Used(125) = 1;
  net.Node_NJunc(5) = 0;
  net.Node_Used(5) = 0;
  MDIData& w = open_window();
  EXPECT_EQ(w.grdRoot->TextMatrix(4, 0), "  4 -> 125");
  EXPECT_EQ(w.grdNode->TextMatrix(w.grdNode->Rows() - 1, 0), "125");
}

TEST_F(SampleNetwork, ANumberShownRoundedIsStoredExactlyUntilItIsEdited) {
  Network& net = the_network();
  net.NThermal = 2;
  net.Thermal_Spec_Heat(1) = 0.24f;
  net.Thermal_Spec_Heat(2) = 0.24f;
  MDIData& w = open_window();
  // 0.24 is shown with one decimal. Storing that text would turn the value into 0.2, so an
  // untouched cell must give back the exact value kept behind it.
  EXPECT_EQ(w.grdThermo->TextMatrix(1, 5), "0.2");
  w.grdThermo->Set_TextMatrix(2, 5, "0.3");  // typed
  Store_Thermal();
  // Row 1 was not edited and keeps 0.24; row 2 holds typed text, which replaces its kept value.
  EXPECT_EQ(net.Thermal_Spec_Heat(1), 0.24f);
  EXPECT_EQ(net.Thermal_Spec_Heat(2), 0.3f);

  net.Airway_Resist(1, 1) = 1.2345f;
  // The grid is filled again because the network was changed directly, behind the window's back.
  Show_Airway_Grid();
  EXPECT_EQ(w.grdRoot->TextMatrix(1, 1), "1.23E+00");
  EXPECT_EQ(data_cell(*w.grdRoot, 1, 1), "1.2345");
}

TEST_F(SampleNetwork, CutAndPasteThroughTheEditMenuDropTheKeptValues) {
  Network& net = the_network();
  net.NThermal = 3;
  for (Index i = 1; i <= 3; ++i) net.Thermal_Spec_Heat(i) = 0.24f;
  MDIData& w = open_window();
  ZORVAK60& main = zorvak60();
  FlexGrid& grid = *w.grdThermo;
  main.Set_Tag("mnuEditCom", "thermal");
  grid.Set_Row(1);
  grid.Set_Col(5);
  main.mnuEditComCut_Click();  // row 1 empty, "0.2" on the clipboard
  grid.Set_Row(2);
  grid.Set_Col(5);
  main.mnuEditComPaste_Click();  // the same text over row 2: its value stays
  grid.Set_Row(3);
  grid.Set_Col(4);
  main.mnuEditComPaste_Click();  // over the density: the text
  EXPECT_EQ(column(grid, 5, 1, 3), (std::vector<std::string>{"", "0.2", "0.2"}));
  // data_cell gives the exact value where one is kept and the shown text otherwise. After the cut
  // it must be empty; a leftover 0.24 would return at the next store.
  EXPECT_EQ(data_cell(grid, 1, 5), "");
  EXPECT_EQ(data_cell(grid, 2, 5), "0.24");
  EXPECT_EQ(data_cell(grid, 3, 4), "0.2");
  EXPECT_EQ(net.Edit_Flag_Thermal, 1);
}

TEST_F(SampleNetwork, StoreInletsTakesTheNearestNodeAnExactHalfToTheEvenOne) {
  Network& net = the_network();
  MDIData& w = open_window();
  net.NIntake = 3;
  // 12.5 tells this rounding from rounding half up, which would give 13. 13.5 gives 14 either way,
  // and 2.6 rules out cutting off the decimals.
  w.grdInlet->Set_TextMatrix(1, 1, "12.5");
  w.grdInlet->Set_TextMatrix(2, 1, "13.5");
  w.grdInlet->Set_TextMatrix(3, 1, "2.6");
  w.grdInlet->Set_TextMatrix(2, 3, "Adit");
  // Pictures have no text in the grid to be read back; they wait in a copy addressed by grid row,
  // which the store carries over to Intake_Picture.
  net.Intake_Row_Picture(2, 3) = "C:\\PIC\\ADIT.BMP";
  Store_Inlets();
  EXPECT_EQ(net.Intake_Node(1), 12);
  EXPECT_EQ(net.Intake_Node(2), 14);
  EXPECT_EQ(net.Intake_Node(3), 3);
  EXPECT_EQ(net.Intake_Comm(2), "Adit");
  EXPECT_EQ(net.Intake_Picture(2, 3), "C:\\PIC\\ADIT.BMP");
  for (Index node : {12, 14, 3}) EXPECT_EQ(net.Node_Kind(node), 1) << node;
}

// A fan whose suction and discharge are the same node marks it with kind 2; with two different
// nodes the suction node gets kind 3.
struct FanNodesCase {
  const char* name;
  std::int16_t suction, discharge;
  std::int16_t suction_kind;
};

class FanNodes : public SampleNetwork, public ::testing::WithParamInterface<FanNodesCase> {};

TEST_P(FanNodes, SetMainFanNodesMarksOnlyTheSuctionNode) {
  const FanNodesCase& c = GetParam();
  Network& net = the_network();
  net.Edit_MFan_Suction(1) = c.suction;
  net.Edit_MFan_Discharge(1) = c.discharge;
  net.Edit_MFan_Comm(1) = "Main";
  // Node 4 is the discharge node of the second case. Clearing it first makes sure that a mark
  // found there would come from the call under test.
  net.Node_Kind(4) = 0;
  Set_Main_Fan_Nodes(1);
  EXPECT_EQ(net.MFan_Suction(1), c.suction);
  EXPECT_EQ(net.MFan_Discharge(1), c.discharge);
  EXPECT_EQ(net.MFan_Comm(1), "Main");
  EXPECT_EQ(net.Node_Kind(c.suction), c.suction_kind);
  EXPECT_EQ(net.Node_Used(c.suction), 1);
  // With both at node 5, the node rightly carries the suction mark, so the check for 0 would fail.
  if (c.discharge != c.suction) {
    EXPECT_EQ(net.Node_Kind(c.discharge), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Fans, FanNodes,
                         ::testing::Values(FanNodesCase{"Surface_fan", 5, 5, 2},
                                           FanNodesCase{"Underground_fan", 5, 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SampleNetwork, StoreAssistFansMarksTheAirwayBetweenTheirNodes) {
  Network& net = the_network();
  MDIData& w = open_window();
  net.NAssist_Fan = 2;
  // The columns are suction node, discharge node, head, flow, one left blank here, and comment.
  // Nodes 1 and 5 of the second row are not joined by an airway.
  const std::vector<std::vector<std::string>> rows = {{"3", "2", "50.5", "1200", "", "booster"},
                                                      {"1", "5", "10", "10", "", "no airway"}};
  for (std::int32_t r = 0; r < 2; ++r)
    for (std::int32_t c = 0; c < 6; ++c) w.grdAFan->Set_TextMatrix(r + 1, c + 1, rows[r][c]);
  Store_Assist_Fans();
  EXPECT_EQ(net.AFan_Suction(1), 3);
  EXPECT_EQ(net.AFan_Head(1), 50.5f);
  EXPECT_EQ(net.AFan_Flow(1), 1200.0f);
  EXPECT_EQ(net.AFan_Comm(1), "booster");
  // The sign gives the direction: 2 in the slot at the suction node 3, and -2 in the slot of the
  // same airway at node 2.
  EXPECT_EQ(net.Airway_Type(3, 1), 2);  // slot 1 of node 3 leads to node 2
  EXPECT_EQ(net.Airway_Type(2, 2), -2);
  EXPECT_EQ(net.AFan_Discharge(2), 5);  // a fan without an airway is stored and marks nothing
}

TEST_F(SampleNetwork, StoreFanHQKeepsThePointTextsAsTyped) {
  Network& net = the_network();
  // Set before the window opens, so the grid shows it rounded to 2000.0 while the text itself must
  // survive the store.
  net.Edit_MFan_Q_Text(1, 2) = "2000.04";
  MDIData& w = open_window();
  EXPECT_EQ(w.grdMFan->TextMatrix(2, 1), "2000.0");
  w.grdMFan->Set_TextMatrix(3, 2, "95.55");
  w.grdMFan->Set_TextMatrix(4, 1, "");
  Store_Fan_HQ(1);
  EXPECT_EQ(net.Edit_MFan_Q_Text(1, 2), "2000.04");
  EXPECT_EQ(net.Edit_MFan_H_Text(1, 3), "95.55");
  EXPECT_EQ(net.Edit_MFan_Q_Text(1, 4), "");
  EXPECT_EQ(net.Edit_MFan_Q_Text(1, 6), "");
}

TEST_F(DatabaseTest, ShowThenEveryStoreLeavesARichNetworkBitIdentical) {
  Network& net = the_network();
  std::string failure;
  ASSERT_TRUE(Read_Ver6_Data_File(net, ZORVAK_FIXTURES_DIR "/ver6/rich.azv", &failure)) << failure;
  // The copy is taken before the window opens, because filling the tables already changes the
  // network.
  const std::unique_ptr<Network> before = net.clone();
  open_window();  // shows the network
  Store_Inlets();
  Store_Thermal();
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    // The head-flow grid holds one fan at a time, so fan f must be shown before its points are
    // stored; otherwise it would receive the points of the fan shown before.
    Show_Main_Fan(f);
    Store_Fan_HQ(f);
    Set_Main_Fan_Nodes(f);
  }
  Store_Assist_Fans();
  // The fills set the grid-side picture copies; the rest is as it was read.
  before->Airway_Row_Picture = net.Airway_Row_Picture;
  before->Node_Row_Picture = net.Node_Row_Picture;
  before->Intake_Row_Picture = net.Intake_Row_Picture;
  before->AFan_Row_Picture = net.AFan_Row_Picture;
  // The airway grid took the focus at the window's load, which marks the
  // airway table as edited.
  EXPECT_EQ(net.Edit_Flag_Airway, 1);
  before->Edit_Flag_Airway = 1;
  // Comparing lists of differences lets a failure name the fields that changed.
  EXPECT_EQ(network_differences(*before, net), std::vector<std::string>{});
  // With empty tables the stores would have nothing to alter and the comparison would prove
  // little.
  EXPECT_GT(net.NThermal, 0);
  EXPECT_GT(net.NAssist_Fan, 0);
}

}  // namespace
}  // namespace zorvak::testing
