/*
 * Moves blocks of grid cells to the clipboard and back as tab- and carriage-return-separated text.
 * Copy and cut share one routine, which shrinks every scrollable row and column outside the
 * selection to nothing, takes the grid's Clip, then puts sizes and view back. A paste goes through
 * three stages: the clipboard text is checked and normalized, a plan of plain row and column
 * numbers is worked out, and only then is the grid changed. New rows must exist before the
 * selection is stretched over them, and the selection must be set before Set_Clip fills it.
 */
#include "shell/grid_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <exception>
#include <vector>

#include "messages/data_messages.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"

namespace zorvak {

namespace {

// Runs one step of a copy; a step that fails is passed over.
template <class Step>
void pass_over_failure(Step step) {
  // Each call guards one action, so a failure ends that action alone and the restoring steps after
  // it still run.
  try {
    step();
  } catch (const std::exception&) {
  }
}

void copy_block(FlexGrid& grid, bool cut) {
  const std::int32_t fixed_rows = grid.FixedRows(), fixed_cols = grid.FixedCols();
  const std::int32_t rows = grid.Rows(), cols = grid.Cols();
  const std::int32_t r1 = std::min(grid.Row(), grid.RowSel()), r2 = std::max(grid.Row(), grid.RowSel());
  const std::int32_t c1 = std::min(grid.Col(), grid.ColSel()), c2 = std::max(grid.Col(), grid.ColSel());
  RedrawPause pause(grid);
  // The view is read before any row is hidden, because the scrolling below overwrites it.
  const std::int32_t top = grid.TopRow(), left = grid.LeftCol();

  // The scrollable rows and columns outside the block are hidden while the
  // text is taken, their sizes parked in RowData and ColData.
  std::vector<std::int32_t> hidden_rows, hidden_cols;
  // Starts after the fixed rows, so headings keep their height. With 6 rows, 1 fixed and rows 2 to
  // 3 selected, rows 1, 4 and 5 are hidden.
  for (std::int32_t i = fixed_rows; i < rows; ++i) {
    if (i >= r1 && i <= r2) continue;
    // The height has to be parked before it is zeroed; the restoring loop reads it back from
    // RowData, replacing whatever that held.
    grid.Set_RowData(i, grid.RowHeight(i));
    grid.Set_RowHeight(i, 0);
    hidden_rows.push_back(i);
  }
  for (std::int32_t j = fixed_cols; j < cols; ++j) {
    if (j >= c1 && j <= c2) continue;
    grid.Set_ColData(j, grid.ColWidth(j));
    grid.Set_ColWidth(j, 0);
    hidden_cols.push_back(j);
  }
  // A grid with fixed rows only has no scrollable row to put at the top.
  if (rows > fixed_rows) grid.Set_TopRow(fixed_rows);
  if (cols > fixed_cols) grid.Set_LeftCol(fixed_cols);

  QClipboard* clipboard = QGuiApplication::clipboard();
  pass_over_failure([&] { clipboard->clear(); });
  pass_over_failure([&] { clipboard->setText(to_qstring(copied_text(grid.Clip()))); });
  // One guarded step per row, so a row that fails does not keep the others hidden.
  for (std::int32_t i : hidden_rows) pass_over_failure([&] { grid.Set_RowHeight(i, grid.RowData(i)); });
  for (std::int32_t j : hidden_cols) pass_over_failure([&] { grid.Set_ColWidth(j, grid.ColData(j)); });
  if (cut) {
    pass_over_failure([&] {
      for (std::int32_t i = r1; i <= r2; ++i)
        for (std::int32_t j = c1; j <= c2; ++j) grid.Set_TextMatrix(i, j, std::string());
    });
  }
  pass_over_failure([&] {
    if (rows > fixed_rows) grid.Set_TopRow(top);
  });
  pass_over_failure([&] {
    if (cols > fixed_cols) grid.Set_LeftCol(left);
  });
}

// The clipboard's text made ready for the grid; no rows (nothing to paste)
// after telling the user of a character the data cannot keep, which would
// otherwise become '?'.
PastedText clipboard_text() {
  const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
  // The check must come before from_qstring, which is where such a character would be lost.
  const QString outside = first_character_outside_code_page(text);
  if (!outside.isEmpty()) {
    Msg_Pasted_Character_Not_Stored(outside.toStdString(), static_cast<std::int32_t>(outside.toUcs4().value(0)));
    return {};
  }
  return read_pasted_text(from_qstring(text));
}

// Column 3 of 5 with 4 pasted columns gives min(6, 4) = 4, the last column.
std::int32_t last_pasted_column(std::int32_t col, std::int32_t cols, const PastedText& pasted) {
  return std::min(col + pasted.columns - 1, cols - 1);
}

}  // namespace

// The destructor switches repainting on without regard to its earlier state, so an inner pause on
// the same grid ends an outer one too. The grid must outlive the object.
RedrawPause::RedrawPause(FlexGrid& grid) : grid_(grid) { grid_.Set_Redraw(false); }

RedrawPause::~RedrawPause() { grid_.Set_Redraw(true); }

std::string copied_text(const std::string& clip) { return clip + '\r'; }

// Keeps `rows` equal to the number of carriage returns in `text`, which first_rows relies on.
// "a\tb\r\nc" becomes "a\tb\rc\r" with 2 rows and 2 columns; an empty text gives 0 rows, the
// callers' sign to stop.
PastedText read_pasted_text(const std::string& clipboard) {
  PastedText pasted;
  pasted.text.reserve(clipboard.size());
  for (std::size_t i = 0; i < clipboard.size(); ++i) {
    const char ch = clipboard[i];
    if (ch == '\r' || ch == '\n') {
      pasted.text += '\r';
      ++pasted.rows;
      // Steps over the line feed of a pair, which would otherwise count as a second, empty row.
      if (ch == '\r' && i + 1 < clipboard.size() && clipboard[i + 1] == '\n') ++i;
    } else {
      pasted.text += ch;
    }
  }
  // Text copied from another program seldom ends in a line end: a single
  // cell "12.5" would paste nothing. A last line without one is a row too.
  if (!pasted.text.empty() && pasted.text.back() != '\r') {
    pasted.text += '\r';
    ++pasted.rows;
  }
  const std::size_t first_end = pasted.text.find('\r');
  pasted.columns =
      1 + static_cast<std::int32_t>(std::count(pasted.text.begin(),
                                               first_end == std::string::npos
                                                   ? pasted.text.end()
                                                   : pasted.text.begin() + static_cast<std::ptrdiff_t>(first_end),
                                               '\t'));
  return pasted;
}

PastedText first_rows(const PastedText& pasted, std::int32_t rows) {
  if (rows >= pasted.rows) return pasted;
  PastedText first = pasted;
  first.rows = std::max(rows, 0);
  std::size_t end = 0;
  // Each pass moves `end` just past the next carriage return: for "a\rb\rc\r" and 2 rows it goes
  // 0, 2, 4, leaving "a\rb\r".
  for (std::int32_t r = 0; r < first.rows; ++r) end = pasted.text.find('\r', end) + 1;
  first.text = pasted.text.substr(0, end);
  return first;
}

PastePlan plan_paste_overwrite(std::int32_t row, std::int32_t col, std::int32_t rows, std::int32_t cols,
                               const PastedText& pasted) {
  PastePlan plan;
  const std::int32_t last = rows - 1;
  plan.insert_at = last + 1;
  // Row 3 of 5 leaves 2 rows (3 and 4); 4 pasted rows therefore need 2 more, added at 5, and the
  // block ends at row 6. A text that fits gives 0.
  plan.new_rows = std::max(0, pasted.rows - (last - row + 1));
  plan.row = row;
  plan.row_sel = row + pasted.rows - 1;
  plan.col_sel = last_pasted_column(col, cols, pasted);
  return plan;
}

PastePlan plan_paste_insert(std::int32_t row, std::int32_t col, std::int32_t /*rows*/, std::int32_t cols,
                            const PastedText& pasted) {
  PastePlan plan;
  // With the current row 3 and 2 pasted rows, rows 4 and 5 are added and become the block.
  plan.insert_at = row + 1;
  plan.new_rows = pasted.rows;
  plan.row = row + 1;
  plan.row_sel = row + pasted.rows;
  plan.col_sel = last_pasted_column(col, cols, pasted);
  return plan;
}

void Copy_Grid_Cells(FlexGrid& grid) { copy_block(grid, false); }

void Cut_Grid_Cells(FlexGrid& grid) { copy_block(grid, true); }

std::int32_t Paste_Grid_Text(FlexGrid& grid, bool grows) {
  PastedText pasted = clipboard_text();
  if (pasted.rows == 0) return 0;
  RedrawPause pause(grid);
  PastePlan plan = plan_paste_overwrite(grid.Row(), grid.Col(), grid.Rows(), grid.Cols(), pasted);
  // For a grid of fixed size, the rows the plan would add are exactly those that do not fit. Once
  // they are trimmed, the second plan adds none and ends at the last row.
  const std::int32_t left_out = grows ? 0 : plan.new_rows;
  if (left_out > 0) {
    pasted = first_rows(pasted, pasted.rows - left_out);
    plan = plan_paste_overwrite(grid.Row(), grid.Col(), grid.Rows(), grid.Cols(), pasted);
  }
  for (std::int32_t k = 0; k < plan.new_rows; ++k) grid.AddItem(std::string(), plan.insert_at + k);
  grid.Set_ColSel(plan.col_sel);
  grid.Set_RowSel(plan.row_sel);
  grid.Set_Clip(pasted.text);
  return left_out;
}

void Paste_Grid_Insert(FlexGrid& grid) {
  const PastedText pasted = clipboard_text();
  if (pasted.rows == 0) return;
  const PastePlan plan = plan_paste_insert(grid.Row(), grid.Col(), grid.Rows(), grid.Cols(), pasted);
  RedrawPause pause(grid);
  for (std::int32_t k = 0; k < plan.new_rows; ++k) grid.AddItem(std::string(), plan.insert_at + k);
  // The block starts on the first new row, not the current one, so the row moves before the
  // selection is stretched; the column stays.
  grid.Set_Row(plan.row);
  grid.Set_RowSel(plan.row_sel);
  grid.Set_ColSel(plan.col_sel);
  grid.Set_Clip(pasted.text);
}

}  // namespace zorvak
