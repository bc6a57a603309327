// Database > Calculate on the airway table: the value each command writes
// and its pattern, the numerical check before the resistance and friction
// calculations (defaults, signs, values it leaves alone, rows added since the
// last data check), which rows a selection covers, where a failure stops,
// and the labels' node numbers.
#include "database/airway_calculation.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"

namespace zorvak::testing {
namespace {

using Cells = std::map<std::int32_t, std::string>;

// The standard airway of a new network, column by column.
const Cells kStandardRow = {{1, "1.43"}, {2, "10.0"},      {3, "11.8"}, {4, "100"}, {8, "1"},
                            {9, "A"},    {10, "0.001213"}, {11, "H"},   {12, "2.8"}};

// Five airway rows 1 -> 2 ... 5 -> 6 holding the standard airway; node 2
// lies 300 m east and 400 m north of node 1, the others at node 1's place.
class AirwayCalculation : public DatabaseTest {
 protected:
  AirwayCalculation() {
    Network& net = the_network();
    Init_Data(net);
    for (std::int16_t n = 1; n <= 6; ++n) net.Node_EW(n) = 0;
    net.Node_EW(2) = 300;
    net.Node_SN(2) = 400;
    w = &open_window();
    grid = w->grdRoot;
    grid->Set_Rows(6);
    for (std::int32_t r = 1; r <= 5; ++r) {
      grid->Set_TextMatrix(r, 0, std::to_string(r) + " -> " + std::to_string(r + 1));
      set_row(r, kStandardRow);
    }
    select(1, 1);
    net.Edit_Flag_Airway = 0;
  }
  // Typed texts: a value an earlier command kept with a cell goes.
  void set_row(std::int32_t row, const Cells& cells) {
    for (const auto& [col, text] : cells) {
      grid->Set_TextMatrix(row, col, "");
      grid->Set_TextMatrix(row, col, text);
    }
  }
  // Current row `row`, the selection's other end `other`.
  void select(std::int32_t row, std::int32_t other) {
    grid->Set_Row(row);
    grid->Set_Col(1);
    grid->Set_RowSel(other);
  }
  std::vector<std::string> column(std::int32_t col) const {
    std::vector<std::string> texts;
    for (std::int32_t r = 1; r < grid->Rows(); ++r) texts.push_back(grid->TextMatrix(r, col));
    return texts;
  }
  // Runs command Index through the menu, as the user does.
  void calculate(std::int16_t Index) {
    zorvak60().run_menu_command("mnuDataCalc", Index);
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }

  MDIData* w = nullptr;
  FlexGrid* grid = nullptr;
};

// ---- What each command writes ------------------------------------------------------------

TEST_F(AirwayCalculation, EachCommandWritesItsValueThroughItsPattern) {
  struct Case {
    const char* what;
    std::int16_t index;
    Cells given;     // row 1 beside the standard airway
    Cells expected;  // cells of row 1 afterwards
  };
  const Case cases[] = {
      {"resistance", 0, {{1, ""}}, {{1, "1.43"}}},
      {"friction factor", 3, {{1, "1.43"}, {3, "11.8"}, {10, ""}}, {{10, "0.001212"}}},
      {"perimeter H", 2, {{11, "H"}}, {{3, "11.8"}}},
      {"perimeter C", 2, {{11, "C"}}, {{3, "11.2"}}},
      {"perimeter S", 2, {{11, "s"}}, {{3, "12.6"}, {11, "s"}}},
      {"perimeter R", 2, {{11, "R"}}, {{3, "13.0"}}},
      {"perimeter of shape X", 2, {{11, "X"}}, {{3, "11.8"}, {11, "H"}}},
      {"height H", 5, {{11, "H"}}, {{12, "2.8"}}},
      {"height C", 5, {{11, "C"}}, {{12, "3.6"}}},
      {"height S", 5, {{11, "S"}}, {{12, "3.2"}}},
      {"height R", 5, {{11, "R"}}, {{12, "2.5"}}},
      {"height of a blank shape", 5, {{11, ""}}, {{12, "2.8"}, {11, "H"}}},
      {"standard friction", 4, {{8, "3"}, {9, "c"}}, {{10, "0.001000"}, {8, "3"}, {9, "c"}}},
      {"standard friction of kind 9, winding D", 4, {{8, "9"}, {9, "D"}}, {{8, "1"}, {9, "A"}, {10, "0.002100"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_row(1, kStandardRow);
    set_row(1, c.given);
    calculate(c.index);
    for (const auto& [col, text] : c.expected) EXPECT_EQ(grid->TextMatrix(1, col), text) << "column " << col;
  }
}

TEST_F(AirwayCalculation, LengthIsTheDistanceCutToATenthAndAtLeastOneMetre) {
  select(1, 3);  // 1 -> 2 and 2 -> 3 are 500 m long, 3 -> 4 joins nodes at one place
  calculate(1);
  EXPECT_EQ(column(4), (std::vector<std::string>{"500.0", "500.0", "1.0", "100", "100"}));
}

TEST_F(AirwayCalculation, AWrongLabelEndsTheLengthCommandQuietly) {
  grid->Set_TextMatrix(2, 0, "3 -> 3");
  select(1, 3);
  grid->Set_TextMatrix(3, 4, "7");
  calculate(1);
  EXPECT_EQ(column(4), (std::vector<std::string>{"500.0", "100", "7", "100", "100"}));
}

TEST_F(AirwayCalculation, AnAreaOfZeroOrLessIsTakenAsTenForPerimeterAndHeight) {
  for (std::int16_t index : {2, 5}) {
    set_row(1, {{2, "-4"}, {11, "S"}});
    services.boxes.expect_text_containing("Area(>0) has not inputed.\rPlease input Area(>0) in Airway Folder.");
    calculate(index);
    EXPECT_EQ(grid->TextMatrix(1, 2), "-4");  // the area keeps its value
  }
  EXPECT_EQ(grid->TextMatrix(1, 3), "12.6");
  EXPECT_EQ(grid->TextMatrix(1, 12), "3.2");
}

TEST_F(AirwayCalculation, MarksTheAirwayTableEditedEvenWhenNothingIsWritten) {
  grid->Set_Row(0);  // the heading row is current
  calculate(0);
  EXPECT_EQ(the_network().Edit_Flag_Airway, 1);
  EXPECT_EQ(column(1), std::vector<std::string>(5, "1.43"));
}

TEST_F(AirwayCalculation, TheValueTypedIntoAnOpenBoxIsUsed) {
  grid->SetFocus();
  grid->Set_Row(1);
  grid->Set_Col(2);
  process_events();
  QTest::keyClick(grid, Qt::Key_4);
  ASSERT_TRUE(w->txtEdit[0]->isVisible());
  calculate(2);
  EXPECT_EQ(grid->TextMatrix(1, 2), "4");
  EXPECT_EQ(grid->TextMatrix(1, 3), "7.5");  // 3.74 x 2
}

// ---- The numerical check before resistance and friction factor ----------------------------

TEST_F(AirwayCalculation, TheCheckWritesDefaultsForMissingValuesAndStops) {
  struct Case {
    const char* what;
    std::int16_t index;
    Cells given;
    const char* message;
    Cells expected;
  };
  const Case cases[] = {
      {"blank friction factor", 0, {{10, ""}}, "Friction Factor = 0)  has not inputed.", {{10, "0.001213"}, {1, "9"}}},
      {"zero friction factor", 0, {{10, "0"}}, "Friction Factor = 0)  has not inputed.", {{10, "0.001213"}}},
      {"blank area", 0, {{2, ""}}, "Airway Area(>0) has not inputed.", {{2, "10.0"}, {1, "9"}}},
      {"zero resistance", 3, {{1, "0"}}, "Resistance = 0 has not inputed.", {{1, "1.00"}, {10, "9"}}},
      {"zero length, nodes at one place",
       0,
       {{0, "3 -> 4"}, {4, ""}},
       "Airway Length(>0) has not inputed.",
       {{4, "100.0"}}},
      {"text that is no number", 0, {{3, "abc"}}, "Please input numeric data.", {{3, "abc"}, {1, "9"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_row(1, kStandardRow);
    set_row(1, {{0, "1 -> 2"}, {1, "9"}});
    if (c.index == 3) set_row(1, {{10, "9"}});
    set_row(1, c.given);
    services.boxes.expect_text_containing(c.message);
    calculate(c.index);
    for (const auto& [col, text] : c.expected) EXPECT_EQ(grid->TextMatrix(1, col), text) << "column " << col;
  }
}

TEST_F(AirwayCalculation, RunningAgainAfterTheDefaultUsesTheStandardFrictionFactor) {
  set_row(1, {{1, ""}, {10, ""}});
  services.boxes.expect_text_containing("Friction Factor = 0) ");
  calculate(0);
  calculate(0);
  EXPECT_EQ(grid->TextMatrix(1, 1), "1.43");
}

TEST_F(AirwayCalculation, TheCheckComputesAMissingPerimeterOrLengthWithoutAMessage) {
  set_row(1, {{1, ""}, {3, "0"}, {4, ""}, {11, "C"}});
  calculate(0);
  EXPECT_EQ(grid->TextMatrix(1, 3), "11.2");
  EXPECT_EQ(grid->TextMatrix(1, 4), "500.0");
  // 1000 x 0.001213 x 500 x 11.207 / 1000, from the perimeter unrounded
  EXPECT_EQ(grid->TextMatrix(1, 1), "6.8");
}

TEST_F(AirwayCalculation, TheCheckLeavesGoodValuesAsTheyAreAndTurnsNegativeOnesPositive) {
  // An area below 0.05 is no zero: 1000 x 0.0001 x 0.3 x 0.64 / 0.04^3.
  set_row(1, {{2, "0.04"}, {3, "0.64"}, {4, "0.3"}, {10, "0.0001"}});
  calculate(0);
  EXPECT_EQ(grid->TextMatrix(1, 2), "0.04");
  EXPECT_EQ(grid->TextMatrix(1, 1), "300.0");
  // A friction factor of more decimals than the cell's pattern is used whole.
  set_row(1, kStandardRow);
  set_row(1, {{2, "-10"}, {3, "11.84"}, {10, "0.0012134"}});
  calculate(0);
  EXPECT_EQ(grid->TextMatrix(1, 2), "10.0");
  EXPECT_EQ(grid->TextMatrix(1, 3), "11.84");
  EXPECT_EQ(grid->TextMatrix(1, 10), "0.0012134");
  EXPECT_EQ(grid->TextMatrix(1, 1), "1.44");  // 1.4367; rounded cells would give 1.43
}

TEST_F(AirwayCalculation, TheCheckLooksAtRowsAddedSinceTheLastDataCheck) {
  // The row flags belong to the last data check and mark no row now.
  for (std::int16_t r = 0; r <= 5; ++r) the_network().Airway_Row_Flag(r) = 0;
  set_row(1, {{10, ""}});
  services.boxes.expect_text_containing("Friction Factor = 0) ");
  calculate(0);
  EXPECT_EQ(grid->TextMatrix(1, 10), "0.001213");
}

TEST_F(AirwayCalculation, ARowWithoutNodesIsNotCheckedAndItsBlankCellsEndTheCommand) {
  set_row(1, {{0, ""}, {1, "9"}, {10, ""}});
  services.boxes.expect_text_containing("Error occured on Calcurate menu.");
  calculate(0);
  EXPECT_EQ(grid->TextMatrix(1, 10), "");
  EXPECT_EQ(grid->TextMatrix(1, 1), "9");
}

// ---- Which rows ---------------------------------------------------------------------------

TEST_F(AirwayCalculation, ASelectionCoversTheSameRowsInEitherDirection) {
  for (auto [row, other] : {std::pair{2, 4}, std::pair{4, 2}}) {
    SCOPED_TRACE(std::to_string(row) + " to " + std::to_string(other));
    for (std::int32_t r = 1; r <= 5; ++r) set_row(r, {{3, ""}});
    select(row, other);
    calculate(2);
    EXPECT_EQ(column(3), (std::vector<std::string>{"", "11.8", "11.8", "11.8", ""}));
  }
}

TEST_F(AirwayCalculation, AFailureInTheThirdRowLeavesTheRowsBeforeItWrittenAndTheRestUntouched) {
  for (std::int32_t r = 1; r <= 5; ++r) set_row(r, {{1, "9"}});
  set_row(3, {{10, ""}});
  select(1, 5);
  services.boxes.expect_text_containing("Friction Factor = 0) ");
  calculate(0);
  EXPECT_EQ(column(1), (std::vector<std::string>{"1.43", "1.43", "9", "9", "9"}));
}

TEST_F(AirwayCalculation, AllAirwaysIgnoresTheSelection) {
  the_network().Opt_Calc_Range = -1;
  for (std::int32_t r = 1; r <= 5; ++r) set_row(r, {{12, ""}});
  select(3, 3);
  calculate(5);
  EXPECT_EQ(column(12), std::vector<std::string>(5, "2.8"));
}

// ---- Node numbers of a label --------------------------------------------------------------

TEST(AirwayLabel, TheFirstTwoDigitRunsAreTheNodes) {
  struct Case {
    const char* label;
    std::int16_t node1, node2, error;
  };
  const Case cases[] = {
      {"  1 ->   2", 1, 2, 0}, {"12 -> 34", 12, 34, 0},
      {"7-8-9", 7, 8, 0},      {"5 -> 5", 5, 5, 1},
      {"0 -> 3", 0, 3, 1},     {"12", 0, 0, 1},
      {"", 0, 0, 1},           {"abc -> de", 0, 0, 1},
      {"99999 -> 1", 0, 0, 1}, {"550 -> 00549", 550, 549, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::int16_t node1 = -1, node2 = -1, error = -1;
    parse_airway_label(c.label, node1, node2, error);
    EXPECT_EQ(node1, c.node1);
    EXPECT_EQ(node2, c.node2);
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace zorvak::testing
