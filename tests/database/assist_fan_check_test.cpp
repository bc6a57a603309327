// The assist-fan check: rows read with their presence marks, the delete
// question for a row that holds too little, the packing that keeps each
// row's pictures, NAssist_Fan, and the tests of each assist fan against the
// network with their exact messages.
#include "database/assist_fan_check.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "database/data_pages.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "tests/database/database_fixture.h"

namespace zorvak::testing {
namespace {

using Row = std::vector<std::string>;  // columns 1..4 (suction, discharge, head, flow)

// The seven-node chain and an empty assist-fan table.
class AssistFanCheck : public DatabaseTest {
 protected:
  // The chain is loaded before any row is typed, since the check tests fan nodes against it; the
  // table then starts blank.
  AssistFanCheck() {
    seven_node_chain(the_network());
    grid = open_window().grdAFan;
    clear();
  }
  // Also run between the cases of one test. It blanks the six columns and three picture slots of
  // rows 1 to 20, so nothing typed for one case can raise a message in the next.
  void clear() {
    Network& net = the_network();
    net.NAssist_Fan = 0;
    for (std::int16_t r = 1; r <= 20; ++r) {
      for (std::int32_t c = 1; c <= 6; ++c) grid->Set_TextMatrix(r, c, "");
      for (Index i = 1; i <= 3; ++i) net.AFan_Row_Picture(r, i).clear();
    }
  }
  // Writes the cells from column 1 on. Columns past the end of the list, such as the picture and
  // remark in 5 and 6, keep what they held.
  void set_row(std::int32_t r, const Row& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) grid->Set_TextMatrix(r, static_cast<std::int32_t>(c + 1), cells[c]);
  }
  Row row(std::int32_t r) const {
    Row cells;
    for (std::int32_t c = 1; c <= 4; ++c) cells.push_back(grid->TextMatrix(r, c));
    return cells;
  }
  std::int16_t check() { return run_check(Check_Assist_Fan); }
  // Points at the window's own grid; the fixture does not delete it.
  FlexGrid* grid = nullptr;
};

// One table as typed and the outcome of checking it; the rows go into the grid from row 1 without
// gaps.
struct AssistCase {
  const char* name;
  std::vector<Row> rows;
  std::string message;  // empty: the table passes
  std::int16_t fans;    // NAssist_Fan afterwards
};

TEST_F(AssistFanCheck, EachRowAndFanIsTestedWithItsMessage) {
  // The fan count shows how far the check came. A missing node, a zero flow or a text that is no
  // number stops it with the count still 0, while a row refused by the later tests has been
  // counted as 1. Flow 0 counts as not typed, but 0.5 is a flow out of range.
  const std::vector<AssistCase> cases = {
      {"flows 1 and 10000, heads 0 and 700", {{"2", "3", "0", "1"}, {"4", "5", "700", "10000"}}, "", 2},
      {"flow 0",
       {{"2", "3", "10", "0"}},
       "Air Flow(>0) has not inputed.\rPlease input Air Flow(>0) in Assist Fan, row 1.",
       0},
      {"no suction node", {{"", "3", "10", "100"}}, "Suction Node has not inputed.", 0},
      {"no discharge node", {{"2", "0", "10", "100"}}, "Discharge Node has not inputed.", 0},
      {"a text that is no number", {{"2", "3", "1o", "100"}}, "Please input numeric data.", 0},
      {"suction beyond the nodes", {{"8", "3", "10", "100"}}, "Nodal No. range =  1 -  7 in Assist Fan, row 1\r", 1},
      {"discharge beyond the nodes", {{"2", "9", "10", "100"}}, "Nodal No. range =  1 -  7 in Assist. Fan, row 1\r", 1},
      {"equal nodes", {{"3", "3", "10", "100"}}, "The airway No. can't define!", 1},
      {"nodes not joined", {{"2", "4", "10", "100"}}, " in Assist. Fan", 1},
      {"head 700.5", {{"2", "3", "700.5", "100"}}, "'Head' Column in Assist. Fan", 1},
      {"no head",
       {{"2", "3", "", "100"}},
       "'Head' Column has not inputed.\rPlease input 'Head' Column in Assist. Fan, row 1.",
       1},
      {"flow 0.5", {{"2", "3", "10", "0.5"}}, "'Flow' Column in Assist. Fan", 1},
      {"flow 10000.5", {{"2", "3", "10", "10000.5"}}, "'Flow' Column in Assist. Fan", 1},
  };
  for (const AssistCase& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    for (std::size_t r = 0; r < c.rows.size(); ++r) set_row(static_cast<std::int32_t>(r + 1), c.rows[r]);
    if (!c.message.empty()) expect_messages({c.message});
    // The check returns 0 when the table passes and 1 when it stops.
    EXPECT_EQ(check(), c.message.empty() ? 0 : 1);
    EXPECT_EQ(the_network().NAssist_Fan, c.fans);
  }
}

// Row 2 is left blank, so the fan of row 3 must move up with its picture cell, its sixth column
// and its picture slots.
TEST_F(AssistFanCheck, RowsAfterAGapArePackedWithTheirOwnPictures) {
  Network& net = the_network();
  set_row(1, {"2", "3", "10", "100"});
  set_row(3, {"5", "6", "20.25", "300"});
  grid->Set_TextMatrix(3, 5, "/data/fan3.bmp");
  grid->Set_TextMatrix(3, 6, "east booster");
  // Slot 2 is filled without slot 1, and row 3 below has slots 1 and 3 without 2, so a move that
  // closed up the slots would show.
  net.AFan_Row_Picture(1, 2) = "/data/fan1b.bmp";
  net.AFan_Row_Picture(3, 1) = "/data/fan3.bmp";
  net.AFan_Row_Picture(3, 3) = "/data/fan3c.bmp";
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(net.NAssist_Fan, 2);
  // Packing rewrites even the row that stays in place: 10 becomes 10.0, and in the moved row 20.25
  // becomes 20.3.
  EXPECT_EQ(row(1), (Row{"2", "3", "10.0", "100.0"}));
  EXPECT_EQ(row(2), (Row{"5", "6", "20.3", "300.0"}));
  EXPECT_EQ(row(3), (Row{"", "", "", ""}));
  EXPECT_EQ(grid->TextMatrix(2, 5), "/data/fan3.bmp");
  EXPECT_EQ(grid->TextMatrix(2, 6), "east booster");
  EXPECT_EQ(grid->TextMatrix(3, 6), "");
  EXPECT_EQ(net.AFan_Row_Picture(1, 2), "/data/fan1b.bmp");
  EXPECT_EQ(net.AFan_Row_Picture(2, 1), "/data/fan3.bmp");
  EXPECT_EQ(net.AFan_Row_Picture(2, 3), "/data/fan3c.bmp");
  // The vacated row must give up its pictures, or they would belong to two rows at once.
  EXPECT_EQ(net.AFan_Row_Picture(3, 1), "");
  EXPECT_EQ(net.AFan_Row_Picture(3, 3), "");
}

TEST_F(AssistFanCheck, RowsWithoutAGapStayAsTypedAndTheEditorIsHidden) {
  set_row(1, {"2", "3", "10", "100"});
  QLineEdit* editor = MDIData::loaded().txtEdit.at(4);
  editor->show();
  EXPECT_EQ(check(), 0);
  // Without a gap the cells are not rewritten, so 10 does not become 10.0.
  EXPECT_EQ(row(1), (Row{"2", "3", "10", "100"}));
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(AssistFanCheck, ANegativeHeadOrFlowIsTakenAsPositiveInTheTable) {
  set_row(1, {"2", "3", "-50", "100"});
  set_row(2, {"4", "5", "20", "-300"});
  EXPECT_EQ(check(), 0);
  // No gap here, yet the whole row is written anew once a sign is turned: the flow typed as 100
  // also reads 100.0.
  EXPECT_EQ(row(1), (Row{"2", "3", "50.0", "100.0"}));
  EXPECT_EQ(row(2), (Row{"4", "5", "20.0", "300.0"}));
}

// The store reads what the check accepted: a node typed "3.6", checked as
// node 4, is stored as 4; a head or flow is stored, and shown, as the data
// file keeps it, with one decimal.
TEST_F(AssistFanCheck, TheStoreReadsTheValuesChecked) {
  Network& net = the_network();
  set_row(1, {"3.6", "5", "-12.25", "100"});
  // Row 2 stays blank, so this fan is packed into row 2 and stored as fan 2.
  set_row(3, {"5", "6", "20.25", "300.125"});
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(row(1), (Row{"4", "5", "12.3", "100.0"}));
  EXPECT_EQ(row(2), (Row{"5", "6", "20.3", "300.1"}));
  Store_Assist_Fans();
  EXPECT_EQ(net.AFan_Suction(1), 4);
  // Compared exactly: the stored head is the shown 12.3, not the typed 12.25 with its sign
  // dropped.
  EXPECT_EQ(net.AFan_Head(1), 12.3f);
  EXPECT_EQ(net.AFan_Head(2), 20.3f);
  EXPECT_EQ(net.AFan_Flow(2), 300.1f);
}

TEST_F(AssistFanCheck, ARowHoldingTooLittleIsDroppedOnOkAndStopsTheCheckOnCancel) {
  set_row(1, {"2", "3", "10", "100"});
  // A head alone, without nodes or flow, is too little for a fan, so the check asks before
  // dropping the row.
  set_row(3, {"", "", "40", ""});
  services.boxes.expect_text_containing("Delete line #3 in Assist Fan Folder!", answer::Ok);
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(the_network().NAssist_Fan, 1);
  EXPECT_EQ(row(3), (Row{"", "", "", ""}));

  // The Ok above blanked this row, so it is typed again for the Cancel.
  set_row(3, {"", "", "40", ""});
  services.boxes.expect_text_containing("Delete line #3 in Assist Fan Folder!", answer::Cancel);
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(row(3), (Row{"", "", "40", ""}));
}

}  // namespace
}  // namespace zorvak::testing
