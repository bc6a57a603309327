// The flexible grid's content: its shape, the sizes of its rows and columns,
// their data, the texts of the cells and the adding and removing of rows.
#include <QAbstractButton>
#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/qt/clip_text.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/flex_grid_parts.h"

namespace zorvak {

// ---- Shape ------------------------------------------------------------------------------

void FlexGrid::Set_Rows(std::int32_t value) {
  // One row at least must remain, and the fixed row cannot be cut away.
  if (value < 1 || value < fixed_rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
  if (value == rows_) return;
  const int old_rows = rows_ - fixed_rows_;
  const int new_rows = value - fixed_rows_;
  if (value > rows_) {
    // The model counts scrollable rows only, and both ends of the range belong to it. From 3 to 5
    // rows with one fixed, old_rows is 2 and new_rows 4, so rows 2 to 3 are announced. The arrays
    // and rows_ must change between the begin and end calls, or the view would work from a wrong
    // count.
    model_->beginInsertRows(QModelIndex(), old_rows, new_rows - 1);
    // The five row arrays run in parallel and must keep the same length. A new row has empty
    // texts, no kept values and -1 for the default height.
    cells_.resize(value, std::vector<std::string>(cols_));
    kept_.resize(value);
    row_height_.resize(value, -1);
    row_data_.resize(value, 0);
    row_key_.resize(value, 0);
    rows_ = value;
    model_->endInsertRows();
  } else {
    // The same range seen from the other side: from 5 to 3 rows with one fixed, rows 2 to 3 go.
    model_->beginRemoveRows(QModelIndex(), new_rows, old_rows - 1);
    cells_.resize(value);
    kept_.resize(value);
    row_height_.resize(value);
    row_data_.resize(value);
    row_key_.resize(value);
    rows_ = value;
    model_->endRemoveRows();
    // The current cell and the end of the block must not point past the last row, since cells_ is
    // indexed with them.
    row_ = std::min(row_, rows_ - 1);
    row_sel_ = std::min(row_sel_, rows_ - 1);
  }
  changed_cells();
}

void FlexGrid::Set_Cols(std::int32_t value) {
  if (value < 1 || value < fixed_cols_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Col value");
  if (value == cols_) return;
  const int old_cols = cols_ - fixed_cols_;
  const int new_cols = value - fixed_cols_;
  // Used by both branches, as it has to run between the model's begin and end calls whichever way
  // the count goes.
  auto resize_all = [&] {
    for (auto& row : cells_) row.resize(value);
    // A row of kept_ may be shorter than the grid is wide, which means no values there. It is only
    // ever cut, so that columns added later do not bring old values back.
    for (auto& row : kept_)
      if (row.size() > static_cast<std::size_t>(value)) row.resize(value);
    col_width_.resize(value, -1);
    col_data_.resize(value, 0);
    col_alignment_.resize(value, AlignGeneral);
    fixed_alignment_.resize(value, AlignGeneral);
    cols_ = value;
  };
  if (value > cols_) {
    model_->beginInsertColumns(QModelIndex(), old_cols, new_cols - 1);
    resize_all();
    model_->endInsertColumns();
  } else {
    model_->beginRemoveColumns(QModelIndex(), new_cols, old_cols - 1);
    resize_all();
    model_->endRemoveColumns();
    col_ = std::min(col_, cols_ - 1);
    col_sel_ = std::min(col_sel_, cols_ - 1);
  }
  changed_cells();
  update_headers();
}

void FlexGrid::Set_FixedRows(std::int32_t value) {
  // At most one row can be fixed, as the heading band shows only row 0.
  if (value < 0 || value > 1 || value > rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
  if (value == fixed_rows_) return;
  // Row 0 passes between the band and the scrollable model, which shifts the model's other rows by
  // one; hence a reset and not an insertion.
  model_->beginResetModel();
  fixed_rows_ = value;
  model_->endResetModel();
  // The current cell leaves the fixed row, unless no scrollable row is left to take it.
  if (rows_ > fixed_rows_) {
    row_ = std::max(row_, fixed_rows_);
    row_sel_ = std::max(row_sel_, fixed_rows_);
  }
  // The view's row numbers have shifted against the stored heights, so every size is applied
  // afresh.
  apply_all_sizes();
}

void FlexGrid::Set_FixedCols(std::int32_t value) {
  if (value < 0 || value > 1 || value > cols_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Col value");
  if (value == fixed_cols_) return;
  model_->beginResetModel();
  fixed_cols_ = value;
  model_->endResetModel();
  if (cols_ > fixed_cols_) {
    col_ = std::max(col_, fixed_cols_);
    col_sel_ = std::max(col_sel_, fixed_cols_);
  }
  apply_all_sizes();
}

// ---- Sizes ----------------------------------------------------------------------------------

int FlexGrid::default_row_pixels() const {
  // Room for a line of text with 4 pixels to spare, or the minimum height where that is more.
  return std::max(fontMetrics().height() + 4, nearest_pixels_from_twips(row_height_min_));
}

int FlexGrid::row_pixels(std::int32_t row) const {
  // A stored height of 0 hides the row, a negative one means the default, and a positive one is
  // raised to the minimum. The stored number itself stays as it was set.
  const std::int32_t t = row_height_[row];
  if (t == 0) return 0;
  if (t < 0) return default_row_pixels();
  return std::max(nearest_pixels_from_twips(t), nearest_pixels_from_twips(row_height_min_));
}

int FlexGrid::col_pixels(std::int32_t col) const {
  // The same three cases as for rows, but columns have no minimum.
  const std::int32_t t = col_width_[col];
  if (t == 0) return 0;
  return t < 0 ? kDefaultColPixels : nearest_pixels_from_twips(t);
}

std::int32_t FlexGrid::RowHeight(std::int32_t row) const {
  check_row(row);
  const std::int32_t t = row_height_[row];
  // The -1 inside is never handed out; callers get the default's size in twips. A row set to 200
  // under a minimum of 300 reads 300, and 200 again once the minimum is lowered to 0.
  if (t < 0) return twips_from_pixels(default_row_pixels());
  return t == 0 ? 0 : std::max(t, row_height_min_);
}

void FlexGrid::Set_RowHeight(std::int32_t row, std::int32_t twips) {
  check_row(row);
  // Negative heights are kept for the default, so a caller cannot store one.
  if (twips < 0) zorvak::raise(ErrorCode::InvalidCall);
  row_height_[row] = twips;
  apply_row_size(row);
}

std::int32_t FlexGrid::ColWidth(std::int32_t col) const {
  check_col(col);
  const std::int32_t t = col_width_[col];
  return t < 0 ? twips_from_pixels(kDefaultColPixels) : t;
}

void FlexGrid::Set_ColWidth(std::int32_t col, std::int32_t twips) {
  check_col(col);
  if (twips < 0) zorvak::raise(ErrorCode::InvalidCall);
  col_width_[col] = twips;
  apply_col_size(col);
}

void FlexGrid::Set_RowHeightMin(std::int32_t twips) {
  if (twips < 0) zorvak::raise(ErrorCode::InvalidCall);
  row_height_min_ = twips;
  apply_all_sizes();
}

void FlexGrid::apply_row_size(std::int32_t row) {
  // While repainting is stopped the change is only noted in sizes_pending_; the stored heights
  // already hold the new value.
  if (!redraw_) {
    sizes_pending_ = true;
    return;
  }
  // The fixed row is no row of the view but the band of column headings, so its height is that
  // band's thickness. The view must then lay out its bands again.
  if (row < fixed_rows_) {
    column_heads_->thickness = row_pixels(row);
    column_heads_->setHidden(column_heads_->thickness == 0);
    updateGeometries();
    return;
  }
  const int r = row - fixed_rows_;
  const int px = row_pixels(row);
  if (px == 0) {
    setRowHidden(r, true);
  } else {
    // A row hidden by an earlier zero must be shown again to take up its new height.
    if (isRowHidden(r)) setRowHidden(r, false);
    setRowHeight(r, px);
  }
}

void FlexGrid::apply_col_size(std::int32_t col) {
  if (!redraw_) {
    sizes_pending_ = true;
    return;
  }
  // The fixed column's width is likewise the thickness of the band of row headings.
  if (col < fixed_cols_) {
    row_heads_->thickness = col_pixels(col);
    row_heads_->setHidden(row_heads_->thickness == 0);
    updateGeometries();
    return;
  }
  const int c = col - fixed_cols_;
  const int px = col_pixels(col);
  if (px == 0) {
    setColumnHidden(c, true);
  } else {
    if (isColumnHidden(c)) setColumnHidden(c, false);
    setColumnWidth(c, px);
  }
}

void FlexGrid::apply_all_sizes() {
  if (!redraw_) {
    sizes_pending_ = true;
    return;
  }
  sizes_pending_ = false;
  // Covers sections that get no height of their own, before the loops size the existing ones.
  row_heads_->setDefaultSectionSize(default_row_pixels());
  column_heads_->thickness = fixed_rows_ > 0 ? row_pixels(0) : 0;
  column_heads_->setHidden(column_heads_->thickness == 0);
  row_heads_->thickness = fixed_cols_ > 0 ? col_pixels(0) : 0;
  row_heads_->setHidden(row_heads_->thickness == 0);
  for (std::int32_t r = fixed_rows_; r < rows_; ++r) apply_row_size(r);
  for (std::int32_t c = fixed_cols_; c < cols_; ++c) apply_col_size(c);
  updateGeometries();
  update_headers();
}

std::int32_t FlexGrid::RowData(std::int32_t row) const {
  check_row(row);
  return row_data_[row];
}

void FlexGrid::Set_RowData(std::int32_t row, std::int32_t value) {
  check_row(row);
  row_data_[row] = value;
}

std::int32_t FlexGrid::row_key(std::int32_t row) const {
  check_row(row);
  return row_key_[row];
}

void FlexGrid::set_row_key(std::int32_t row, std::int32_t value) {
  check_row(row);
  row_key_[row] = value;
}

std::int32_t FlexGrid::ColData(std::int32_t col) const {
  check_col(col);
  return col_data_[col];
}

void FlexGrid::Set_ColData(std::int32_t col, std::int32_t value) {
  check_col(col);
  col_data_[col] = value;
}

// ---- Text ---------------------------------------------------------------------------------------

std::string FlexGrid::TextMatrix(std::int32_t row, std::int32_t col) const {
  check_row(row);
  check_col(col);
  return cells_[row][col];
}

void FlexGrid::Set_TextMatrix(std::int32_t row, std::int32_t col, const std::string& text) {
  check_row(row);
  check_col(col);
  write_cell(row, col, text);
  // A heading lies in a band or the corner, which repaint apart from the scrollable cells.
  if (row < fixed_rows_ || col < fixed_cols_)
    update_headers();
  else
    changed_cells();
}

std::string FlexGrid::Text() const { return TextMatrix(row_, col_); }

// Neither checks the range nor repaints: callers do both, so that a block of many cells costs one
// repaint.
void FlexGrid::write_cell(std::int32_t row, std::int32_t col, const std::string& text) {
  // An unchanged text also keeps the value stored beside it; a new text drops that value, which
  // belonged to the old one.
  if (cells_[row][col] == text) return;
  cells_[row][col] = text;
  auto& kept = kept_[row];
  if (static_cast<std::size_t>(col) < kept.size()) kept[col].reset();
}

void FlexGrid::Set_CellValue(std::int32_t row, std::int32_t col, const std::string& text, const std::string& value) {
  // The text goes first, because a changed text clears the kept value and would wipe out one
  // stored before it.
  Set_TextMatrix(row, col, text);
  auto& kept = kept_[row];
  // Rows of kept_ grow only as far as needed: a value in column 3 of an empty row makes it 4 long,
  // the first three without a value.
  if (kept.size() <= static_cast<std::size_t>(col)) kept.resize(static_cast<std::size_t>(col) + 1);
  kept[col] = value;
}

bool FlexGrid::HasCellValue(std::int32_t row, std::int32_t col) const {
  check_row(row);
  check_col(col);
  const auto& kept = kept_[row];
  return static_cast<std::size_t>(col) < kept.size() && kept[col].has_value();
}

std::string FlexGrid::CellValue(std::int32_t row, std::int32_t col) const {
  // HasCellValue checks the range, so the direct indexing after it is within bounds. Without a
  // kept value the text stands in.
  return HasCellValue(row, col) ? *kept_[row][col] : cells_[row][col];
}

void FlexGrid::changed_cells() {
  // While repainting is stopped, starting it again repaints everything.
  if (redraw_) viewport()->update();
}

void FlexGrid::update_headers() {
  if (!redraw_) return;
  column_heads_->viewport()->update();
  row_heads_->viewport()->update();
  if (corner_ != nullptr) corner_->update();
}

// ---- Rows -------------------------------------------------------------------------------------

void FlexGrid::AddItem(const std::string& item, std::int32_t index) {
  // The new row goes in before index; index equal to rows_ appends it.
  if (index < fixed_rows_ || index > rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
  std::vector<std::string> cells(cols_);
  const ClipRows parts = split_clip_text(item);
  // Only the first line of the text is used. Cells beyond the last column are dropped, and missing
  // ones stay empty.
  if (!parts.empty())
    for (std::size_t j = 0; j < parts[0].size() && j < cells.size(); ++j) cells[j] = parts[0][j];
  const int r = index - fixed_rows_;
  model_->beginInsertRows(QModelIndex(), r, r);
  // Every row array gets its entry at the same index, or heights, data and keys would belong to
  // the wrong rows.
  cells_.insert(cells_.begin() + index, std::move(cells));
  kept_.emplace(kept_.begin() + index);
  row_height_.insert(row_height_.begin() + index, -1);
  row_data_.insert(row_data_.begin() + index, 0);
  row_key_.insert(row_key_.begin() + index, 0);
  ++rows_;
  model_->endInsertRows();
  changed_cells();
}

void FlexGrid::RemoveItem(std::int32_t index) {
  if (index < fixed_rows_ || index >= rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
  // With one fixed row and 2 rows in all, 2 - 1 leaves a single scrollable row, which has to stay.
  if (rows_ - fixed_rows_ <= 1) zorvak::raise(ErrorCode::InvalidCall, "Cannot remove last non-fixed row");
  const int r = index - fixed_rows_;
  model_->beginRemoveRows(QModelIndex(), r, r);
  cells_.erase(cells_.begin() + index);
  kept_.erase(kept_.begin() + index);
  row_height_.erase(row_height_.begin() + index);
  row_data_.erase(row_data_.begin() + index);
  row_key_.erase(row_key_.begin() + index);
  --rows_;
  model_->endRemoveRows();
  // Needed when the last row was current; otherwise row_ keeps its number and now means the row
  // that moved up.
  row_ = std::min(row_, rows_ - 1);
  row_sel_ = std::min(row_sel_, rows_ - 1);
  changed_cells();
}

}  // namespace zorvak
