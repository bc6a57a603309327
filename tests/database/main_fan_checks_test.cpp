// The checks of the main-fan panel copy: each field's limits with its exact
// message and the field whose text is selected, the stored revolution or
// limit put back whole, and the head-flow points formed, packed and tested.
#include "database/main_fan_checks.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalBlocker>
#include <functional>
#include <string>
#include <vector>

#include "database/data_pages.h"
#include "model/init_data.h"
#include "shell/app_state.h"
#include "tests/database/database_fixture.h"

namespace zorvak::testing {
namespace {

using FanCheck = void (*)(std::int16_t fan, std::int16_t& flag);

// The sample network (chain 1 - 2 - 3 - 4 - 5, intake node 1) with two fans
// in the panel: fan 1 sucks at 5 and blows out at 4, fan 2 sucks at 3 and
// blows out at 2; both as stored, the panel showing fan 1.
class MainFanChecks : public DatabaseTest {
 protected:
  // The setting up sits in a void method because ASSERT_EQ returns from the function it stands in,
  // which a constructor does not allow. The window must be open first, as reset() fills and reads
  // its fields.
  MainFanChecks() {
    window = &open_window();
    reset();
  }
  // Puts network and panel back to the same start. The order matters: Init_Data would overwrite
  // the two fans if it came later, and Show_All_Data must see them to load the panel. The marker
  // texts go in last, or loading would replace them.
  void reset() {
    Network& net = the_network();
    Init_Data(net);
    net.NMain_Fan = 2;
    set_fan(1, 5, 4);
    set_fan(2, 3, 2);
    Show_All_Data();  // the panel shows fan 1
    ASSERT_EQ(window->Fan_Shown, 1);
    // A text no check writes, put in without the fields' own handling.
    for (std::int16_t i = 1; i <= 5; ++i) {
      // Without the blocker, setText would signal a change and the field's handling would take
      // "typed" for user input. setText also clears the selection, so one left by an earlier case
      // cannot be mistaken for a new one.
      const QSignalBlocker quiet(window->txtData.at(i));
      window->txtData.at(i)->setText("typed");
    }
  }
  // Gives the stored values and the panel copy the same numbers, so a test that edits one side
  // knows what the other holds. The halves in 1450.5 and 12000.5 make a value put back whole
  // differ from its rounded text on screen.
  static void set_fan(std::int16_t fan, std::int16_t suction, std::int16_t discharge) {
    Network& net = the_network();
    net.MFan_Suction(fan) = net.Edit_MFan_Suction(fan) = suction;
    net.MFan_Discharge(fan) = net.Edit_MFan_Discharge(fan) = discharge;
    net.MFan_Std_Rev(fan) = net.Edit_MFan_Std_Rev(fan) = 1450.5f;
    net.MFan_Drv_Rev(fan) = net.Edit_MFan_Drv_Rev(fan) = 1200.0f;
    net.MFan_Limit_Flow(fan) = net.Edit_MFan_Limit_Flow(fan) = 12000.5f;
  }
  // The check answers through the flag alone, 0 for passed and 1 for failed. Expected messages
  // must be queued before this call, since it also tests that each of them was shown.
  std::int16_t run(FanCheck check, std::int16_t fan = 1) {
    std::int16_t flag = 0;
    check(fan, flag);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    return flag;
  }
  // The field whose whole text is selected, 0 for none.
  std::int16_t selected_field() const {
    // hasSelectedText is needed beside the comparison: in an empty field the selected text and the
    // text are both empty and would count as a match.
    for (std::int16_t i = 1; i <= 5; ++i) {
      const QLineEdit* box = window->txtData.at(i);
      if (box->hasSelectedText() && box->selectedText() == box->text()) return i;
    }
    return 0;
  }
  MDIData* window = nullptr;
};

// One edit of the network, made after a reset, and what a single check must make of it. The field
// number in selected is 0 where no text may be selected.
struct FieldCase {
  const char* name;
  std::function<void(Network&)> edit;
  FanCheck check;
  std::string message;  // empty: the value passes
  std::int16_t selected;
};

TEST_F(MainFanChecks, EachFieldKeepsItsLimitsAndNamesItsFailure) {
  // The cases sit on both sides of the limits: revolutions pass at 20 and 1500 and fail at 19 and
  // 1501, the limit flow passes at 20000 and fails at 20001 and -1. Discharge node 3 fails because
  // no airway of the chain joins it to suction node 5, while discharge 5, equal to the suction,
  // passes as a surface fan. A suction at the intake node is the one failure here that selects no
  // field.
  const std::vector<FieldCase> cases = {
      {"suction 0", [](Network& n) { n.Edit_MFan_Suction(1) = 0; }, Check_Main_Fan_Suction, "Enter the Suction Node !",
       1},
      {"suction beyond the nodes", [](Network& n) { n.Edit_MFan_Suction(1) = 6; }, Check_Main_Fan_Suction,
       "Nodal No. range =  1 -  5 in Main Fan\r'Suction Node' data is out of range.", 1},
      {"suction at a node without airways",
       [](Network& n) {
         // With NNode raised to 6, node 6 passes the range test; no airway of the chain reaches
         // it, so the existence test is the one that fails.
         n.NNode = 6;
         n.Edit_MFan_Suction(1) = 6;
       },
       Check_Main_Fan_Suction, "Node No.6 in Main Fan is not existing !", 1},
      {"suction at the intake node", [](Network& n) { n.Edit_MFan_Suction(1) = 1; }, Check_Main_Fan_Suction,
       "Node is double booked with other Inlet set !", 0},
      {"suction of the other fan in the panel", [](Network& n) { n.Edit_MFan_Suction(1) = 3; }, Check_Main_Fan_Suction,
       "Node is double booked with other Fan set !", 1},
      {"suction nodes swapped in the panel",
       [](Network& n) {
         // The stored nodes are still 5 and 3, so a check against them would find node 3 taken by
         // fan 2. Only a comparison within the panel copy lets the swap pass.
         n.Edit_MFan_Suction(1) = 3;
         n.Edit_MFan_Suction(2) = 5;
       },
       Check_Main_Fan_Suction, "", 0},
      {"discharge 0", [](Network& n) { n.Edit_MFan_Discharge(1) = 0; }, Check_Main_Fan_Discharge,
       "Enter the Discharge Node !", 2},
      {"discharge beyond the nodes", [](Network& n) { n.Edit_MFan_Discharge(1) = 6; }, Check_Main_Fan_Discharge,
       "Nodal No. range =  1 -  5 in Main Fan\r'Discharge Node' data is out of range.", 2},
      {"discharge not joined to the suction", [](Network& n) { n.Edit_MFan_Discharge(1) = 3; },
       Check_Main_Fan_Discharge, "Can't set the flow direction node.", 2},
      {"surface fan", [](Network& n) { n.Edit_MFan_Discharge(1) = 5; }, Check_Main_Fan_Discharge, "", 0},
      {"standard revolution 20", [](Network& n) { n.Edit_MFan_Std_Rev(1) = 20.0f; }, Check_Standard_Rev, "", 0},
      {"standard revolution 1500", [](Network& n) { n.Edit_MFan_Std_Rev(1) = 1500.0f; }, Check_Standard_Rev, "", 0},
      {"standard revolution 19", [](Network& n) { n.Edit_MFan_Std_Rev(1) = 19.0f; }, Check_Standard_Rev,
       "Change the Standard revolution rate !", 3},
      {"driving revolution 1501", [](Network& n) { n.Edit_MFan_Drv_Rev(1) = 1501.0f; }, Check_Driving_Rev,
       "Change the Driving revolution rate !", 4},
      {"limit flow 20000", [](Network& n) { n.Edit_MFan_Limit_Flow(1) = 20000.0f; }, Check_Fan_Limit, "", 0},
      {"limit flow 20001", [](Network& n) { n.Edit_MFan_Limit_Flow(1) = 20001.0f; }, Check_Fan_Limit,
       "'Limit Flow Rate' Column in Main Fan Flow-Limit", 5},
      {"negative limit flow", [](Network& n) { n.Edit_MFan_Limit_Flow(1) = -1.0f; }, Check_Fan_Limit,
       "'Limit Flow Rate' Column in Main Fan Flow-Limit", 5},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts afresh, because a failing check can write stored values back and select a
    // field, which would leak into the next case.
    reset();
    c.edit(the_network());
    if (!c.message.empty()) expect_messages({c.message});
    EXPECT_EQ(run(c.check), c.message.empty() ? 0 : 1);
    EXPECT_EQ(selected_field(), c.selected);
  }
}

TEST_F(MainFanChecks, AFailingRevolutionOrLimitPutsTheStoredValueBackWhole) {
  Network& net = the_network();
  net.Edit_MFan_Std_Rev(1) = 19.0f;
  net.Edit_MFan_Drv_Rev(1) = 1501.0f;
  net.Edit_MFan_Limit_Flow(1) = 20001.0f;
  // The stored driving revolution is moved off the 1200 that both copies began with, so 980.5 in
  // the panel copy can only come from the stored value.
  net.MFan_Drv_Rev(1) = 980.5f;
  expect_messages({"Standard"});
  EXPECT_EQ(run(Check_Standard_Rev), 1);
  expect_messages({"Driving"});
  EXPECT_EQ(run(Check_Driving_Rev), 1);
  expect_messages({"Limit Flow Rate"});
  EXPECT_EQ(run(Check_Fan_Limit), 1);
  EXPECT_EQ(net.Edit_MFan_Std_Rev(1), 1450.5f);
  EXPECT_EQ(net.Edit_MFan_Drv_Rev(1), 980.5f);
  EXPECT_EQ(net.Edit_MFan_Limit_Flow(1), 12000.5f);
  // The fields show whole numbers with a half rounded up: 1450.5 as 1451, 980.5 as 981, 12000.5 as
  // 12001. The copies above must keep their halves, which they would lose if these texts were read
  // back into them.
  EXPECT_EQ(window->txtData.at(3)->text().toStdString(), "1451");
  EXPECT_EQ(window->txtData.at(4)->text().toStdString(), "981");
  EXPECT_EQ(window->txtData.at(5)->text().toStdString(), "12001");
}

// The checks of a fan the panel does not show put its stored values back
// into its own copy only: the fields belong to the fan shown, and typing
// there afterwards must edit that fan.
TEST_F(MainFanChecks, AFanNotShownGetsItsValuesBackInItsCopyAndLeavesTheFieldsAlone) {
  ASSERT_EQ(window->Fan_Shown, 1);
  Network& net = the_network();
  const float std_rev_1 = net.Edit_MFan_Std_Rev(1);
  const float limit_1 = net.Edit_MFan_Limit_Flow(1);
  net.Edit_MFan_Std_Rev(2) = 19.0f;
  net.Edit_MFan_Drv_Rev(2) = 1501.0f;
  net.Edit_MFan_Limit_Flow(2) = 20001.0f;
  // For the fan shown, a discharge node of 0 selects field 2; for fan 2 the same failure must
  // select nothing.
  net.Edit_MFan_Discharge(2) = 0;
  expect_messages({"Standard"});
  EXPECT_EQ(run(Check_Standard_Rev, 2), 1);
  expect_messages({"Driving"});
  EXPECT_EQ(run(Check_Driving_Rev, 2), 1);
  expect_messages({"Limit Flow Rate"});
  EXPECT_EQ(run(Check_Fan_Limit, 2), 1);
  expect_messages({"Discharge Node"});
  EXPECT_EQ(run(Check_Main_Fan_Discharge, 2), 1);
  EXPECT_EQ(net.Edit_MFan_Std_Rev(2), 1450.5f);
  EXPECT_EQ(net.Edit_MFan_Drv_Rev(2), 1200.0f);
  EXPECT_EQ(net.Edit_MFan_Limit_Flow(2), 12000.5f);
  // The marker from reset() still standing in all five fields shows that no check wrote to the
  // panel.
  for (std::int16_t i = 1; i <= 5; ++i) EXPECT_EQ(window->txtData.at(i)->text().toStdString(), "typed") << i;
  EXPECT_EQ(selected_field(), 0);
  // Fan 1's copy is untouched by what was put back for fan 2.
  EXPECT_EQ(net.Edit_MFan_Std_Rev(1), std_rev_1);
  EXPECT_EQ(net.Edit_MFan_Limit_Flow(1), limit_1);
}

// Only the rows listed in after are compared, so an empty list leaves the texts untested. The
// point count is set to 0 before each case, so a 4 or 5 comes from that case's own check.
struct PointCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> rows;   // flow, head of rows 1..
  std::string message;                                     // empty: the points pass
  std::vector<std::pair<std::string, std::string>> after;  // the texts of rows 1.. afterwards
  std::int16_t points;                                     // Edit_MFan_NPoint afterwards
};

TEST_F(MainFanChecks, HeadFlowPointsAreFormedPackedAndTested) {
  const std::pair<std::string, std::string> blank{"", ""};
  const std::vector<std::pair<std::string, std::string>> four = {
      {"1000", "200"}, {"2000", "180"}, {"3000", "150"}, {"4000", "100"}};
  // Builds rows that end at the given row, counted from 1, with the point in it. With 5 the point
  // follows the four good ones; with 20 rows 5 to 19 are blank between them; with 2 the list is
  // cut to two rows and the second replaced.
  auto with_row = [&](std::size_t row, std::pair<std::string, std::string> point) {
    std::vector<std::pair<std::string, std::string>> rows = four;
    rows.resize(row, blank);
    rows[row - 1] = point;
    return rows;
  };
  // At least four points are needed, with flows from 0 to 20000 and heads from 0 to 500. Blank
  // rows are closed up, so the point in row 6 ends in row 4. A flow without a head is named by its
  // row when blank rows follow; in row 20 it is packed to row 5 with the head "-1" and fails the
  // range of the head instead.
  const std::vector<PointCase> cases = {
      {"three points",
       {{"1000", "200"}, {"2000", "180"}, {"3000", "150"}},
       "The data of flow and head are shortage !( Fan #1 )",
       {{"1000", "200"}, {"2000", "180"}, {"3000", "150"}, blank},
       0},
      {"points among blank rows",
       {{"1000", "200"}, {"2000", "180"}, blank, {"3000", "150"}, blank, {"4000.5", "100"}},
       "",
       {{"1000", "200"}, {"2000", "180"}, {"3000", "150"}, {"4000.5", "100"}, blank, blank},
       4},
      {"four points at the limits",
       {{"0", "500"}, {"2000", "180"}, {"3000", "150"}, {"20000", "0"}},
       "",
       {{"0", "500"}, {"2000", "180"}, {"3000", "150"}, {"20000", "0"}},
       4},
      {"a flow above its range",
       {{"1000", "200"}, {"2000", "180"}, {"3000", "150"}, {"20001", "100"}},
       "'Flow' Column in Fan H-Q",
       {},
       4},
      {"a head above its range",
       {{"1000", "200"}, {"2000", "500.5"}, {"3000", "150"}, {"4000", "100"}},
       "'Head' Column in Main Fan H-Q",
       {},
       4},
      {"a headless flow followed by blank rows",
       with_row(5, {"3000", ""}),
       "'Head' Column has not inputed.\rPlease input 'Head' Column in Main Fan H-Q No.1, row 5.",
       {},
       5},
      {"a headless flow in the last row",
       with_row(20, {"3000", ""}),
       "'Head' Column in Main Fan H-Q",
       {{"1000", "200"}, {"2000", "180"}, {"3000", "150"}, {"4000", "100"}, {"3000", "-1"}, blank},
       5},
      {"a flowless head followed by blank rows",
       with_row(5, {"", "90"}),
       "'Flow' Column has not inputed.\rPlease input 'Flow' Column in Fan H-Q No.1, row 5.",
       {},
       5},
      {"a text that is no number", with_row(2, {"2000", "1x0"}), "Please input numeric data.", {}, 0},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    Network& net = the_network();
    net.Edit_MFan_NPoint(1) = 0;
    // All 20 rows are written, blank beyond the case's own, so no point of the case before is
    // left. The rows count from 1 and the vector from 0, hence i - 1.
    for (std::int16_t i = 1; i <= 20; ++i) {
      const bool given = static_cast<std::size_t>(i) <= c.rows.size();
      net.Edit_MFan_Q_Text(1, i) = given ? c.rows[i - 1].first : "";
      net.Edit_MFan_H_Text(1, i) = given ? c.rows[i - 1].second : "";
    }
    if (!c.message.empty()) expect_messages({c.message});
    EXPECT_EQ(run(Check_Fan_HQ), c.message.empty() ? 0 : 1);
    EXPECT_EQ(net.Edit_MFan_NPoint(1), c.points);
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      const auto row = static_cast<std::int16_t>(i + 1);
      EXPECT_EQ(net.Edit_MFan_Q_Text(1, row), c.after[i].first) << "row " << row;
      EXPECT_EQ(net.Edit_MFan_H_Text(1, row), c.after[i].second) << "row " << row;
    }
    // The points have no text field of their own in the panel, so even a failing case must leave
    // the selection alone.
    EXPECT_EQ(selected_field(), 0);
  }
}

}  // namespace
}  // namespace zorvak::testing
