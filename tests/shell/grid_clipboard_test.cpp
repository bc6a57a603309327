// Copy, cut and paste of grid cells through the system clipboard, on a real
// grid: the exact text copied, line ends of other programs, rows added by a
// paste, text wider than the grid, and texts longer than 32767 characters.
#include "shell/grid_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

// Each test gets a new grid on a window that stays hidden unless the test shows it. The window is
// the grid's parent and deletes it, so the bare pointer needs no cleanup.
class GridClipboardTest : public ::testing::Test {
 protected:
  GridClipboardTest() {
    window.resize(500, 300);
    grid = new FlexGrid(&window);
    grid->setGeometry(10, 10, 480, 280);
    // The clipboard belongs to the whole application, so text from an earlier test would otherwise
    // still be there.
    QGuiApplication::clipboard()->clear();
  }

  // A grid of `rows` rows with one fixed row and column, cell (r, c) "r.c".
  void fill(std::int32_t rows, std::int32_t cols) {
    grid->Set_Rows(rows);
    grid->Set_Cols(cols);
    for (std::int32_t r = 0; r < rows; ++r)
      for (std::int32_t c = 0; c < cols; ++c) grid->Set_TextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
  }

  // Sets the current cell first and the opposite corner after it. The corner may lie above or to
  // the left, as in (3, 3) to (2, 1).
  void select(std::int32_t row, std::int32_t col, std::int32_t row_sel, std::int32_t col_sel) {
    grid->Set_Row(row);
    grid->Set_Col(col);
    grid->Set_RowSel(row_sel);
    grid->Set_ColSel(col_sel);
  }

  static void put(const std::string& bytes) { QGuiApplication::clipboard()->setText(to_qstring(bytes)); }
  static std::string clipboard() { return from_qstring(QGuiApplication::clipboard()->text()); }

  // Includes the fixed column and the cells beside a block, so a comparison also shows that the
  // neighbours were left alone.
  std::vector<std::string> row_texts(std::int32_t row) {
    std::vector<std::string> texts;
    for (std::int32_t c = 0; c < grid->Cols(); ++c) texts.push_back(grid->TextMatrix(row, c));
    return texts;
  }

  QWidget window;
  FlexGrid* grid;
};

// The last row gets its carriage return too, so two rows of three cells hold four tabs and two
// returns.
TEST_F(GridClipboardTest, CopyPutsTheBlockWithATabBetweenCellsAndACarriageReturnAfterEveryRow) {
  fill(8, 6);
  select(2, 1, 3, 3);
  Copy_Grid_Cells(*grid);
  EXPECT_EQ(clipboard(), "2.1\t2.2\t2.3\r3.1\t3.2\t3.3\r");
}

TEST_F(GridClipboardTest, ABlockSelectedBackwardsCopiesTheSame) {
  fill(8, 6);
  select(3, 3, 2, 1);
  Copy_Grid_Cells(*grid);
  EXPECT_EQ(clipboard(), "2.1\t2.2\t2.3\r3.1\t3.2\t3.3\r");
}

TEST_F(GridClipboardTest, CopyGivesBackEverySizeAndTheViewAndRepaintsAgain) {
  fill(60, 12);
  // Neighbouring rows differ, 315, 330, 345, 300 and so on, so a height given back to the wrong
  // row is noticed.
  for (std::int32_t r = 1; r < 60; ++r) grid->Set_RowHeight(r, 300 + 15 * (r % 4));
  grid->Set_ColWidth(4, 1500);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  select(25, 4, 26, 5);
  // Sets the view apart from the selection: the top row is 20 while the block starts at row 25, so
  // a copy that scrolls to the block and stays there fails.
  grid->Set_TopRow(20);
  grid->Set_LeftCol(3);
  Copy_Grid_Cells(*grid);
  EXPECT_TRUE(grid->Redraw());
  EXPECT_EQ(grid->TopRow(), 20);
  EXPECT_EQ(grid->LeftCol(), 3);
  for (std::int32_t r = 1; r < 60; ++r) EXPECT_EQ(grid->RowHeight(r), 300 + 15 * (r % 4)) << r;
  // The Qt view counts from the first row below the fixed one, so grid row 1 is view row 0.
  for (std::int32_t r = 1; r < 60; ++r) EXPECT_FALSE(grid->isRowHidden(r - 1)) << r;
  EXPECT_EQ(grid->ColWidth(4), 1500);
  // Row 1 lies outside the block, and its height was 300 + 15 * 1 = 315. Column 4 is inside the
  // block, so its ColData keeps 0. Copying therefore overwrites RowData, which callers must not
  // use for values of their own.
  EXPECT_EQ(grid->RowData(1), 315) << "sizes are parked in RowData";
  EXPECT_EQ(grid->ColData(4), 0) << "columns of the block are not parked";
}

TEST_F(GridClipboardTest, CutCopiesThenEmptiesTheBlockAndKeepsTheRows) {
  fill(8, 6);
  // Selected from the bottom right corner, so the block is rows 3 to 4 and columns 1 to 2, and the
  // copied text still starts at 3.1.
  select(4, 2, 3, 1);
  Cut_Grid_Cells(*grid);
  EXPECT_EQ(clipboard(), "3.1\t3.2\r4.1\t4.2\r");
  EXPECT_EQ(row_texts(3), (std::vector<std::string>{"3.0", "", "", "3.3", "3.4", "3.5"}));
  EXPECT_EQ(row_texts(4), (std::vector<std::string>{"4.0", "", "", "4.3", "4.4", "4.5"}));
  EXPECT_EQ(grid->Rows(), 8);
}

TEST_F(GridClipboardTest, CopyThenPasteAtAnotherCellWritesTheSameBlock) {
  fill(8, 6);
  select(1, 1, 2, 2);
  Copy_Grid_Cells(*grid);
  grid->Set_Row(5);
  grid->Set_Col(3);
  Paste_Grid_Text(*grid);
  // Paste leaves the new block selected, so Clip reads it back. Unlike the clipboard text, Clip
  // has no carriage return after the last row.
  EXPECT_EQ(grid->Clip(), "1.1\t1.2\r2.1\t2.2");
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(grid->RowSel(), 6);
  EXPECT_EQ(grid->ColSel(), 4);
}

// The texts hold the same four lines, "a b", an empty one, "c d" and "last", and differ only in
// their line ends.
struct LineEndCase {
  const char* name;
  const char* text;
};

class PasteLineEnds : public GridClipboardTest, public ::testing::WithParamInterface<LineEndCase> {};

// A CR followed by LF must count as one line end. Counted as two, the first pair of ends would
// give four rows, and "c" would land in row 6 instead of row 4.
TEST_P(PasteLineEnds, CrLfAndCrAndLfEachEndARow) {
  fill(8, 6);
  grid->Set_Row(2);
  grid->Set_Col(1);
  put(GetParam().text);
  Paste_Grid_Text(*grid);
  EXPECT_EQ(row_texts(2), (std::vector<std::string>{"2.0", "a", "b", "2.3", "2.4", "2.5"}));
  // The empty line has one empty field, so it clears column 1 only and leaves 3.2 in place.
  EXPECT_EQ(row_texts(3), (std::vector<std::string>{"3.0", "", "3.2", "3.3", "3.4", "3.5"}))
      << "an empty line is a row";
  EXPECT_EQ(row_texts(4), (std::vector<std::string>{"4.0", "c", "d", "4.3", "4.4", "4.5"}));
  EXPECT_EQ(row_texts(5)[1], "last") << "a last line without a line end is a row";
  EXPECT_EQ(row_texts(6)[1], "6.1");
  EXPECT_EQ(grid->Rows(), 8);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, PasteLineEnds,
                         ::testing::Values(LineEndCase{"Cr_lf", "a\tb\r\n\r\nc\td\r\nlast"},
                                           LineEndCase{"Cr", "a\tb\r\rc\td\rlast"},
                                           LineEndCase{"Lf", "a\tb\n\nc\td\nlast"},
                                           LineEndCase{"Mixed", "a\tb\n\r\nc\td\rlast"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three lines from row 5 need rows 5 to 7, so the six rows grow by two to 8. The final line end
// closes the third line and does not ask for a fourth row.
TEST_F(GridClipboardTest, PasteOnTheLastRowAddsTheRowsItNeeds) {
  fill(6, 4);
  grid->Set_Row(5);
  grid->Set_Col(2);
  put("x\r\ny\r\nz\r\n");
  Paste_Grid_Text(*grid);
  EXPECT_EQ(grid->Rows(), 8);
  EXPECT_EQ(row_texts(5), (std::vector<std::string>{"5.0", "5.1", "x", "5.3"}));
  EXPECT_EQ(row_texts(6), (std::vector<std::string>{"", "", "y", ""}));
  EXPECT_EQ(row_texts(7), (std::vector<std::string>{"", "", "z", ""}));
  EXPECT_EQ(grid->RowSel(), 7);
}

// New rows go below the current one: row 5 keeps its text, the three lines take rows 6 to 8, and
// 10 + 3 gives 13.
TEST_F(GridClipboardTest, PasteInsertOnRowFiveOfTenWithThreeLinesGivesThirteenRows) {
  fill(10, 5);
  grid->Set_Row(5);
  grid->Set_Col(2);
  put("a\tb\rc\td\re\tf\r");
  Paste_Grid_Insert(*grid);
  EXPECT_EQ(grid->Rows(), 13);
  EXPECT_EQ(row_texts(5), (std::vector<std::string>{"5.0", "5.1", "5.2", "5.3", "5.4"}));
  EXPECT_EQ(row_texts(6), (std::vector<std::string>{"", "", "a", "b", ""}));
  EXPECT_EQ(row_texts(7), (std::vector<std::string>{"", "", "c", "d", ""}));
  EXPECT_EQ(row_texts(8), (std::vector<std::string>{"", "", "e", "f", ""}));
  // The texts still carry their old row numbers, so they show the move by three: old row 6 is now
  // row 9, and old row 9 is row 12.
  for (std::int32_t old = 6; old <= 9; ++old) EXPECT_EQ(grid->TextMatrix(old + 3, 1), std::to_string(old) + ".1");
  EXPECT_EQ(grid->Row(), 6);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->RowSel(), 8);
  EXPECT_EQ(grid->ColSel(), 3);
}

// A paste at column 2 of four has room for two fields, so "c" and "d" of the first line are
// dropped rather than carried into the next row.
TEST_F(GridClipboardTest, TextWiderThanTheGridIsCutAtTheLastColumn) {
  fill(6, 4);
  grid->Set_Row(2);
  grid->Set_Col(2);
  put("a\tb\tc\td\re\tf\tg\th\r");
  EXPECT_NO_THROW(Paste_Grid_Text(*grid));
  EXPECT_EQ(row_texts(2), (std::vector<std::string>{"2.0", "2.1", "a", "b"}));
  EXPECT_EQ(row_texts(3), (std::vector<std::string>{"3.0", "3.1", "e", "f"}));
  EXPECT_EQ(grid->ColSel(), 3);
  // Painting must be on again after the paste, even when part of the text did not fit.
  EXPECT_TRUE(grid->Redraw());

  // Relies on the current row still being 2 after the first paste, which puts the inserted row at
  // 3 and pushes "e" and "f" down.
  put("p\tq\tr\r");
  EXPECT_NO_THROW(Paste_Grid_Insert(*grid));
  EXPECT_EQ(row_texts(3), (std::vector<std::string>{"", "", "p", "q"}));
  EXPECT_TRUE(grid->Redraw());
}

TEST_F(GridClipboardTest, APastedCharacterTheDataCannotKeepPastesNothingAndSaysSo) {
  // It once became '?' in the cell without a word.
  fill(6, 4);
  grid->Set_Row(2);
  grid->Set_Col(2);
  // Goes to the clipboard directly and not through put(), which starts from bytes in the data's
  // own encoding and so could not supply these letters.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("\xd1\x88\xd0\xb0\xd1\x85\xd1\x82\xd0\xb0\t12.5\r"));
  testing::TestServices services;
  // Each expected message is set before the call that raises it, because the box comes up while
  // the paste is running.
  services.boxes.expect_text_containing("The pasted text holds a character that the data cannot keep.");
  Paste_Grid_Text(*grid);
  services.boxes.expect_text_containing("Nothing was pasted.");
  Paste_Grid_Insert(*grid);
  // The refusal covers the whole text: no row is inserted, and the "12.5" of the second field,
  // which could be kept, is not written either.
  EXPECT_EQ(grid->Rows(), 6);
  EXPECT_EQ(grid->TextMatrix(2, 2), "2.2");
  EXPECT_EQ(grid->TextMatrix(2, 3), "2.3");
}

TEST_F(GridClipboardTest, AnEmptyClipboardPastesNothing) {
  fill(6, 4);
  grid->Set_Row(2);
  grid->Set_Col(2);
  put("");
  Paste_Grid_Text(*grid);
  Paste_Grid_Insert(*grid);
  // The insert must not add a blank row, nor the paste blank the current cell.
  EXPECT_EQ(grid->Rows(), 6);
  EXPECT_EQ(grid->TextMatrix(2, 2), "2.2");
}

TEST_F(GridClipboardTest, ACellCopiedWithoutALineEndFillsOneCell) {
  // A single cell copied from another program has no final line end; it
  // once pasted nothing.
  fill(6, 4);
  grid->Set_Row(2);
  grid->Set_Col(2);
  put("12.5");
  Paste_Grid_Text(*grid);
  EXPECT_EQ(grid->TextMatrix(2, 2), "12.5");
  // The cells to the right and below show that the missing line end does not widen the block
  // beyond one cell.
  EXPECT_EQ(grid->TextMatrix(2, 3), "2.3");
  EXPECT_EQ(grid->TextMatrix(3, 2), "3.2");
  EXPECT_EQ(grid->Rows(), 6);

  put("7");
  Paste_Grid_Insert(*grid);
  // The current row is still 2, so the insert adds row 3 and the old row 3, with its 3.2, moves to
  // row 4.
  EXPECT_EQ(grid->Rows(), 7);
  EXPECT_EQ(grid->TextMatrix(3, 2), "7");
  EXPECT_EQ(grid->TextMatrix(4, 2), "3.2");
}

TEST_F(GridClipboardTest, AFullTableCopiedPastesBackBeyond32767Characters) {
  // 2750 airway rows of 15 cells: far beyond 32767 characters.
  fill(2751, 15);
  // Starts at column 0, so the texts of the fixed column are copied as well.
  select(1, 0, 2750, 14);
  Copy_Grid_Cells(*grid);
  const std::string copied = clipboard();
  // The separators alone pass the limit: 2750 rows with 14 tabs and one carriage return each make
  // 41250 characters.
  ASSERT_GT(copied.size(), 32767u);

  FlexGrid other(&window);
  // Starts with a single row under the fixed one, so the paste itself has to add 2749 rows to
  // reach 2751.
  other.Set_Rows(2);
  other.Set_Cols(15);
  // With no fixed column, column 0 is an ordinary cell and can be the corner of the paste.
  other.Set_FixedCols(0);
  other.Set_Row(1);
  other.Set_Col(0);
  Paste_Grid_Text(other);
  EXPECT_EQ(other.Rows(), 2751);
  EXPECT_EQ(other.TextMatrix(2750, 14), "2750.14");
  // Selects the pasted block explicitly, so the comparison does not depend on the selection that
  // the paste left behind.
  other.Set_Row(1);
  other.Set_Col(0);
  other.Set_RowSel(2750);
  other.Set_ColSel(14);
  // Clip lacks the last carriage return, so it is compared in the form that copied_text gives it
  // and not as it stands.
  EXPECT_EQ(copied_text(other.Clip()), copied);
}

}  // namespace
}  // namespace zorvak
