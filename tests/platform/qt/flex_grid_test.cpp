// The flexible grid: shape, fixed cells, sizes in twips, the current cell as
// the anchor of the selection, Clip, AddItem and RemoveItem, and the events
// the windows rely on, in their order, with no editing of its own.
#include "platform/qt/flex_grid.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "tests/support/focus.h"

namespace zorvak {
namespace {

using Events = std::vector<std::string>;

// A grid and a line edit in a window that stays hidden until a test calls show(). The grid's
// signals are written to `events` as short texts in the order they arrive, so a test compares
// whole sequences. Tests clear the log after their setup, because setting the current cell or the
// focus logs entries too.
class FlexGridTest : public ::testing::Test {
 protected:
  FlexGridTest() {
    window.resize(640, 420);
    other = new QLineEdit(&window);
    other->setGeometry(10, 390, 200, 24);
    grid = new FlexGrid(&window);
    grid->setGeometry(10, 10, 600, 360);
    QObject::connect(grid, &FlexGrid::Click, [this] { events.push_back("Click"); });
    QObject::connect(grid, &FlexGrid::DblClick, [this] { events.push_back("DblClick"); });
    QObject::connect(grid, &FlexGrid::GotFocus, [this] { events.push_back("GotFocus"); });
    QObject::connect(grid, &FlexGrid::LostFocus, [this] { events.push_back("LostFocus"); });
    // The handler asks the grid for its current cell while the signal runs, so the entry names the
    // cell being left. A grid that moved first and signalled afterwards would log the new cell,
    // and the expected sequences would fail.
    QObject::connect(grid, &FlexGrid::LeaveCell, [this] {
      events.push_back("LeaveCell " + std::to_string(grid->Row()) + "," + std::to_string(grid->Col()));
    });
    // KeyAscii and KeyCode arrive by reference, so a handler could change them. These handlers
    // only read them and the grid goes on with the key as typed.
    QObject::connect(grid, &FlexGrid::KeyPress,
                     [this](std::int16_t& KeyAscii) { events.push_back("KeyPress " + std::to_string(KeyAscii)); });
    QObject::connect(grid, &FlexGrid::KeyDown, [this](std::int16_t& KeyCode, std::int16_t Shift) {
      events.push_back("KeyDown " + std::to_string(KeyCode) + "/" + std::to_string(Shift));
    });
    QObject::connect(grid, &FlexGrid::MouseDown, [this](std::int16_t Button, std::int16_t, float, float) {
      events.push_back("MouseDown " + std::to_string(Button));
    });
  }

  // A grid of `rows` x `cols` (one fixed row and column) whose cell (r, c)
  // reads "r.c".
  void fill(std::int32_t rows, std::int32_t cols) {
    // The shape is set before the texts, since a cell outside it raises InvalidCall. fill(5, 4)
    // makes rows 0 to 4 and columns 0 to 3, the last cell reading "4.3".
    grid->Set_Rows(rows);
    grid->Set_Cols(cols);
    for (std::int32_t r = 0; r < rows; ++r)
      for (std::int32_t c = 0; c < cols; ++c) grid->Set_TextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
  }

  // Needed before a test relies on focus, mouse positions or laid out sizes. The ASSERT leaves
  // just this helper: after a failed wait the calling test still runs on.
  void show() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The centre of a scrollable cell in the grid's viewport.
  QPoint centre(std::int32_t row, std::int32_t col) {
    // The model holds the scrollable cells alone, so the fixed counts are taken off: with one
    // fixed row and column, cell (4, 3) is model index (3, 2). The point is in viewport
    // coordinates, which is why the clicks go to grid->viewport().
    return grid->visualRect(grid->model()->index(row - grid->FixedRows(), col - grid->FixedCols())).center();
  }

  // Starts at row 0, so the fixed heading cell is the first entry of the result.
  std::vector<std::string> column(std::int32_t col) {
    std::vector<std::string> texts;
    for (std::int32_t r = 0; r < grid->Rows(); ++r) texts.push_back(grid->TextMatrix(r, col));
    return texts;
  }

  // Parent of `other` and `grid`, which it deletes with itself; the two pointers own nothing.
  QWidget window;
  QLineEdit* other;
  FlexGrid* grid;
  Events events;
};

// ---- Shape and fixed cells -------------------------------------------------------------

struct ShapeCase {
  // Rows and columns count the fixed ones too: 16 x 4 with one of each fixed leaves a table of 15
  // x 3.
  std::int32_t rows, cols, fixed_rows, fixed_cols;
};

class FlexGridShape : public FlexGridTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(FlexGridShape, FixedCellsAreHeadingBandsAndTheRestAreTheTable) {
  const ShapeCase& c = GetParam();
  // The size comes first and the fixed counts after it, while the grid still has its default fixed
  // row and column. For the 1 x 15 case this means that Set_Rows(1) must be accepted although it
  // leaves no scrollable row.
  grid->Set_Rows(c.rows);
  grid->Set_Cols(c.cols);
  grid->Set_FixedRows(c.fixed_rows);
  grid->Set_FixedCols(c.fixed_cols);
  EXPECT_EQ(grid->Rows(), c.rows);
  EXPECT_EQ(grid->Cols(), c.cols);
  EXPECT_EQ(grid->model()->rowCount(), c.rows - c.fixed_rows);
  EXPECT_EQ(grid->model()->columnCount(), c.cols - c.fixed_cols);
  // A band without fixed cells is hidden, not merely empty: the 12 x 2 case has no heading band,
  // the 2751 x 15 case none beside the rows.
  EXPECT_EQ(grid->horizontalHeader()->isHidden(), c.fixed_rows == 0);
  EXPECT_EQ(grid->verticalHeader()->isHidden(), c.fixed_cols == 0);
  // Every cell, fixed or not, keeps its text by (row, col).
  for (std::int32_t r = 0; r < c.rows; ++r)
    for (std::int32_t k = 0; k < c.cols; ++k) grid->Set_TextMatrix(r, k, std::to_string(r * 100 + k));
  // Read back after all cells are written, so a cell that overwrote another shows. With at most 15
  // columns r * 100 + k differs for each cell: (2, 3) holds "203".
  for (std::int32_t r = 0; r < c.rows; ++r)
    for (std::int32_t k = 0; k < c.cols; ++k) EXPECT_EQ(grid->TextMatrix(r, k), std::to_string(r * 100 + k));
  // With no scrollable cell the model has no index (0, 0) to read. Elsewhere that index is the
  // first cell after the fixed ones: "101" with one fixed row and column, "1" with a fixed column
  // alone, "100" with a fixed row alone.
  if (c.rows > c.fixed_rows && c.cols > c.fixed_cols) {
    EXPECT_EQ(grid->model()->index(0, 0).data().toString().toStdString(),
              std::to_string(c.fixed_rows * 100 + c.fixed_cols));
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FlexGridShape,
                         ::testing::Values(ShapeCase{2, 2, 1, 1},      // the control's default
                                           ShapeCase{16, 4, 1, 1},     // intake table
                                           ShapeCase{12, 2, 0, 1},     // parameter dialog
                                           ShapeCase{2751, 15, 1, 0},  // airway table, full
                                           ShapeCase{1, 15, 1, 0}));   // airway table with no rows

TEST_F(FlexGridTest, ShapeKeepsTextsWhenItGrowsAndDropsTheLastRowsWhenItShrinks) {
  fill(5, 4);
  grid->Set_Rows(8);
  grid->Set_Cols(6);
  EXPECT_EQ(grid->TextMatrix(4, 3), "4.3");
  EXPECT_EQ(grid->TextMatrix(7, 5), "");
  // Row 7 is valid in a grid of 8 rows but not in one of 3, so shrinking has to move the current
  // row to 2, the new last one.
  grid->Set_Row(7);
  grid->Set_Rows(3);
  EXPECT_EQ(grid->Row(), 2) << "the current row follows the last row";
  EXPECT_EQ(grid->TextMatrix(2, 3), "2.3");
}

TEST_F(FlexGridTest, InvalidShapesAndCellsRaiseInvalidCall) {
  fill(5, 4);
  // Runs a call and returns the code it raised. CalculationError stands for a call that returned
  // normally; none of the checks below expects it, so a missing error fails them.
  auto code = [](auto f) {
    try {
      f();
    } catch (const RuntimeError& e) {
      return e.code();
    }
    return ErrorCode::CalculationError;  // nothing raised
  };
  // The grid is 5 x 4 with one fixed row and column. Valid rows are 0 to 4 and valid columns 0 to
  // 3, so row 5 and column 4 are each one past the end.
  EXPECT_EQ(code([&] { grid->Set_FixedRows(2); }), ErrorCode::InvalidCall);
  EXPECT_EQ(code([&] { grid->Set_Rows(0); }), ErrorCode::InvalidCall);
  EXPECT_EQ(code([&] { grid->TextMatrix(5, 0); }), ErrorCode::InvalidCall);
  EXPECT_EQ(code([&] { grid->Set_Col(4); }), ErrorCode::InvalidCall);
  EXPECT_EQ(code([&] { grid->Set_ColSel(-1); }), ErrorCode::InvalidCall);
  EXPECT_EQ(code([&] { grid->Set_TopRow(0); }), ErrorCode::InvalidCall) << "the fixed row never scrolls";
}

TEST_F(FlexGridTest, TextIsWindows1252AtTheInterface) {
  fill(3, 3);
  // Byte B0 is the degree sign in Windows-1252. The literal is split because C is a hex digit:
  // written together, the escape would swallow it.
  grid->Set_TextMatrix(1, 1,
                       "25\xB0"
                       "C");
  // Model index (0, 0) is cell (1, 1). The model holds Unicode while TextMatrix takes and returns
  // single bytes, so the text is converted once each way.
  EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QString::fromUtf8("25\u00B0C"));
  EXPECT_EQ(grid->TextMatrix(1, 1),
            "25\xB0"
            "C");
}

TEST_F(FlexGridTest, SizesAreTwipsAtFifteenAPixelAndZeroHides) {
  fill(6, 4);
  // At 15 twips a pixel, 600 becomes 40 pixels, 750 becomes 50, 1200 becomes 80 and 450 becomes
  // 30. Row 0 and column 0 are fixed, so their sizes go to the header bands instead of table
  // sections.
  grid->Set_RowHeight(0, 600);
  grid->Set_ColWidth(0, 750);
  grid->Set_ColWidth(2, 1200);
  grid->Set_RowHeight(3, 450);
  show();
  EXPECT_EQ(grid->horizontalHeader()->height(), 40) << "the fixed row is the heading band";
  EXPECT_EQ(grid->verticalHeader()->width(), 50) << "the fixed column is the band beside the rows";
  // The view's own calls count without the fixed cells: its column 1 is the grid's column 2, its
  // row 2 the grid's row 3. ColWidth and RowHeight below take the grid's numbers.
  EXPECT_EQ(grid->columnWidth(1), 80);
  EXPECT_EQ(grid->rowHeight(2), 30);
  EXPECT_EQ(grid->ColWidth(2), 1200);
  EXPECT_EQ(grid->RowHeight(3), 450);

  // Height or width 0 hides the section, and a later size above 0 has to bring it back, not just
  // store the number.
  grid->Set_RowHeight(3, 0);
  grid->Set_ColWidth(2, 0);
  EXPECT_TRUE(grid->isRowHidden(2));
  EXPECT_TRUE(grid->isColumnHidden(1));
  grid->Set_RowHeight(3, 450);
  EXPECT_FALSE(grid->isRowHidden(2));
  EXPECT_EQ(grid->rowHeight(2), 30);

  // 315 twips are 21 pixels. Row 1, whose height was never set, is raised to that and reports it,
  // while row 3 at 450 twips is above the minimum and stays at 30 pixels.
  grid->Set_RowHeightMin(315);
  EXPECT_EQ(grid->rowHeight(0), 21) << "no row lower than the minimum";
  EXPECT_EQ(grid->RowHeight(1), 315);
  EXPECT_EQ(grid->rowHeight(2), 30);
}

TEST_F(FlexGridTest, SizesSetWhileRepaintingIsStoppedShowWhenItStartsAgain) {
  fill(6, 4);
  show();
  // With Redraw off the getters must already answer with the new sizes. The view itself is checked
  // after Redraw is on again: its row 1 is the grid's row 2, and its column 0 is the grid's column
  // 1 at 1500 / 15 = 100 pixels.
  grid->Set_Redraw(false);
  grid->Set_RowHeight(2, 0);
  grid->Set_ColWidth(1, 1500);
  EXPECT_EQ(grid->RowHeight(2), 0) << "the grid reports what was set";
  EXPECT_EQ(grid->ColWidth(1), 1500);
  grid->Set_Redraw(true);
  EXPECT_TRUE(grid->isRowHidden(1));
  EXPECT_EQ(grid->columnWidth(0), 100);
}

TEST_F(FlexGridTest, CellRectangleIsThatOfTheCurrentCellInTwips) {
  fill(8, 5);
  grid->Set_RowHeight(0, 600);
  grid->Set_ColWidth(0, 900);
  grid->Set_ColWidth(2, 1200);
  grid->Set_RowHeight(3, 450);
  show();
  grid->Set_Row(3);
  grid->Set_Col(2);
  // The cell rectangle is measured from the grid's corner, heading bands included, while
  // visualRect is measured from the viewport's. Moving the latter by the viewport's position makes
  // them comparable.
  const QRect cell(grid->CellLeft() / 15, grid->CellTop() / 15, grid->CellWidth() / 15, grid->CellHeight() / 15);
  const QRect shown = grid->visualRect(grid->model()->index(2, 1)).translated(grid->viewport()->pos());
  // Contained, not equal: visualRect leaves out the grid line that the cell's own size includes.
  EXPECT_TRUE(cell.contains(shown)) << "the cell with its grid lines";
  EXPECT_EQ(grid->CellWidth(), 1200);
  EXPECT_EQ(grid->CellHeight(), 450);
  // Cells tile the grid: the next cell starts where this one ends.
  grid->Set_Col(3);
  // x + width is the first pixel after the cell. QRect::right() would be one less and make the
  // neighbours overlap.
  EXPECT_EQ(grid->CellLeft(), (cell.x() + cell.width()) * 15);
  grid->Set_Row(4);
  EXPECT_EQ(grid->CellTop(), (cell.y() + cell.height()) * 15);
  // The fixture puts the grid at (10, 10) in its window, and 10 pixels are 150 twips.
  EXPECT_EQ(grid->Left(), 150);
  EXPECT_EQ(grid->Top(), 150);
  grid->Set_Row(0);
  EXPECT_EQ(grid->CellHeight(), 600) << "a fixed cell made current from code";
  const std::int32_t band_bottom = grid->CellTop() + grid->CellHeight();
  // Row 1 has not been scrolled away, so its top must meet the bottom of the band. A gap or an
  // overlap would put anything placed by CellTop over the wrong row.
  grid->Set_Row(1);
  EXPECT_EQ(grid->CellTop(), band_bottom) << "the heading band lies right over row 1";
}

// ---- Current cell, selection and Clip ------------------------------------------------------

struct AnchorCase {
  // One order of setter calls and the state it must leave. The selection runs from the anchor
  // (Row, Col) to the opposite corner (RowSel, ColSel), which may lie above or to the left of it.
  const char* name;
  std::int32_t row, col;          // set first
  std::int32_t row_sel, col_sel;  // then the other corner
  std::int32_t then_row;          // -1: not set again
  std::int32_t expect_row, expect_col, expect_row_sel, expect_col_sel;
  const char* clip;
};

class FlexGridAnchor : public FlexGridTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(FlexGridAnchor, RowAndColAreTheAnchorAndSettingThemCollapsesTheSelection) {
  const AnchorCase& c = GetParam();
  fill(8, 5);
  // The anchor must be set before the opposite corner, because setting Row or Col pulls RowSel and
  // ColSel back to it. From the block (2, 1) to (5, 4), Set_Row(6) leaves the single cell (6, 1).
  grid->Set_Row(c.row);
  grid->Set_Col(c.col);
  grid->Set_RowSel(c.row_sel);
  grid->Set_ColSel(c.col_sel);
  if (c.then_row >= 0) grid->Set_Row(c.then_row);
  EXPECT_EQ(grid->Row(), c.expect_row);
  EXPECT_EQ(grid->Col(), c.expect_col);
  EXPECT_EQ(grid->RowSel(), c.expect_row_sel);
  EXPECT_EQ(grid->ColSel(), c.expect_col_sel);
  // Clip joins cells with tabs and rows with carriage returns, from the top left whichever corner
  // is the anchor, and adds no separator at the end.
  EXPECT_EQ(grid->Clip(), c.clip);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, FlexGridAnchor,
    ::testing::Values(AnchorCase{"Single", 3, 2, 3, 2, -1, 3, 2, 3, 2, "3.2"},
                      AnchorCase{"Down_right", 2, 1, 3, 3, -1, 2, 1, 3, 3, "2.1\t2.2\t2.3\r3.1\t3.2\t3.3"},
                      AnchorCase{"Up_left_reads_the_same", 3, 3, 2, 1, -1, 3, 3, 2, 1, "2.1\t2.2\t2.3\r3.1\t3.2\t3.3"},
                      AnchorCase{"Row_set_again_collapses", 2, 1, 5, 4, 6, 6, 1, 6, 1, "6.1"},
                      AnchorCase{"Into_the_fixed_cells_from_code", 0, 0, 1, 1, -1, 0, 0, 1, 1, "0.0\t0.1\r1.0\t1.1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlexGridTest, LeaveCellRunsBeforeTheCurrentCellChangesAndOnlyWhenItChanges) {
  fill(8, 5);
  grid->Set_Row(2);
  grid->Set_Col(3);
  events.clear();
  // The current cell is (2, 3), so setting row 2 again logs nothing. Row 4 then leaves (2, 3), and
  // column 1 leaves (4, 3): each setter that changes the cell signals for itself.
  grid->Set_Row(2);
  grid->Set_Row(4);
  grid->Set_Col(1);
  EXPECT_EQ(events, (Events{"LeaveCell 2,3", "LeaveCell 4,3"}));
}

TEST_F(FlexGridTest, ClipSpreadsTextOverTheBlockFromItsTopLeftCell) {
  fill(8, 5);
  // The anchor (4, 3) and the corner (2, 2) span rows 2 to 4 and columns 2 to 3. The text must
  // start at (2, 2), not at the anchor.
  grid->Set_Row(4);
  grid->Set_Col(3);
  grid->Set_RowSel(2);
  grid->Set_ColSel(2);
  // Three rows and three cells against a block of 3 x 2: the third cell of a
  // row is dropped, a short row leaves the cell it does not reach.
  grid->Set_Clip("a\tb\tX\rc\rd\te");
  EXPECT_EQ(grid->Clip(), "a\tb\rc\t3.3\rd\te");
  // The neighbours right of the block and below it keep their texts: the dropped X did not spill
  // into column 4.
  EXPECT_EQ(grid->TextMatrix(2, 4), "2.4");
  EXPECT_EQ(grid->TextMatrix(5, 2), "5.2");
}

// ---- Kept values ------------------------------------------------------------------------

// A grid of 5 rows whose cells (r, 1) show "r.1" rounded and keep "r.1234".
class FlexGridKept : public FlexGridTest {
 protected:
  // Rows 1 to 4 of column 1 get a kept value; the heading row and the other columns get none. It
  // also refills the whole 5 x 3 grid, so a test can call it again after changing the shape.
  void keep_column() {
    fill(5, 3);
    for (std::int32_t r = 1; r < 5; ++r)
      grid->Set_CellValue(r, 1, std::to_string(r) + ".1", std::to_string(r) + ".1234");
  }
  // Starts at row 1, so entry 0 belongs to the first data row, unlike column().
  std::vector<std::string> values(std::int32_t col) {
    std::vector<std::string> v;
    for (std::int32_t r = 1; r < grid->Rows(); ++r) v.push_back(grid->CellValue(r, col));
    return v;
  }
};

TEST_F(FlexGridKept, ACellReadsItsKeptValueUntilItsTextChanges) {
  keep_column();
  EXPECT_EQ(grid->TextMatrix(2, 1), "2.1");
  EXPECT_EQ(grid->CellValue(2, 1), "2.1234");
  EXPECT_EQ(grid->CellValue(2, 2), "2.2");  // no kept value: the text
  grid->Set_TextMatrix(2, 1, "2.1");        // the same text (an edit that changed nothing)
  EXPECT_EQ(grid->CellValue(2, 1), "2.1234");
  grid->Set_TextMatrix(2, 1, "7");  // typed
  EXPECT_EQ(grid->CellValue(2, 1), "7");
  grid->Set_TextMatrix(2, 1, "2.1");  // typed back: the typed text now, not the old value
  EXPECT_EQ(grid->CellValue(2, 1), "2.1");
  // CellValue falls back to the text, so a kept value equal to the text would read the same.
  // HasCellValue tells that nothing is kept.
  EXPECT_FALSE(grid->HasCellValue(2, 1));
}

TEST_F(FlexGridKept, ClipAndShapeChangesDropTheValuesOfTheCellsTheyChange) {
  keep_column();
  grid->Set_Row(1);
  grid->Set_Col(1);
  // Extends the selection to rows 1 and 2 of column 1, the two cells that the clip text fills.
  grid->Set_RowSel(2);
  grid->Set_Clip("1.1\rpasted");  // row 1 keeps its text, row 2 gets another
  EXPECT_EQ(values(1), (std::vector<std::string>{"1.1234", "pasted", "3.1234", "4.1234"}));
  // Shrinking to the fixed column drops column 1 with its texts and kept values. Growing again
  // must give empty cells, not bring the old values back.
  grid->Set_Cols(1);
  grid->Set_Cols(3);
  EXPECT_EQ(values(1), (std::vector<std::string>{"", "", "", ""}));
  keep_column();
  // Rows 3 and 4 are dropped and come back empty, while rows 1 and 2 were never touched and keep
  // their values.
  grid->Set_Rows(3);
  grid->Set_Rows(5);
  EXPECT_EQ(values(1), (std::vector<std::string>{"1.1234", "2.1234", "", ""}));
}

TEST_F(FlexGridKept, AKeptValueMovesWithItsRow) {
  keep_column();
  // The new row takes index 2 and pushes the old row 2 and those below it down by one. It starts
  // with no kept value. Removing row 1 then moves the rest up, values included.
  grid->AddItem("", 2);
  EXPECT_EQ(values(1), (std::vector<std::string>{"1.1234", "", "2.1234", "3.1234", "4.1234"}));
  grid->RemoveItem(1);
  EXPECT_EQ(values(1), (std::vector<std::string>{"", "2.1234", "3.1234", "4.1234"}));
}

// ---- AddItem and RemoveItem -----------------------------------------------------------------

struct RowsCase {
  // One insertion or removal and the whole of column 1 after it, heading cell included.
  const char* name;
  std::int32_t rows;  // a grid of one fixed row, cells "r.1" in column 1
  bool add;
  std::int32_t index;
  std::vector<std::string> column1;  // afterwards
};

class FlexGridRows : public FlexGridTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(FlexGridRows, AddItemInsertsAndRemoveItemRemovesOneRow) {
  const RowsCase& c = GetParam();
  fill(c.rows, 3);
  for (std::int32_t r = 0; r < c.rows; ++r) grid->Set_RowData(r, 100 + r);
  if (c.add)
    grid->AddItem("", c.index);
  else
    grid->RemoveItem(c.index);
  EXPECT_EQ(column(1), c.column1);
  // The row's number travels with it; a new row has none.
  for (std::int32_t r = 1; r < grid->Rows(); ++r) {
    // The text tells which row this was before the change: stoi reads "3.1" as 3, so the row must
    // still carry 103. An empty text marks the inserted row, whose number is 0.
    const std::string& t = c.column1[r];
    EXPECT_EQ(grid->RowData(r), t.empty() ? 0 : 100 + std::stoi(t)) << "row " << r;
  }
}

// An index equal to the row count adds below the last row, as 4 does in a grid of 4 rows. Index 1
// is the lowest used here, since row 0 is fixed.
INSTANTIATE_TEST_SUITE_P(Rows, FlexGridRows,
                         ::testing::Values(RowsCase{"Add_in_the_middle", 4, true, 2, {"0.1", "1.1", "", "2.1", "3.1"}},
                                           RowsCase{"Add_below_the_last", 4, true, 4, {"0.1", "1.1", "2.1", "3.1", ""}},
                                           RowsCase{"Add_as_first_data_row", 3, true, 1, {"0.1", "", "1.1", "2.1"}},
                                           RowsCase{"Remove_in_the_middle", 5, false, 2, {"0.1", "1.1", "3.1", "4.1"}},
                                           RowsCase{"Remove_the_last_row", 5, false, 4, {"0.1", "1.1", "2.1", "3.1"}},
                                           RowsCase{"Remove_the_first_of_two", 3, false, 1, {"0.1", "2.1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlexGridTest, TheOnlyDataRowCannotBeRemoved) {
  fill(2, 3);
  // One fixed and one data row. Only removal is refused at this point: the shape cases above reach
  // a grid with no data row through Set_Rows(1). The refused call must leave the grid as it was.
  try {
    grid->RemoveItem(1);
    FAIL() << "removed the only data row";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::InvalidCall);
    EXPECT_EQ(e.text(), "Cannot remove last non-fixed row");
  }
  EXPECT_EQ(grid->Rows(), 2);
  EXPECT_EQ(grid->TextMatrix(1, 1), "1.1");
}

TEST_F(FlexGridTest, RemovingTheCurrentLastRowMovesTheCurrentCellUp) {
  fill(6, 3);
  grid->Set_Row(5);
  // Row 5 no longer exists, so the current cell and the end of the selection both go to row 4.
  // Text reads the current cell, whose column is still 1.
  grid->RemoveItem(5);
  EXPECT_EQ(grid->Row(), 4);
  EXPECT_EQ(grid->RowSel(), 4);
  EXPECT_EQ(grid->Text(), "4.1");
}

TEST_F(FlexGridTest, AddItemFillsTheCellsFromTabSeparatedText) {
  fill(3, 4);
  // Index 3 is one below the last row of the 3-row grid. Five texts meet four columns: "a" to "d"
  // fill the row from the fixed column on, and "e" has no cell.
  grid->AddItem("a\tb\tc\td\te", 3);
  EXPECT_EQ(grid->TextMatrix(3, 0), "a");
  EXPECT_EQ(grid->TextMatrix(3, 3), "d");
  EXPECT_THROW(grid->AddItem("", 0), RuntimeError) << "not into the fixed row";
}

// ---- View -----------------------------------------------------------------------------------------

TEST_F(FlexGridTest, TopRowAndLeftColScrollAndReadBack) {
  // Far more cells than a 600 x 360 grid can show, so that both directions really scroll.
  fill(200, 30);
  show();
  grid->Set_TopRow(50);
  grid->Set_LeftCol(7);
  EXPECT_EQ(grid->TopRow(), 50);
  EXPECT_EQ(grid->LeftCol(), 7);
  grid->Set_Row(120);
  EXPECT_GE(120, grid->TopRow()) << "a current row set from code is scrolled into view";
  // Row 120 of the grid is row 119 of the view. Its top and its bottom must both lie in the
  // viewport, so a row cut off at the edge fails.
  EXPECT_GE(grid->rowViewportPosition(119), 0);
  EXPECT_LE(grid->rowViewportPosition(119) + grid->rowHeight(119), grid->viewport()->height());
}

// ---- Events -----------------------------------------------------------------------------------------

TEST_F(FlexGridTest, AClickGivesFocusThenLeavesTheCellThenClicks) {
  fill(8, 5);
  show();
  grid->Set_Row(2);
  grid->Set_Col(2);
  // The focus has to start elsewhere, or the click would bring no GotFocus. The log is cleared
  // afterwards because the lines above have already added entries.
  other->setFocus();
  events.clear();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(4, 3));
  // Windows that save an edit in LeaveCell depend on this order: the old cell is left before
  // MouseDown and Click are raised.
  EXPECT_EQ(events, (Events{"GotFocus", "LeaveCell 2,2", "MouseDown 1", "Click"}));
  EXPECT_EQ(grid->Row(), 4);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->RowSel(), 4);
}

TEST_F(FlexGridTest, AClickOnTheCurrentCellLeavesNothing) {
  fill(8, 5);
  show();
  grid->SetFocus();
  grid->Set_Row(4);
  grid->Set_Col(3);
  events.clear();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(4, 3));
  EXPECT_EQ(events, (Events{"MouseDown 1", "Click"}));
}

TEST_F(FlexGridTest, DoubleClickRaisesDblClickOnTheCell) {
  fill(8, 5);
  show();
  grid->SetFocus();
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(3, 2));
  // Counted instead of comparing the whole log, since the presses that make up a double click may
  // add entries of their own.
  EXPECT_EQ(std::count(events.begin(), events.end(), "DblClick"), 1);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 2);
}

TEST_F(FlexGridTest, TheRightButtonRaisesMouseDownAndMovesNothing) {
  fill(8, 5);
  show();
  grid->SetFocus();
  events.clear();
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, centre(5, 3));
  // Neither LeaveCell nor Click may appear, and the current row stays at 1, where a new grid
  // starts.
  EXPECT_EQ(events, (Events{"MouseDown 2"}));
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(FlexGridTest, DraggingAndShiftClickSelectABlockKeepingTheAnchor) {
  fill(8, 5);
  show();
  grid->SetFocus();
  // The press makes (2, 1) the anchor, and the moves and the release carry the other corner to (4,
  // 3).
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(2, 1));
  QTest::mouseMove(grid->viewport(), centre(4, 3));
  // A move as a drag reports it: no button of its own, but the left button among those held down.
  QMouseEvent move(QEvent::MouseMove, centre(4, 3), grid->viewport()->mapToGlobal(centre(4, 3)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &move);
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(4, 3));
  EXPECT_EQ(grid->Clip(), "2.1\t2.2\t2.3\r3.1\t3.2\t3.3\r4.1\t4.2\t4.3");
  // With Shift the anchor stays at (2, 1) and the other corner goes to (1, 2), so the block now
  // reaches upwards: rows 1 to 2, columns 1 to 2.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(1, 2));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Clip(), "1.1\t1.2\r2.1\t2.2");
}

TEST_F(FlexGridTest, AClickOnAHeadingSelectsTheWholeColumnOrRow) {
  fill(6, 4);
  show();
  other->setFocus();
  events.clear();
  const QHeaderView* heads = grid->horizontalHeader();
  // Section 1 of the heading band is column 2 of the grid, and 5 pixels in lies clear of its edge.
  // The selected block leaves out the fixed heading cell, so Clip begins with "1.2".
  QTest::mouseClick(heads->viewport(), Qt::LeftButton, {},
                    QPoint(heads->sectionViewportPosition(1) + 5, heads->height() / 2));
  EXPECT_EQ(events, (Events{"GotFocus", "LeaveCell 1,1", "MouseDown 1", "Click"}));
  EXPECT_EQ(grid->Clip(), "1.2\r2.2\r3.2\r4.2\r5.2");
  const QHeaderView* side = grid->verticalHeader();
  // Section 2 beside the rows is row 3 of the grid. Its fixed cell "3.0" stays out of the block as
  // well.
  QTest::mouseClick(side->viewport(), Qt::LeftButton, {}, QPoint(5, side->sectionViewportPosition(2) + 3));
  EXPECT_EQ(grid->Clip(), "3.1\t3.2\t3.3");
}

TEST_F(FlexGridTest, SelectionByRowSelectsWholeRows) {
  fill(6, 4);
  grid->Set_SelectionMode(FlexGrid::SelectionByRow);
  show();
  grid->SetFocus();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(3, 2));
  // The click lands in column 2, but the anchor goes to column 1, the first scrollable one, so the
  // block spans the whole row.
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Clip(), "3.1\t3.2\t3.3");
  QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(grid->Clip(), "3.1\t3.2\t3.3\r4.1\t4.2\t4.3");
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // The expected anchor and opposite corner after one key. Without Shift both move together; with
  // Shift the anchor stays and the corner moves.
  std::int32_t row, col, row_sel, col_sel;  // from (3, 2)
};

class FlexGridKeys : public FlexGridTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FlexGridKeys, ArrowKeysMoveOrExtendWithinTheScrollableCells) {
  const KeyCase& c = GetParam();
  fill(6, 4);
  show();
  grid->SetFocus();
  // Start at (3, 2) in a 6 x 4 grid, where the scrollable cells are rows 1 to 5 and columns 1 to
  // 3. Home therefore stops at column 1 and Page Down at row 5.
  grid->Set_Row(3);
  grid->Set_Col(2);
  QTest::keyClick(grid, c.key, c.modifiers);
  EXPECT_EQ(grid->Row(), c.row);
  EXPECT_EQ(grid->Col(), c.col);
  EXPECT_EQ(grid->RowSel(), c.row_sel);
  EXPECT_EQ(grid->ColSel(), c.col_sel);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FlexGridKeys,
    ::testing::Values(KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, 4, 2, 4, 2},
                      KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, 3, 1, 3, 1},
                      KeyCase{"Shift_up", Qt::Key_Up, Qt::ShiftModifier, 3, 2, 2, 2},
                      KeyCase{"Home_stops_before_the_fixed_column", Qt::Key_Home, Qt::NoModifier, 3, 1, 3, 1},
                      KeyCase{"Ctrl_home", Qt::Key_Home, Qt::ControlModifier, 1, 1, 1, 1},
                      KeyCase{"Page_down_stops_at_the_last_row", Qt::Key_PageDown, Qt::NoModifier, 5, 2, 5, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlexGridTest, TypedKeysReachTheOwnerAndTheGridNeitherEditsNorSearches) {
  fill(6, 4);
  // Bait for the type-ahead search of Qt's item views: if the grid passed the typed x on to it,
  // the current row would jump to 5.
  grid->Set_TextMatrix(5, 1, "x-ray");
  show();
  grid->SetFocus();
  grid->Set_Row(1);
  grid->Set_Col(1);
  events.clear();
  QTest::keyClick(grid, Qt::Key_X);
  QTest::keyClick(grid, Qt::Key_Return);
  QTest::keyClick(grid, Qt::Key_Space);
  QTest::keyClick(grid, Qt::Key_Backspace);
  // Built by hand so that the event carries the accented text itself. It becomes 233, its
  // Windows-1252 code, while the key has no virtual code and KeyDown reports 0.
  QKeyEvent e_acute(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\u00E9"));
  QApplication::sendEvent(grid, &e_acute);
  EXPECT_EQ(grid->last_typed(), QString::fromUtf8("\u00E9"));
  // A character the code page lacks is no '?': a negative code, kept as typed.
  QKeyEvent zhe(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u0416"));
  QApplication::sendEvent(grid, &zhe);
  EXPECT_EQ(grid->last_typed(), QString::fromUtf8("\u0416"));
  // Each key gives KeyDown with the code of the key, then KeyPress with the code of the character:
  // the X key is 88, the x it types is 120.
  EXPECT_EQ(events,
            (Events{"KeyDown 88/0", "KeyPress 120", "KeyDown 13/0", "KeyPress 13", "KeyDown 32/0", "KeyPress 32",
                    "KeyDown 8/0", "KeyPress 8", "KeyDown 0/0", "KeyPress 233", "KeyDown 0/0", "KeyPress -1"}));
  EXPECT_EQ(grid->Row(), 1) << "no search by the typed x";
  EXPECT_TRUE(grid->findChildren<QLineEdit*>().isEmpty()) << "no editor of its own";
}

TEST_F(FlexGridTest, CtrlCCopiesNothingByItself) {
  fill(6, 4);
  show();
  grid->SetFocus();
  // A known text goes on the clipboard first, because Qt's item views copy the current cell on
  // Ctrl+C unless the key is kept from them.
  QGuiApplication::clipboard()->setText("before");
  events.clear();
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  // The last entry is a KeyDown: 67 is the C key and 2 the Ctrl state. A KeyPress after it would
  // mean that the chord was treated as typing.
  EXPECT_EQ(events.back(), "KeyDown 67/2") << "a Ctrl chord types nothing";
}

TEST_F(FlexGridTest, CtrlCXAndVOnTheGridRunTheWindowsShortcuts) {
  fill(6, 4);
  std::vector<std::string> run;
  // The actions belong to the window, not to the grid. They run only if the grid, which has the
  // focus, does not claim these keys for itself.
  for (const auto& [keys, name] : {std::pair{QKeySequence::Copy, "copy"}, std::pair{QKeySequence::Cut, "cut"},
                                   std::pair{QKeySequence::Paste, "paste"}}) {
    auto* action = new QAction(&window);
    action->setShortcut(keys);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, [&run, name = std::string(name)] { run.push_back(name); });
  }
  show();
  grid->SetFocus();
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(run, (std::vector<std::string>{"copy", "cut", "paste"}));
}

TEST_F(FlexGridTest, EscapeOnTheGridIsTypedAndGoesOnToTheWindow) {
  fill(6, 4);
  show();
  grid->SetFocus();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(grid, &escape);
  // An event that nobody accepts travels on to the parent widgets, which is how the window can
  // still act on Escape after the grid has raised its KeyPress 27.
  EXPECT_FALSE(escape.isAccepted());
  EXPECT_EQ(events.back(), "KeyPress 27");
}

TEST_F(FlexGridTest, TabLeavesTheGrid) {
  fill(6, 4);
  show();
  grid->SetFocus();
  // Qt's table view would by default move to the next cell on Tab. Here the focus has to leave,
  // and the current column stays 1.
  QTest::keyClick(grid, Qt::Key_Tab);
  EXPECT_FALSE(testing::has_window_focus(grid));
  EXPECT_EQ(grid->Col(), 1);
}

TEST_F(FlexGridTest, FocusMovedByAMenuOrAnotherWindowRaisesNoFocusEvents) {
  fill(6, 4);
  show();
  other->setFocus();
  events.clear();
  // The focus really moves both times; just the reason given with it tells the grid to stay
  // silent. The same moves for Tab and for the mouse are logged below.
  grid->setFocus(Qt::PopupFocusReason);
  other->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_TRUE(events.empty());
  grid->setFocus(Qt::TabFocusReason);
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(events, (Events{"GotFocus", "LostFocus"}));
}

TEST_F(FlexGridTest, KeyCodesAndShiftStates) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The expected virtual key code, and the sum of Shift 1, Ctrl 2 and Alt 4.
    std::int16_t code, shift;
  };
  // The keypad modifier changes the code of a key, 55 for the 7 above the letters and 103 for the
  // one on the keypad, but adds nothing to the shift state.
  for (const Case& c : {Case{Qt::Key_Return, Qt::NoModifier, 13, 0}, Case{Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
                        Case{Qt::Key_Escape, Qt::NoModifier, 27, 0}, Case{Qt::Key_Up, Qt::ShiftModifier, 38, 1},
                        Case{Qt::Key_Down, Qt::ControlModifier, 40, 2}, Case{Qt::Key_A, Qt::AltModifier, 65, 4},
                        Case{Qt::Key_7, Qt::NoModifier, 55, 0}, Case{Qt::Key_7, Qt::KeypadModifier, 103, 0},
                        Case{Qt::Key_Period, Qt::NoModifier, 190, 0}, Case{Qt::Key_F5, Qt::NoModifier, 116, 0}}) {
    // The event carries no text, so the code must come from the key and its modifiers alone.
    QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(virtual_key_code(e), c.code) << c.key;
    EXPECT_EQ(shift_state(c.modifiers), c.shift) << c.key;
  }
}

}  // namespace
}  // namespace zorvak
