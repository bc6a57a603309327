// The small Database commands: the fan diagram, the three lists that write a code into the
// current airway row with their check marks, Find on the node and airway
// pages, and Reset Database to Last Check.
#include "database/data_menu_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "analysis/dlg_graph.h"
#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/modal.h"

namespace zorvak::testing {
namespace {

// Page indexes of the database window.
constexpr int kAirwayPage = 1;
constexpr int kNodePage = 2;
constexpr int kInletPage = 3;
constexpr int kMainFanPage = 4;

// The sample network is loaded before the window opens, so the grids start out showing the values
// that the tests compare against.
class DataMenuCommands : public DatabaseTest {
 protected:
  DataMenuCommands() {
    Init_Data(the_network());
    w = &open_window();
  }
  // Gathers every checked index below items rather than asking about one entry, so comparing the
  // result with a one-element list proves both that the expected entry is checked and that the
  // others are not.
  std::vector<int> checked_items(const char* menu, int items) const {
    std::vector<int> checked;
    for (int i = 0; i < items; ++i)
      if (zorvak60().item(menu, static_cast<std::int16_t>(i))->isChecked()) checked.push_back(i);
    return checked;
  }
  // The answer is queued before the command runs, because the command asks for it while running. A
  // failed ASSERT here leaves only this helper, not the calling test.
  void find(int page, const std::string& answer) {
    w->tabData->setCurrentIndex(page);
    services.inputs.expect(answer);
    zorvak60().run_menu_command("mnuDataComFind", kNoIndex);
    // Guards the next line: back() on an empty list of prompts would be undefined.
    ASSERT_FALSE(services.inputs.prompts().empty());
    EXPECT_EQ(services.inputs.prompts().back(), "Please input nodal number.");
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }

  MDIData* w = nullptr;
};

// ---- Fan Diagram ----------------------------------------------------------------------------

TEST_F(DataMenuCommands, FanDiagramChartsTheFanOfTheMainFanPanel) {
  w->tabData->setCurrentIndex(kMainFanPage);
  std::string caption;
  // The handler is set up before the menu item is triggered, since a modal dialog holds up its
  // caller until it is closed. If the dialog is not a DlgGraph the ASSERT leaves only the lambda,
  // and the caption stays empty and fails the comparison below.
  when_modal_shown([&caption](QWidget* modal) {
    auto* chart = qobject_cast<DlgGraph*>(modal);
    ASSERT_NE(chart, nullptr);
    caption = chart->windowTitle().toStdString();
    QTest::mouseClick(chart->cmdClose, Qt::LeftButton);
  });
  zorvak60().item("mnuDataComGraph")->trigger();
  process_events();
  EXPECT_EQ(caption, "Fan Characteristic Diagram of Fan No. 1");
  EXPECT_TRUE(unhandled().empty());
}

// ---- The three lists ----------------------------------------------------------------------

TEST_F(DataMenuCommands, KindOfSupportWritesItsDigitIntoTheCurrentRowAndChecksOnlyThatItem) {
  FlexGrid& grid = *w->grdRoot;
  // Fourteen rows, counting heading row 0, make row 12 valid though the sample has only four
  // airways.
  grid.Set_Rows(14);
  grid.Set_Row(12);
  grid.Set_Col(2);
  zorvak60().item("mnuDataKind", 5)->trigger();
  // Cleared after the first pick, so the flag expected at the end cannot be left over from it.
  the_network().Edit_Flag_Airway = 0;
  grid.Set_TextMatrix(12, 1, "2.5");
  zorvak60().item("mnuDataKind", 3)->trigger();
  EXPECT_EQ(grid.TextMatrix(12, 8), "3");
  EXPECT_EQ(grid.TextMatrix(12, 1), "2.5");  // the resistance is not recomputed
  EXPECT_EQ(checked_items("mnuDataKind", 8), std::vector<int>{3});
  EXPECT_EQ(the_network().Edit_Flag_Airway, 1);
}

TEST_F(DataMenuCommands, WindingAndShapeWriteTheirLettersIntoTheCurrentRowOnly) {
  FlexGrid& grid = *w->grdRoot;
  grid.Set_Row(2);
  // Stretches the selection over rows 2 to 4. Row 3 lies inside it and must keep its letters,
  // which shows that the current row alone is written.
  grid.Set_RowSel(4);
  zorvak60().item("mnuDataWend", 2)->trigger();
  zorvak60().item("mnuDataShape", 3)->trigger();
  EXPECT_EQ(grid.TextMatrix(2, 9), "C");
  EXPECT_EQ(grid.TextMatrix(2, 11), "R");
  EXPECT_EQ(grid.TextMatrix(3, 9), "A");
  EXPECT_EQ(grid.TextMatrix(3, 11), "H");
  EXPECT_EQ(checked_items("mnuDataWend", 3), std::vector<int>{2});
  EXPECT_EQ(checked_items("mnuDataShape", 4), std::vector<int>{3});
}

// ---- Find ---------------------------------------------------------------------------------

TEST_F(DataMenuCommands, FindOnTheNodePageSelectsTheListedNodeOrTheNearestBelow) {
  struct Case {
    std::vector<const char*> listed;  // column 0 of the node grid
    const char* answer;
    std::int32_t row;
  };
  // The answer is rounded before the search: 3.5 lands on row 3, which lists 4, where cutting it
  // to 3 would give row 2. 2.5 ends on row 2 whether taken as 2 or 3, as 3 is not listed. With
  // nothing listed at or below the answer, as for 2 against 3 and 4, the first row is taken.
  const Case cases[] = {
      {{"1", "2", "4", "7"}, "4", 3},
      {{"1", "2", "4", "7"}, "5.6", 3},
      {{"1", "2", "4", "7"}, "100", 4},
      {{"1", "2", "4", "7"}, "-3", 1},
      {{"3", "4"}, "2", 1},
      {{"1", "2", "4", "7"}, "2.5", 2},
      {{"1", "2", "4", "7"}, "3.5", 3},
  };
  // Nine covers every node listed below, while the answers 100 and -3 fall outside the range.
  the_network().NNode = 9;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    FlexGrid& grid = *w->grdNode;
    grid.Set_Rows(static_cast<std::int32_t>(c.listed.size()) + 1);
    for (std::size_t r = 0; r < c.listed.size(); ++r)
      grid.Set_TextMatrix(static_cast<std::int32_t>(r) + 1, 0, c.listed[r]);
    find(kNodePage, c.answer);
    EXPECT_EQ(grid.Row(), c.row);
    EXPECT_EQ(grid.Col(), 0);
  }
}

TEST_F(DataMenuCommands, FindOnTheAirwayPageSelectsTheFirstAirwayListedUnderTheNode) {
  Network& net = the_network();
  // Node 2 lists no airway of its own: node 1 lists two.
  net.Node_NRow(1) = 2;
  // The first row of a node is 1 plus the rows listed under all lower nodes, so node 2 gives 1 + 2
  // = 3 even though it has no row itself.
  net.Node_NRow(2) = 0;
  find(kAirwayPage, "2");
  EXPECT_EQ(w->grdRoot->Row(), 3);
  EXPECT_EQ(w->grdRoot->Col(), 0);
  // Beyond the grid's rows: nothing moves.
  w->grdRoot->Set_Row(1);
  // Node 5 now starts at row 1 + 2 + 0 + 3 = 6 at the earliest, past the sample's four airways.
  net.Node_NRow(4) = 3;
  find(kAirwayPage, "5");
  EXPECT_EQ(w->grdRoot->Row(), 1);
}

TEST_F(DataMenuCommands, FindAsksOnOtherPagesAndRefusesAnAnswerThatIsNoNumber) {
  w->grdRoot->Set_Row(2);
  // The number is still asked for on this page, as find checks, but the airway grid keeps its row.
  find(kInletPage, "3");
  EXPECT_EQ(w->grdRoot->Row(), 2);
  // A cancelled prompt is refused like any answer that is not a number, so the refusal is queued
  // before the command runs.
  services.boxes.expect_text_containing("Please input numeric data.");
  w->tabData->setCurrentIndex(kNodePage);
  services.inputs.expect("");  // Cancel
  zorvak60().run_menu_command("mnuDataComFind", kNoIndex);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

// ---- Reset --------------------------------------------------------------------------------

TEST_F(DataMenuCommands, ResetAnsweredNoChangesNothingAndYesRefillsEveryPage) {
  const MessageBoxRequest question{
      "The database will be returned to one before the last Data-Check!\r"
      "However, the main fan data will not be changed.\rDo you proceed ?",
      "Reset Database",
      MsgButtons::YesNo,
      MsgIcon::None,
      MsgDefault::First,
      false,
      ""};
  Network& net = the_network();
  // These values go into the grids only, not into the network, so they survive a No and give way
  // to the network's own values after a Yes.
  w->grdRoot->Set_TextMatrix(1, 2, "77");
  w->grdNode->Set_TextMatrix(1, 1, "55");
  net.Edit_Flag_Airway = 1;
  net.Edit_Flag_Node = 1;

  services.boxes.expect(question, zorvak::answer::No);
  zorvak60().run_menu_command("mnuDataReset", kNoIndex);
  EXPECT_EQ(MDIData::instance(), w);
  EXPECT_EQ(w->grdRoot->TextMatrix(1, 2), "77");

  services.boxes.expect(question, zorvak::answer::Yes);
  zorvak60().run_menu_command("mnuDataReset", kNoIndex);
  process_events();
  // The window is looked up again after the reset instead of going on with w, which may no longer
  // be the current one.
  MDIData* fresh = MDIData::instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->grdRoot->TextMatrix(1, 2), "10.0");
  EXPECT_EQ(fresh->grdNode->TextMatrix(1, 1), "0");
  EXPECT_EQ(zorvak60().active_child(), fresh);
  EXPECT_EQ(zorvak60().Tag("mnuWindowCom"), "database");
  // The reset refills the grids but leaves the edit flags set, so the next data check still takes
  // both tables as edited.
  EXPECT_EQ(net.Edit_Flag_Airway, 1);
  EXPECT_EQ(net.Edit_Flag_Node, 1);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

}  // namespace
}  // namespace zorvak::testing
