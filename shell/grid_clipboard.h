// Grid cells through the clipboard as plain text: one line per grid row, a
// tab between the cells of a line and a carriage return after every line, so
// that blocks move between the program's grids and to and from spreadsheets
// and editors. The Edit commands choose the grid and call the four
// procedures; the text rules and the paste arithmetic are plain functions
// beside them.
//
// Pasting reads text from other programs as well as the program's own: a
// carriage return with a line feed, a carriage return alone and a line feed
// alone each end a row. A text wider than the grid from the current column
// on is cut at the grid's last column. Texts of any length paste.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

class FlexGrid;

// ---- Text rules ------------------------------------------------------------------------

// The clipboard text of a copied block: the grid's Clip and one carriage
// return, so every row, the last too, ends in a carriage return.
std::string copied_text(const std::string& clip);

// A clipboard text made ready for the grid: every line end turned into one
// carriage return and one added after a last line without it, so that a cell
// copied from another program pastes; rows = the number of lines; columns =
// one more than the tabs before the first line end.
// Later lines are not counted: a shorter or longer line goes to the grid as
// it is.
struct PastedText {
  std::string text;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
};
PastedText read_pasted_text(const std::string& clipboard);

// The first `rows` rows of a pasted text (all of it when it has no more).
PastedText first_rows(const PastedText& pasted, std::int32_t rows);

// Where a paste goes in a grid of `rows` rows and `cols` columns whose
// current cell is (row, col): new_rows empty rows added at insert_at,
// insert_at + 1, ...; then the block from (row, col) to (row_sel, col_sel)
// takes the text.
struct PastePlan {
  std::int32_t insert_at = 0;
  std::int32_t new_rows = 0;
  std::int32_t row = 0;
  std::int32_t row_sel = 0;
  std::int32_t col_sel = 0;
};
// Overwrite: from the current cell on, rows added at the end when the rows
// from the current one to the last are too few.
PastePlan plan_paste_overwrite(std::int32_t row, std::int32_t col, std::int32_t rows, std::int32_t cols,
                               const PastedText& pasted);
// Insert: as many new rows directly below the current row as the text has
// rows, filled from the current column on.
PastePlan plan_paste_insert(std::int32_t row, std::int32_t col, std::int32_t rows, std::int32_t cols,
                            const PastedText& pasted);

// ---- The procedures ------------------------------------------------------------------------

// Repainting of a grid stopped for the lifetime of the object and started
// again at its end, also when a step fails, so a paste, a copy or a change
// of many rows shows as one change and never leaves the grid frozen.
class RedrawPause {
 public:
  explicit RedrawPause(FlexGrid& grid);
  ~RedrawPause();
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

 private:
  FlexGrid& grid_;
};

// Puts the selected block (rows Row..RowSel, columns Col..ColSel, in either
// order) on the clipboard as text. Once the clipboard is emptied, a step
// that fails is passed over, so the grid's sizes, view and repainting are
// always put back.
void Copy_Grid_Cells(FlexGrid& grid);
// As Copy_Grid_Cells, then empties the text of every cell of the block; the
// grid keeps its rows.
void Cut_Grid_Cells(FlexGrid& grid);
// Writes the clipboard text over the grid from the current cell on, adding
// rows at the end as needed (Paste Overwrite); the pasted block stays
// selected. A text without a line end pastes nothing and says nothing. A grid
// of fixed size (`grows` false: a table that holds so many rows) takes the
// pasted rows up to its last row only; the number of pasted rows left out is
// handed back.
std::int32_t Paste_Grid_Text(FlexGrid& grid, bool grows = true);
// Inserts as many empty rows below the current row as the text has rows and
// writes the text into them from the current column on (Paste Insert); the
// new rows stay selected.
void Paste_Grid_Insert(FlexGrid& grid);

}  // namespace zorvak
