// The flexible grid: its construction, the current cell and the selection,
// the view (top row, left column, repainting) and the places of its cells.
// Its content, painting, input and Clip live in the flex_grid_*.cpp beside it.
#include "platform/qt/flex_grid.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid_parts.h"

namespace zorvak {

// ---- The grid -------------------------------------------------------------------------

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent) {
  model_ = new FlexGridModel(this);
  column_heads_ = new FlexGridHeader(Qt::Horizontal, this);
  row_heads_ = new FlexGridHeader(Qt::Vertical, this);
  // Every store is sized from the starting shape of 2 by 2, and the size stores begin at -1, the
  // default size. They are filled before setModel, because the view may query the model from then
  // on.
  cells_.assign(rows_, std::vector<std::string>(cols_));
  kept_.assign(rows_, {});
  row_height_.assign(rows_, -1);
  row_data_.assign(rows_, 0);
  row_key_.assign(rows_, 0);
  col_width_.assign(cols_, -1);
  col_data_.assign(cols_, 0);
  col_alignment_.assign(cols_, AlignGeneral);
  fixed_alignment_.assign(cols_, AlignGeneral);

  setModel(model_);
  setHorizontalHeader(column_heads_);
  setVerticalHeader(row_heads_);
  setItemDelegate(new FlexGridCellPainter(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  // Tab is left to move the focus between controls instead of walking the cells.
  setTabKeyNavigation(false);
  setAutoScroll(false);
  setDragEnabled(false);
  setWordWrap(false);
  // Scrolling per item makes a scroll bar's value a count of shown rows or columns, which
  // Set_TopRow and Set_LeftCol rely on.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setFocusPolicy(Qt::StrongFocus);
  column_heads_->setDefaultSectionSize(kDefaultColPixels);

  // QTableView has no accessor for its corner button, so it is looked up by type among the direct
  // children. Later uses test the pointer for null.
  corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (corner_ != nullptr) {
    corner_->setFocusPolicy(Qt::NoFocus);
    corner_->installEventFilter(this);
  }
  // Sizes go last, when the model and both headers are in place.
  apply_all_sizes();
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::check_row(std::int32_t row) const {
  // Fixed rows count as valid here: with 2 rows, 0 and 1 pass and 2 raises.
  if (row < 0 || row >= rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
}

void FlexGrid::check_col(std::int32_t col) const {
  if (col < 0 || col >= cols_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Col value");
}

// ---- Current cell and selection ----------------------------------------------------------

void FlexGrid::move_current(std::int32_t row, std::int32_t col) {
  // Emitted before the assignments, so a handler still reads the old cell from Row and Col. If the
  // handler moves the current cell itself, the assignments below override that.
  if (row != row_ || col != col_) emit LeaveCell();
  row_ = row_sel_ = row;
  col_ = col_sel_ = col;
  viewport()->update();
}

void FlexGrid::Set_Row(std::int32_t value) {
  // Checked first, so a bad value raises before LeaveCell is sent or anything moves.
  check_row(value);
  move_current(value, col_);
  scroll_to_cell(row_, col_);
}

void FlexGrid::Set_Col(std::int32_t value) {
  check_col(value);
  move_current(row_, value);
  scroll_to_cell(row_, col_);
}

void FlexGrid::Set_RowSel(std::int32_t value) {
  check_row(value);
  // Only the far corner moves: the current cell stays, no LeaveCell is sent and the view does not
  // scroll.
  row_sel_ = value;
  viewport()->update();
}

void FlexGrid::Set_ColSel(std::int32_t value) {
  check_col(value);
  col_sel_ = value;
  viewport()->update();
}

void FlexGrid::Set_SelectionMode(std::int16_t value) {
  if (value < SelectionFree || value > SelectionByColumn) zorvak::raise(ErrorCode::InvalidCall);
  selection_mode_ = value;
}

bool FlexGrid::in_block(std::int32_t row, std::int32_t col) const {
  // The corners may lie in either order: Row 5 with RowSel 2 covers rows 2 to 5.
  return row >= std::min(row_, row_sel_) && row <= std::max(row_, row_sel_) && col >= std::min(col_, col_sel_) &&
         col <= std::max(col_, col_sel_);
}

// ---- View ---------------------------------------------------------------------------------

void FlexGrid::lay_out_now() const {
  // Qt postpones layout after changes, and until it is done positions and scroll ranges are out of
  // date. The cast lets const getters such as TopRow bring the view up to date first.
  auto* self = const_cast<FlexGrid*>(this);
  self->executeDelayedItemsLayout();
  self->updateGeometries();
}

std::int32_t FlexGrid::TopRow() const {
  lay_out_now();
  const int r = rowAt(0);
  // The view numbers rows without the fixed ones: with one fixed row, view row 3 is grid row 4.
  // With no row at the top edge, the first scrollable row is given.
  return r < 0 ? fixed_rows_ : r + fixed_rows_;
}

void FlexGrid::Set_TopRow(std::int32_t value) {
  if (value < fixed_rows_ || value >= rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
  // The scroll bar clamps a value to its range, so the range must be current before it is set.
  lay_out_now();
  // Hidden rows take no step on the scroll bar. For value 6 with one fixed row, view rows 0 to 4
  // are walked; if two are hidden, the bar is set to 3.
  int shown_before = 0;
  for (int r = 0; r < value - fixed_rows_; ++r)
    if (!isRowHidden(r)) ++shown_before;
  verticalScrollBar()->setValue(shown_before);
}

std::int32_t FlexGrid::LeftCol() const {
  lay_out_now();
  const int c = columnAt(0);
  return c < 0 ? fixed_cols_ : c + fixed_cols_;
}

void FlexGrid::Set_LeftCol(std::int32_t value) {
  if (value < fixed_cols_ || value >= cols_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Col value");
  lay_out_now();
  int shown_before = 0;
  for (int c = 0; c < value - fixed_cols_; ++c)
    if (!isColumnHidden(c)) ++shown_before;
  // Counted as in Set_TopRow, with hidden columns left out.
  horizontalScrollBar()->setValue(shown_before);
}

void FlexGrid::scroll_to_cell(std::int32_t row, std::int32_t col) {
  lay_out_now();
  // -1 marks a direction with nothing to scroll to, because the cell is fixed or, as tested below,
  // hidden.
  int r = row >= fixed_rows_ ? row - fixed_rows_ : -1;
  int c = col >= fixed_cols_ ? col - fixed_cols_ : -1;
  if (r >= 0 && isRowHidden(r)) r = -1;
  if (c >= 0 && isColumnHidden(c)) c = -1;
  if (r < 0 && c < 0) return;
  // The first row or column in view stands in for the missing one, so only the other direction
  // scrolls. Row 0 and Col 4, with one fixed of each, look for view column 3 in the row now at the
  // top.
  if (r < 0) r = rowAt(0);
  if (c < 0) c = columnAt(0);
  if (r < 0 || c < 0) return;
  scrollTo(model_->index(r, c), QAbstractItemView::EnsureVisible);
}

void FlexGrid::Set_Redraw(bool value) {
  // Calls do not nest: a single true ends any number of false calls.
  if (value == redraw_) return;
  redraw_ = value;
  if (!value) {
    setUpdatesEnabled(false);
    return;
  }
  // Waiting sizes are applied while updates are still off, so they appear together in the repaint
  // that follows.
  if (sizes_pending_) apply_all_sizes();
  setUpdatesEnabled(true);
  viewport()->update();
  update_headers();
}

void FlexGrid::Refresh() {
  // The cells, both heading bands and the corner are separate widgets, so each is repainted. While
  // Redraw is false, Qt ignores these calls.
  viewport()->repaint();
  column_heads_->viewport()->repaint();
  row_heads_->viewport()->repaint();
  if (corner_ != nullptr) corner_->repaint();
}

// ---- Geometry -------------------------------------------------------------------------------

QRect FlexGrid::cell_rect(std::int32_t row, std::int32_t col) const {
  check_row(row);
  check_col(col);
  lay_out_now();
  int x, w, y, h;
  // Each axis is decided on its own, so a column heading takes x from the view and y from the
  // heading band. A band's geometry is already relative to the grid, and a hidden band gives size
  // 0.
  if (col < fixed_cols_) {
    x = row_heads_->geometry().x();
    w = row_heads_->isHidden() ? 0 : row_heads_->width();
  } else {
    // Column positions are relative to the viewport, so its offset is added: a viewport at 40 and
    // a column at 100 give 140. The result can be negative for a column scrolled out to the left.
    x = viewport()->geometry().x() + columnViewportPosition(col - fixed_cols_);
    w = columnWidth(col - fixed_cols_);
  }
  if (row < fixed_rows_) {
    y = column_heads_->geometry().y();
    h = column_heads_->isHidden() ? 0 : column_heads_->height();
  } else {
    y = viewport()->geometry().y() + rowViewportPosition(row - fixed_rows_);
    h = rowHeight(row - fixed_rows_);
  }
  return QRect(x, y, w, h);
}

// Each of these four lays out the view again through cell_rect. At 15 twips a pixel, x 140 gives
// 2100.
std::int32_t FlexGrid::CellLeft() const { return twips_from_pixels(cell_rect(row_, col_).x()); }
std::int32_t FlexGrid::CellTop() const { return twips_from_pixels(cell_rect(row_, col_).y()); }
std::int32_t FlexGrid::CellWidth() const { return twips_from_pixels(cell_rect(row_, col_).width()); }
std::int32_t FlexGrid::CellHeight() const { return twips_from_pixels(cell_rect(row_, col_).height()); }
std::int32_t FlexGrid::Left() const { return twips_from_pixels(x()); }
std::int32_t FlexGrid::Top() const { return twips_from_pixels(y()); }

// The reason differs from Qt's menu and window-switch reasons, so this counts as an ordinary focus
// change.
void FlexGrid::SetFocus() { setFocus(Qt::OtherFocusReason); }

}  // namespace zorvak
