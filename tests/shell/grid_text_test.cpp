// The text rules of grid cells on the clipboard and the paste arithmetic,
// without a grid.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/clip_text.h"
#include "shell/grid_clipboard.h"

namespace zorvak {
namespace {

// Rows may differ in length and are not padded: the third keeps its single cell. Empty cells
// survive between tabs and empty rows between carriage returns, but an empty text gives no rows at
// all.
TEST(ClipText, JoinsWithTabsAndCarriageReturnsAndSplitsBack) {
  const ClipRows rows{{"a", "b", "c"}, {"", "e", ""}, {"g"}};
  const std::string text = join_clip_text(rows);
  EXPECT_EQ(text, "a\tb\tc\r\te\t\rg");
  EXPECT_EQ(split_clip_text(text), rows);
  EXPECT_EQ(split_clip_text(text + "\r"), rows) << "a closing carriage return adds no row";
  EXPECT_EQ(split_clip_text("\r\rx"), (ClipRows{{""}, {""}, {"x"}}));
  EXPECT_EQ(join_clip_text({}), "");
  EXPECT_TRUE(split_clip_text("").empty());
}

// Unlike join_clip_text, which puts carriage returns only between rows, copied_text also closes
// the last one.
TEST(CopiedText, EveryRowTheLastTooEndsInACarriageReturn) {
  EXPECT_EQ(copied_text("1\t2\t3\r4\t5\t6"), "1\t2\t3\r4\t5\t6\r");
  EXPECT_EQ(copied_text(""), "\r") << "one empty cell is one row";
}

struct PastedCase {
  const char* name;
  std::string clipboard;
  std::string text;
  // Columns are counted in the first line only, as its tabs plus one.
  std::int32_t rows, columns;
};

class ReadPastedText : public ::testing::TestWithParam<PastedCase> {};

// CR LF, a lone LF and a lone CR each become one carriage return, and a last line without an end
// is given one. The row count therefore equals the number of carriage returns in the result.
TEST_P(ReadPastedText, LineEndsBecomeCarriageReturnsAndCountTheRows) {
  const PastedCase& c = GetParam();
  const PastedText pasted = read_pasted_text(c.clipboard);
  EXPECT_EQ(pasted.text, c.text);
  EXPECT_EQ(pasted.rows, c.rows);
  EXPECT_EQ(pasted.columns, c.columns);
}

// In "a\n\rb\r" the LF comes first, so it does not pair with the CR: a, an empty row and b make 3
// rows. Empty input has 0 rows yet still 1 column, so callers must look at the rows to see that
// there is nothing to paste.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadPastedText,
    ::testing::Values(PastedCase{"Own_copy", "1\t2\t3\r4\t5\t6\r", "1\t2\t3\r4\t5\t6\r", 2, 3},
                      PastedCase{"Spreadsheet_cr_lf", "1\t2\t3\r\n4\t5\t6\r\n", "1\t2\t3\r4\t5\t6\r", 2, 3},
                      PastedCase{"Linux_lf", "1\t2\t3\n4\t5\t6\n", "1\t2\t3\r4\t5\t6\r", 2, 3},
                      PastedCase{"Empty_line_is_a_row", "a\r\n\r\nb\r\n", "a\r\rb\r", 3, 1},
                      PastedCase{"Last_line_without_end_is_a_row", "a\tb\nc\td", "a\tb\rc\td\r", 2, 2},
                      PastedCase{"Columns_from_the_first_line_only", "a\rb\tc\td\r", "a\rb\tc\td\r", 2, 1},
                      PastedCase{"No_line_end_is_one_row", "a\tb", "a\tb\r", 1, 2},
                      PastedCase{"One_cell", "12.5", "12.5\r", 1, 1}, PastedCase{"Empty", "", "", 0, 1},
                      PastedCase{"Lf_cr_is_two_ends", "a\n\rb\r", "a\r\rb\r", 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadPastedText, TakesTextsOfAnyLength) {
  std::string big;
  // Each line is 26 characters, so 5000 of them make 130,000, above the limit checked next.
  for (int r = 0; r < 5000; ++r) big += "12345.678\t-0.001\tcomment\r\n";
  ASSERT_GT(big.size(), 100000u);
  const PastedText pasted = read_pasted_text(big);
  EXPECT_EQ(pasted.rows, 5000);
  EXPECT_EQ(pasted.columns, 3);
}

struct PlanCase {
  const char* name;
  bool insert;
  std::int32_t row, col, rows, cols;  // the grid
  std::int32_t text_rows, text_columns;
  // In order: insert_at, new_rows, row, row_sel, col_sel. The block to fill runs from row to
  // row_sel and from the current column to col_sel, ends included.
  PastePlan plan;
};

class PastePlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PastePlans, RowsToAddAndTheBlockTheTextFills) {
  const PlanCase& c = GetParam();
  // The plans are checked on the counts alone, so the text itself stays empty.
  PastedText pasted;
  pasted.rows = c.text_rows;
  pasted.columns = c.text_columns;
  const PastePlan p = c.insert ? plan_paste_insert(c.row, c.col, c.rows, c.cols, pasted)
                               : plan_paste_overwrite(c.row, c.col, c.rows, c.cols, pasted);
  EXPECT_EQ(p.insert_at, c.plan.insert_at);
  EXPECT_EQ(p.new_rows, c.plan.new_rows);
  EXPECT_EQ(p.row, c.plan.row);
  EXPECT_EQ(p.row_sel, c.plan.row_sel);
  EXPECT_EQ(p.col_sel, c.plan.col_sel);
}

// Overwriting 3 lines from row 9 of 10 needs 9 + 3 - 10 = 2 new rows, and the block ends at row 9
// + 3 - 1 = 11. insert_at is the row count, 10, even when no row is added. Inserting starts one
// below the current row. Five columns from column 4 would end at 8 and are cut to 5, the last of 6
// columns.
INSTANTIATE_TEST_SUITE_P(Plans, PastePlans,
                         ::testing::Values(
                             // Overwrite: rows from the current one to the last suffice, or rows are added at the end.
                             PlanCase{"Overwrite_fits", false, 2, 1, 10, 6, 3, 2, {10, 0, 2, 4, 2}},
                             PlanCase{
                                 "Overwrite_on_the_last_row_adds_two", false, 9, 1, 10, 6, 3, 2, {10, 2, 9, 11, 2}},
                             PlanCase{"Overwrite_exactly_to_the_last_row", false, 7, 1, 10, 6, 3, 2, {10, 0, 7, 9, 2}},
                             // Insert: row 5 of a grid of 10 rows with three lines gives 13 rows, rows 6 to 8 new.
                             PlanCase{"Insert_on_row_5_of_10", true, 5, 2, 10, 5, 3, 2, {6, 3, 6, 8, 3}},
                             PlanCase{"Insert_below_the_last_row", true, 9, 0, 10, 5, 1, 1, {10, 1, 10, 10, 0}},
                             // Text wider than the grid from the current column on is cut at the last column.
                             PlanCase{"Overwrite_wider_than_the_grid", false, 2, 4, 10, 6, 1, 5, {10, 0, 2, 2, 5}},
                             PlanCase{"Insert_wider_than_the_grid", true, 2, 3, 10, 6, 2, 9, {3, 2, 3, 4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
