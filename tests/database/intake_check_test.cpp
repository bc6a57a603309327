// The intake check: the rows that hold anything packed to the top with their
// own nodes, pictures and comments, NIntake, and the tests of every intake's
// set node, each wrong intake reported by all its messages.
#include "database/intake_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "tests/database/database_fixture.h"

namespace zorvak::testing {
namespace {

// The seven-node chain and an empty intake table.
class IntakeCheck : public DatabaseTest {
 protected:
  // The window is opened before the table is blanked, so rows that opening put into the grid do
  // not count as intakes. Column 1 holds the set node and column 3 the comment; a row's pictures
  // are kept in the network, not in the grid, and need their own clearing.
  IntakeCheck() {
    Network& net = the_network();
    seven_node_chain(net);
    grid = open_window().grdInlet;
    for (std::int32_t r = 1; r <= 15; ++r)
      for (std::int32_t c = 1; c <= 3; ++c) grid->Set_TextMatrix(r, c, "");
    for (Index r = 1; r <= 15; ++r)
      for (Index i = 1; i <= 3; ++i) net.Intake_Row_Picture(r, i).clear();
  }
  std::vector<std::string> column(std::int32_t col, std::int32_t last) const {
    std::vector<std::string> texts;
    for (std::int32_t r = 1; r <= last; ++r) texts.push_back(grid->TextMatrix(r, col));
    return texts;
  }
  std::int16_t check() { return run_check(Check_Intake); }
  FlexGrid* grid = nullptr;
};

// Row 4 moves up to row 3, the first blank one. Its comment and its second picture must travel
// with the node and leave row 4 empty, or the picture would belong to no intake.
TEST_F(IntakeCheck, RowsAfterAGapArePackedToTheTop) {
  Network& net = the_network();
  grid->Set_TextMatrix(1, 1, "2");
  grid->Set_TextMatrix(2, 1, "3");
  grid->Set_TextMatrix(4, 1, "4");
  grid->Set_TextMatrix(4, 3, "a comment longer than twelve");
  net.Intake_Row_Picture(4, 2) = "/data/shaft.bmp";
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(net.NIntake, 3);
  EXPECT_EQ(column(1, 4), (std::vector<std::string>{"2", "3", "4", ""}));
  EXPECT_EQ(column(3, 4), (std::vector<std::string>{"", "", "a comment longer than twelve", ""}));
  EXPECT_EQ(net.Intake_Row_Picture(3, 2), "/data/shaft.bmp");
  EXPECT_EQ(net.Intake_Row_Picture(4, 2), "");
}

// The rows stay where they are; a set node typed with decimals shows as the
// node taken, which is what the intake stores.
TEST_F(IntakeCheck, RowsWithoutAGapStayInPlaceShowingTheNodesTaken) {
  // Decimals are rounded, not cut: 3.6 becomes 4, where cutting would give 3.
  grid->Set_TextMatrix(1, 1, "3.6");  // node 4
  grid->Set_TextMatrix(2, 1, "2");
  grid->Set_TextMatrix(2, 3, "west shaft");
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(the_network().NIntake, 2);
  EXPECT_EQ(grid->TextMatrix(1, 1), "4");
  EXPECT_EQ(grid->TextMatrix(2, 1), "2");
  EXPECT_EQ(grid->TextMatrix(2, 3), "west shaft");
}

TEST_F(IntakeCheck, AnEmptyTableHasNoIntake) {
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(the_network().NIntake, 0);
}

// One filled cell makes a row count, so the comment alone brings NIntake to 2. Its blank node is
// read as 0, which fails the range test and the existence test before the row's own summary
// message. NIntake is set although the check returns 1.
TEST_F(IntakeCheck, ACommentOnlyRowIsAnIntakeWithoutANode) {
  grid->Set_TextMatrix(1, 1, "7");
  grid->Set_TextMatrix(2, 3, "west shaft");
  expect_messages({"Intake Set Node in Intakes Folder\r\r The value should be from  1  to   7 .",
                   "Node No.0 in Intake Data is not existing !", "Input data on 2 in Intake Data is Wrong!\r"});
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(the_network().NIntake, 2);
}

// Rows 1 and 2 both come to node 4, so each reports the other. The check goes on after a wrong
// row, and its result stays 1 however many rows fail.
TEST_F(IntakeCheck, DoubleBookingsAreReportedForEachIntake) {
  grid->Set_TextMatrix(1, 1, "3.6");  // node 4
  grid->Set_TextMatrix(2, 1, "4");
  grid->Set_TextMatrix(3, 1, "5");  // the main fan's suction node
  expect_messages({"double booked with other Inlet set", "Input data on 1 in Intake Data",
                   "double booked with other Inlet set", "Input data on 2 in Intake Data",
                   "double booked with other Fan set", "Input data on 3 in Intake Data"});
  EXPECT_EQ(check(), 1);
}

// The booking test reads the suction node in the panel copy, not the stored one: node 5 is free as
// soon as the panel says 6, and node 6 is taken.
TEST_F(IntakeCheck, AFanMovedInThePanelGivesUpItsOldNode) {
  Network& net = the_network();
  net.Edit_MFan_Suction(1) = 6;  // moved from node 5 in the same edit
  grid->Set_TextMatrix(1, 1, "5");
  EXPECT_EQ(check(), 0);
  grid->Set_TextMatrix(1, 1, "6");
  expect_messages({"double booked with other Fan set", "Input data on 1 in Intake Data"});
  EXPECT_EQ(check(), 1);
}

TEST_F(IntakeCheck, ANodeBeyondTheNodeNumbersIsReportedByItsRangeOnly) {
  grid->Set_TextMatrix(1, 1, "600");
  grid->Set_TextMatrix(2, 1, "-3");
  grid->Set_TextMatrix(3, 1, "40000");  // beyond a 16-bit field
  grid->Set_TextMatrix(4, 1, "65538");  // node 2 once cut to 16 bits
  // Row 5 must stay without a message. Were 65538 cut to 16 bits before the range test, it would
  // become 65538 - 65536 = 2, pass, and be double booked with this row.
  grid->Set_TextMatrix(5, 1, "2");
  expect_messages({"The value should be from  1  to   7 .", "Input data on 1 in Intake Data",
                   "The value should be from  1  to   7 .", "Input data on 2 in Intake Data",
                   "The value should be from  1  to   7 .", "Input data on 3 in Intake Data",
                   "The value should be from  1  to   7 .", "Input data on 4 in Intake Data"});
  EXPECT_EQ(check(), 1);
}

// Rows 2 and 4 move to rows 1 and 2, and the message names the row after packing. The text itself
// is moved: 40000 is above 32767 and would not survive a trip through a 16-bit number.
TEST_F(IntakeCheck, PackingKeepsANodeBeyondA16BitFieldAsTyped) {
  grid->Set_TextMatrix(2, 1, "40000");
  grid->Set_TextMatrix(4, 1, "2");
  expect_messages({"The value should be from  1  to   7 .", "Input data on 1 in Intake Data"});
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(column(1, 3), (std::vector<std::string>{"40000", "2", ""}));
}

TEST_F(IntakeCheck, ANodeThatIsNoNumberEndsTheCheckBeforeAnythingIsPacked) {
  Network& net = the_network();
  // A count that differs from the three filled rows, so that an NIntake written before the failure
  // would show.
  net.NIntake = 1;
  grid->Set_TextMatrix(1, 1, "2");
  grid->Set_TextMatrix(3, 1, "two");
  grid->Set_TextMatrix(4, 1, "3");
  expect_messages({"Please input numeric data."});
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(net.NIntake, 1);
  EXPECT_EQ(column(1, 4), (std::vector<std::string>{"2", "", "two", "3"}));
}

}  // namespace
}  // namespace zorvak::testing
