#include "platform/qt/flex_grid.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/qt/clip_text.h"
#include "platform/qt/control_focus.h"
#include "platform/qt/text.h"

namespace zorvak {

namespace {

constexpr int kDefaultColPixels = 64;  // a column never sized: 960 twips
constexpr int kTextMargin = 3;         // pixels between a cell's edge and its text

bool looks_numeric(const std::string& text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  std::size_t e = text.find_last_not_of(' ');
  const std::string s = text.substr(b, e - b + 1);
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

Qt::Alignment qt_alignment(std::int16_t code, const std::string& text) {
  switch (code) {
    case FlexGrid::AlignLeftTop:
      return Qt::AlignLeft | Qt::AlignTop;
    case FlexGrid::AlignLeftCenter:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case FlexGrid::AlignLeftBottom:
      return Qt::AlignLeft | Qt::AlignBottom;
    case FlexGrid::AlignCenterTop:
      return Qt::AlignHCenter | Qt::AlignTop;
    case FlexGrid::AlignCenterCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case FlexGrid::AlignCenterBottom:
      return Qt::AlignHCenter | Qt::AlignBottom;
    case FlexGrid::AlignRightTop:
      return Qt::AlignRight | Qt::AlignTop;
    case FlexGrid::AlignRightCenter:
      return Qt::AlignRight | Qt::AlignVCenter;
    case FlexGrid::AlignRightBottom:
      return Qt::AlignRight | Qt::AlignBottom;
    default:
      return (looks_numeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
}

std::int16_t button_code(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

bool is_navigation_key(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// The character a key types (a carriage return for Enter, an escape, a
// backspace); nothing for a key that types none.
std::optional<QString> typed_character(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QString(QChar(13));
    case Qt::Key_Escape:
      return QString(QChar(27));
    case Qt::Key_Backspace:
      return QString(QChar(8));
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const QChar first = text.at(0);
  if (first.unicode() < 32 || first.unicode() == 127) return std::nullopt;
  return text.left(first.isHighSurrogate() ? 2 : 1);
}

// One typed character as KeyPress hands it: its Windows-1252 code, or -1 for
// a character the code page lacks.
std::int16_t key_ascii_of(const QString& character) {
  if (!first_character_outside_code_page(character).isEmpty()) return -1;
  const std::string bytes = from_qstring(character);
  return bytes.empty() ? std::int16_t{-1} : static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]));
}

}  // namespace

std::int16_t virtual_key_code(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>(65 + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::int16_t>((keypad ? 96 : 48) + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::int16_t>(112 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_Asterisk:
      return keypad ? 106 : 56;
    case Qt::Key_Plus:
      return keypad ? 107 : 187;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Slash:
      return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
      return 186;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_QuoteLeft:
      return 192;
    case Qt::Key_BracketLeft:
      return 219;
    case Qt::Key_Backslash:
      return 220;
    case Qt::Key_BracketRight:
      return 221;
    case Qt::Key_Apostrophe:
      return 222;
    default:
      return 0;
  }
}

std::int16_t shift_state(Qt::KeyboardModifiers modifiers) {
  std::int16_t s = 0;
  if (modifiers & Qt::ShiftModifier) s |= 1;
  if (modifiers & Qt::ControlModifier) s |= 2;
  if (modifiers & Qt::AltModifier) s |= 4;
  return s;
}

// ---- The text model ----------------------------------------------------------------
// The scrollable cells as a table model; the fixed cells are the heading
// bands. The texts live in the grid.
class FlexGridModel : public QAbstractTableModel {
 public:
  explicit FlexGridModel(FlexGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : grid_->rows_ - grid_->fixed_rows_;
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : grid_->cols_ - grid_->fixed_cols_;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return to_qstring(grid_->cells_[index.row() + grid_->fixed_rows_][index.column() + grid_->fixed_cols_]);
  }
  // Cells are neither editable nor selectable by the view: the grid keeps its
  // own current cell and selection.
  Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

  using QAbstractTableModel::beginInsertColumns;
  using QAbstractTableModel::beginInsertRows;
  using QAbstractTableModel::beginRemoveColumns;
  using QAbstractTableModel::beginRemoveRows;
  using QAbstractTableModel::beginResetModel;
  using QAbstractTableModel::endInsertColumns;
  using QAbstractTableModel::endInsertRows;
  using QAbstractTableModel::endRemoveColumns;
  using QAbstractTableModel::endRemoveRows;
  using QAbstractTableModel::endResetModel;

 private:
  FlexGrid* grid_;
};

// ---- The heading bands -----------------------------------------------------------
// The fixed row (over the columns) and the fixed column (beside the rows).
// The band's sections are the sizes of the scrollable columns or rows; its
// thickness is the fixed row's height or the fixed column's width.
class FlexGridHeader : public QHeaderView {
 public:
  FlexGridHeader(Qt::Orientation orientation, FlexGrid* grid) : QHeaderView(orientation, grid), grid_(grid) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setFocusPolicy(Qt::NoFocus);
  }

  QSize sizeHint() const override {
    return orientation() == Qt::Horizontal ? QSize(length(), thickness) : QSize(thickness, length());
  }

  int thickness = 0;  // pixels

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical) const override {
    if (orientation() == Qt::Horizontal)
      grid_->paint_fixed_cell(*painter, rect, 0, logical + grid_->fixed_cols_);
    else
      grid_->paint_fixed_cell(*painter, rect, logical + grid_->fixed_rows_, 0);
  }
  void mousePressEvent(QMouseEvent* event) override { grid_->header_press(this, event); }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const int section = logicalIndexAt(event->position().toPoint());
    if (section >= 0) grid_->header_drag(this, section);
  }
  void mouseReleaseEvent(QMouseEvent* event) override { grid_->release(event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { grid_->double_click(event); }

 private:
  FlexGrid* grid_;
};

// ---- The cell painter ---------------------------------------------------------------
class FlexGridCellPainter : public QStyledItemDelegate {
 public:
  explicit FlexGridCellPainter(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    grid_->paint_cell(*painter, option.rect, index.row() + grid_->fixed_rows_, index.column() + grid_->fixed_cols_);
  }

 private:
  FlexGrid* grid_;
};

// ---- The grid -------------------------------------------------------------------------

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent) {
  model_ = new FlexGridModel(this);
  column_heads_ = new FlexGridHeader(Qt::Horizontal, this);
  row_heads_ = new FlexGridHeader(Qt::Vertical, this);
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
  setTabKeyNavigation(false);
  setAutoScroll(false);
  setDragEnabled(false);
  setWordWrap(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setFocusPolicy(Qt::StrongFocus);
  column_heads_->setDefaultSectionSize(kDefaultColPixels);

  corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (corner_ != nullptr) {
    corner_->setFocusPolicy(Qt::NoFocus);
    corner_->installEventFilter(this);
  }
  apply_all_sizes();
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::check_row(std::int32_t row) const {
  if (row < 0 || row >= rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
}

void FlexGrid::check_col(std::int32_t col) const {
  if (col < 0 || col >= cols_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Col value");
}

// ---- Shape ------------------------------------------------------------------------------

void FlexGrid::Set_Rows(std::int32_t value) {
  if (value < 1 || value < fixed_rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
  if (value == rows_) return;
  const int old_rows = rows_ - fixed_rows_;
  const int new_rows = value - fixed_rows_;
  if (value > rows_) {
    model_->beginInsertRows(QModelIndex(), old_rows, new_rows - 1);
    cells_.resize(value, std::vector<std::string>(cols_));
    kept_.resize(value);
    row_height_.resize(value, -1);
    row_data_.resize(value, 0);
    row_key_.resize(value, 0);
    rows_ = value;
    model_->endInsertRows();
  } else {
    model_->beginRemoveRows(QModelIndex(), new_rows, old_rows - 1);
    cells_.resize(value);
    kept_.resize(value);
    row_height_.resize(value);
    row_data_.resize(value);
    row_key_.resize(value);
    rows_ = value;
    model_->endRemoveRows();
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
  auto resize_all = [&] {
    for (auto& row : cells_) row.resize(value);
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
  if (value < 0 || value > 1 || value > rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
  if (value == fixed_rows_) return;
  model_->beginResetModel();
  fixed_rows_ = value;
  model_->endResetModel();
  if (rows_ > fixed_rows_) {
    row_ = std::max(row_, fixed_rows_);
    row_sel_ = std::max(row_sel_, fixed_rows_);
  }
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

// ---- Current cell and selection ----------------------------------------------------------

void FlexGrid::move_current(std::int32_t row, std::int32_t col) {
  if (row != row_ || col != col_) emit LeaveCell();
  row_ = row_sel_ = row;
  col_ = col_sel_ = col;
  viewport()->update();
}

void FlexGrid::Set_Row(std::int32_t value) {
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
  return row >= std::min(row_, row_sel_) && row <= std::max(row_, row_sel_) && col >= std::min(col_, col_sel_) &&
         col <= std::max(col_, col_sel_);
}

void FlexGrid::select_by_user(std::int32_t row, std::int32_t col, bool extend) {
  switch (selection_mode_) {
    case SelectionByRow:
      if (extend) {
        row_sel_ = row;
      } else {
        move_current(row, fixed_cols_ < cols_ ? fixed_cols_ : col);
        col_sel_ = cols_ - 1;
      }
      break;
    case SelectionByColumn:
      if (extend) {
        col_sel_ = col;
      } else {
        move_current(fixed_rows_ < rows_ ? fixed_rows_ : row, col);
        row_sel_ = rows_ - 1;
      }
      break;
    default:
      if (extend) {
        row_sel_ = row;
        col_sel_ = col;
      } else {
        move_current(row, col);
      }
      break;
  }
  viewport()->update();
}

void FlexGrid::navigate(const QKeyEvent& event) {
  if (rows_ <= fixed_rows_ || cols_ <= fixed_cols_) return;
  const int key = event.key();
  const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
  const bool ctrl = event.modifiers() & Qt::ControlModifier;
  if (selection_mode_ == SelectionByRow && horizontal && !ctrl) return;
  if (selection_mode_ == SelectionByColumn && !horizontal) return;
  const bool extend = event.modifiers() & Qt::ShiftModifier;
  std::int32_t r = extend ? row_sel_ : row_;
  std::int32_t c = extend ? col_sel_ : col_;
  const int page = std::max(1, viewport()->height() / std::max(1, default_row_pixels()) - 1);
  switch (key) {
    case Qt::Key_Up:
      --r;
      break;
    case Qt::Key_Down:
      ++r;
      break;
    case Qt::Key_Left:
      --c;
      break;
    case Qt::Key_Right:
      ++c;
      break;
    case Qt::Key_PageUp:
      r -= page;
      break;
    case Qt::Key_PageDown:
      r += page;
      break;
    case Qt::Key_Home:
      c = fixed_cols_;
      if (ctrl) r = fixed_rows_;
      break;
    case Qt::Key_End:
      c = cols_ - 1;
      if (ctrl) r = rows_ - 1;
      break;
    default:
      return;
  }
  r = std::clamp(r, fixed_rows_, rows_ - 1);
  c = std::clamp(c, fixed_cols_, cols_ - 1);
  select_by_user(r, c, extend);
  scroll_to_cell(r, c);
}

// ---- View ---------------------------------------------------------------------------------

void FlexGrid::lay_out_now() const {
  auto* self = const_cast<FlexGrid*>(this);
  self->executeDelayedItemsLayout();
  self->updateGeometries();
}

std::int32_t FlexGrid::TopRow() const {
  lay_out_now();
  const int r = rowAt(0);
  return r < 0 ? fixed_rows_ : r + fixed_rows_;
}

void FlexGrid::Set_TopRow(std::int32_t value) {
  if (value < fixed_rows_ || value >= rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
  lay_out_now();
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
  horizontalScrollBar()->setValue(shown_before);
}

void FlexGrid::scroll_to_cell(std::int32_t row, std::int32_t col) {
  lay_out_now();
  int r = row >= fixed_rows_ ? row - fixed_rows_ : -1;
  int c = col >= fixed_cols_ ? col - fixed_cols_ : -1;
  if (r >= 0 && isRowHidden(r)) r = -1;
  if (c >= 0 && isColumnHidden(c)) c = -1;
  if (r < 0 && c < 0) return;
  if (r < 0) r = rowAt(0);
  if (c < 0) c = columnAt(0);
  if (r < 0 || c < 0) return;
  scrollTo(model_->index(r, c), QAbstractItemView::EnsureVisible);
}

void FlexGrid::Set_Redraw(bool value) {
  if (value == redraw_) return;
  redraw_ = value;
  if (!value) {
    setUpdatesEnabled(false);
    return;
  }
  if (sizes_pending_) apply_all_sizes();
  setUpdatesEnabled(true);
  viewport()->update();
  update_headers();
}

void FlexGrid::Refresh() {
  viewport()->repaint();
  column_heads_->viewport()->repaint();
  row_heads_->viewport()->repaint();
  if (corner_ != nullptr) corner_->repaint();
}

// ---- Sizes ----------------------------------------------------------------------------------

int FlexGrid::default_row_pixels() const {
  return std::max(fontMetrics().height() + 4, nearest_pixels_from_twips(row_height_min_));
}

int FlexGrid::row_pixels(std::int32_t row) const {
  const std::int32_t t = row_height_[row];
  if (t == 0) return 0;
  if (t < 0) return default_row_pixels();
  return std::max(nearest_pixels_from_twips(t), nearest_pixels_from_twips(row_height_min_));
}

int FlexGrid::col_pixels(std::int32_t col) const {
  const std::int32_t t = col_width_[col];
  if (t == 0) return 0;
  return t < 0 ? kDefaultColPixels : nearest_pixels_from_twips(t);
}

std::int32_t FlexGrid::RowHeight(std::int32_t row) const {
  check_row(row);
  const std::int32_t t = row_height_[row];
  if (t < 0) return twips_from_pixels(default_row_pixels());
  return t == 0 ? 0 : std::max(t, row_height_min_);
}

void FlexGrid::Set_RowHeight(std::int32_t row, std::int32_t twips) {
  check_row(row);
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
  if (!redraw_) {
    sizes_pending_ = true;
    return;
  }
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
    if (isRowHidden(r)) setRowHidden(r, false);
    setRowHeight(r, px);
  }
}

void FlexGrid::apply_col_size(std::int32_t col) {
  if (!redraw_) {
    sizes_pending_ = true;
    return;
  }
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
  if (row < fixed_rows_ || col < fixed_cols_)
    update_headers();
  else
    changed_cells();
}

std::string FlexGrid::Text() const { return TextMatrix(row_, col_); }

std::string FlexGrid::Clip() const {
  const std::int32_t r1 = std::min(row_, row_sel_), r2 = std::max(row_, row_sel_);
  const std::int32_t c1 = std::min(col_, col_sel_), c2 = std::max(col_, col_sel_);
  ClipRows rows;
  rows.reserve(static_cast<std::size_t>(r2 - r1 + 1));
  for (std::int32_t r = r1; r <= r2; ++r) rows.emplace_back(cells_[r].begin() + c1, cells_[r].begin() + c2 + 1);
  return join_clip_text(rows);
}

void FlexGrid::Set_Clip(const std::string& text) {
  const std::int32_t r1 = std::min(row_, row_sel_), r2 = std::max(row_, row_sel_);
  const std::int32_t c1 = std::min(col_, col_sel_), c2 = std::max(col_, col_sel_);
  const ClipRows rows = split_clip_text(text);
  const std::size_t n_rows = std::min<std::size_t>(rows.size(), static_cast<std::size_t>(r2 - r1 + 1));
  for (std::size_t i = 0; i < n_rows; ++i) {
    const std::size_t n_cells = std::min<std::size_t>(rows[i].size(), static_cast<std::size_t>(c2 - c1 + 1));
    for (std::size_t j = 0; j < n_cells; ++j)
      write_cell(r1 + static_cast<std::int32_t>(i), c1 + static_cast<std::int32_t>(j), rows[i][j]);
  }
  changed_cells();
  if (r1 < fixed_rows_ || c1 < fixed_cols_) update_headers();
}

void FlexGrid::write_cell(std::int32_t row, std::int32_t col, const std::string& text) {
  if (cells_[row][col] == text) return;
  cells_[row][col] = text;
  auto& kept = kept_[row];
  if (static_cast<std::size_t>(col) < kept.size()) kept[col].reset();
}

void FlexGrid::Set_CellValue(std::int32_t row, std::int32_t col, const std::string& text, const std::string& value) {
  Set_TextMatrix(row, col, text);
  auto& kept = kept_[row];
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
  if (index < fixed_rows_ || index > rows_) zorvak::raise(ErrorCode::InvalidCall, "Invalid Row value");
  std::vector<std::string> cells(cols_);
  const ClipRows parts = split_clip_text(item);
  if (!parts.empty())
    for (std::size_t j = 0; j < parts[0].size() && j < cells.size(); ++j) cells[j] = parts[0][j];
  const int r = index - fixed_rows_;
  model_->beginInsertRows(QModelIndex(), r, r);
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
  row_ = std::min(row_, rows_ - 1);
  row_sel_ = std::min(row_sel_, rows_ - 1);
  changed_cells();
}

// ---- Geometry -------------------------------------------------------------------------------

QRect FlexGrid::cell_rect(std::int32_t row, std::int32_t col) const {
  check_row(row);
  check_col(col);
  lay_out_now();
  int x, w, y, h;
  if (col < fixed_cols_) {
    x = row_heads_->geometry().x();
    w = row_heads_->isHidden() ? 0 : row_heads_->width();
  } else {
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

std::int32_t FlexGrid::CellLeft() const { return twips_from_pixels(cell_rect(row_, col_).x()); }
std::int32_t FlexGrid::CellTop() const { return twips_from_pixels(cell_rect(row_, col_).y()); }
std::int32_t FlexGrid::CellWidth() const { return twips_from_pixels(cell_rect(row_, col_).width()); }
std::int32_t FlexGrid::CellHeight() const { return twips_from_pixels(cell_rect(row_, col_).height()); }
std::int32_t FlexGrid::Left() const { return twips_from_pixels(x()); }
std::int32_t FlexGrid::Top() const { return twips_from_pixels(y()); }

void FlexGrid::SetFocus() { setFocus(Qt::OtherFocusReason); }

// ---- Look ---------------------------------------------------------------------------------------

std::int16_t FlexGrid::ColAlignment(std::int32_t col) const {
  check_col(col);
  return col_alignment_[col];
}

void FlexGrid::Set_ColAlignment(std::int32_t col, std::int16_t value) {
  check_col(col);
  if (value < AlignLeftTop || value > AlignGeneral) zorvak::raise(ErrorCode::InvalidCall);
  col_alignment_[col] = value;
  changed_cells();
}

std::int16_t FlexGrid::FixedAlignment(std::int32_t col) const {
  check_col(col);
  return fixed_alignment_[col];
}

void FlexGrid::Set_FixedAlignment(std::int32_t col, std::int16_t value) {
  check_col(col);
  if (value < AlignLeftTop || value > AlignGeneral) zorvak::raise(ErrorCode::InvalidCall);
  fixed_alignment_[col] = value;
  update_headers();
}

void FlexGrid::Set_ForeColor(const QColor& color) {
  fore_color_ = color;
  changed_cells();
}

void FlexGrid::Set_BackColor(const QColor& color) {
  back_color_ = color;
  changed_cells();
}

void FlexGrid::Set_ForeColorFixed(const QColor& color) {
  fore_color_fixed_ = color;
  update_headers();
}

void FlexGrid::Set_BackColorFixed(const QColor& color) {
  back_color_fixed_ = color;
  update_headers();
}

QColor FlexGrid::cell_fore() const { return fore_color_.isValid() ? fore_color_ : palette().color(QPalette::Text); }
QColor FlexGrid::cell_back() const { return back_color_.isValid() ? back_color_ : palette().color(QPalette::Base); }
QColor FlexGrid::fixed_fore() const {
  return fore_color_fixed_.isValid() ? fore_color_fixed_ : palette().color(QPalette::ButtonText);
}
QColor FlexGrid::fixed_back() const {
  return back_color_fixed_.isValid() ? back_color_fixed_ : palette().color(QPalette::Button);
}

void FlexGrid::paint_cell(QPainter& painter, const QRect& rect, std::int32_t row, std::int32_t col) const {
  const bool current = row == row_ && col == col_;
  const bool selected = !current && in_block(row, col);
  painter.fillRect(rect, selected ? palette().color(QPalette::Highlight) : cell_back());
  const std::string& text = cells_[row][col];
  if (!text.empty()) {
    painter.setPen(selected ? palette().color(QPalette::HighlightedText) : cell_fore());
    painter.drawText(rect.adjusted(kTextMargin, 0, -kTextMargin, 0),
                     static_cast<int>(qt_alignment(col_alignment_[col], text)) | Qt::TextSingleLine, to_qstring(text));
  }
  if (current) {
    const bool focused = hasFocus();
    QPen pen(focused ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
    pen.setWidth(focused ? 2 : 1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(focused ? rect.adjusted(1, 1, -1, -1) : rect.adjusted(0, 0, -1, -1));
  }
}

void FlexGrid::paint_fixed_cell(QPainter& painter, const QRect& rect, std::int32_t row, std::int32_t col) const {
  if (row >= rows_ || col >= cols_) return;
  painter.fillRect(rect, fixed_back());
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  const std::string& text = cells_[row][col];
  if (text.empty()) return;
  painter.setPen(fixed_fore());
  painter.setFont(font());
  painter.drawText(rect.adjusted(kTextMargin, 1, -kTextMargin, -1),
                   static_cast<int>(qt_alignment(fixed_alignment_[col], text)), to_display_text(text));
}

// ---- Events -------------------------------------------------------------------------------------

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  std::int16_t code = virtual_key_code(*event);
  emit KeyDown(code, shift_state(event->modifiers()));
  bool used = false;
  if (is_navigation_key(event->key()) && !(event->modifiers() & Qt::AltModifier)) {
    if (code != 0) navigate(*event);
    used = true;
  } else {
    if (const std::optional<QString> typed = typed_character(*event)) {
      last_typed_ = *typed;
      std::int16_t KeyAscii = key_ascii_of(*typed);
      emit KeyPress(KeyAscii);
      used = true;
    }
  }
  // Escape goes on to the window as well, so that a dialog's Cancel answers it.
  event->setAccepted(used && event->key() != Qt::Key_Escape);
}

void FlexGrid::inputMethodEvent(QInputMethodEvent* event) {
  const QString text = event->commitString();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, n);
    i += n - 1;
    if (character.at(0).unicode() < 32) continue;
    last_typed_ = character;
    std::int16_t KeyAscii = key_ascii_of(character);
    emit KeyPress(KeyAscii);
  }
  event->accept();
}

void FlexGrid::press(QMouseEvent* event, QWidget* source, std::int32_t row, std::int32_t col, Drag kind) {
  // A click on a cell gives the grid the focus before the press arrives; the
  // heading bands and the corner take no focus of their own, so give it here.
  if (source != viewport() && isEnabled() && !hasFocus()) setFocus(Qt::MouseFocusReason);
  const bool left = event->button() == Qt::LeftButton;
  drag_ = DragNone;
  if (left) {
    switch (kind) {
      case DragCells:
        if (row >= 0 && col >= 0) {
          select_by_user(row, col, event->modifiers() & Qt::ShiftModifier);
          drag_ = kind;
        }
        break;
      case DragColumns:
        if (col >= 0 && rows_ > fixed_rows_) {
          move_current(fixed_rows_, col);
          row_sel_ = rows_ - 1;
          drag_ = kind;
        }
        break;
      case DragRows:
        if (row >= 0 && cols_ > fixed_cols_) {
          move_current(row, fixed_cols_);
          col_sel_ = cols_ - 1;
          drag_ = kind;
        }
        break;
      case DragNone:
        break;
    }
    viewport()->update();
  }
  click_pending_ = left;
  const QPoint at = source->mapTo(this, event->position().toPoint());
  emit MouseDown(button_code(event->button()), shift_state(event->modifiers()),
                 static_cast<float>(twips_from_pixels(at.x())), static_cast<float>(twips_from_pixels(at.y())));
}

void FlexGrid::release(QMouseEvent* event) {
  drag_ = DragNone;
  if (event->button() == Qt::LeftButton && click_pending_) {
    click_pending_ = false;
    emit Click();
  }
}

void FlexGrid::double_click(QMouseEvent* event) {
  click_pending_ = false;
  if (event->button() == Qt::LeftButton) emit DblClick();
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid())
    press(event, viewport(), index.row() + fixed_rows_, index.column() + fixed_cols_, DragCells);
  else
    press(event, viewport(), -1, -1, DragNone);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  if (drag_ == DragCells && (event->buttons() & Qt::LeftButton)) drag_to(event->position().toPoint());
}

void FlexGrid::drag_to(const QPoint& pos) {
  // Past an edge the view scrolls on by one row or column a move.
  const QRect area = viewport()->rect();
  if (pos.y() < 0) verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
  if (pos.y() >= area.height()) verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
  if (pos.x() < 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 1);
  if (pos.x() >= area.width()) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + 1);
  const QPoint inside(std::clamp(pos.x(), 0, std::max(0, area.width() - 1)),
                      std::clamp(pos.y(), 0, std::max(0, area.height() - 1)));
  int r = rowAt(inside.y());
  int c = columnAt(inside.x());
  if (r < 0) r = pos.y() < 0 ? 0 : rows_ - fixed_rows_ - 1;
  if (c < 0) c = pos.x() < 0 ? 0 : cols_ - fixed_cols_ - 1;
  if (r < 0 || c < 0) return;
  select_by_user(r + fixed_rows_, c + fixed_cols_, true);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) { release(event); }

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid()) {
    const std::int32_t r = index.row() + fixed_rows_, c = index.column() + fixed_cols_;
    if (!in_block(r, c)) select_by_user(r, c, false);
  }
  double_click(event);
}

void FlexGrid::header_press(FlexGridHeader* header, QMouseEvent* event) {
  const int section = header->logicalIndexAt(event->position().toPoint());
  if (header == column_heads_)
    press(event, header, 0, section < 0 ? -1 : section + fixed_cols_, DragColumns);
  else
    press(event, header, section < 0 ? -1 : section + fixed_rows_, 0, DragRows);
}

void FlexGrid::header_drag(FlexGridHeader* header, int section) {
  if (header == column_heads_ && drag_ == DragColumns)
    col_sel_ = section + fixed_cols_;
  else if (header == row_heads_ && drag_ == DragRows)
    row_sel_ = section + fixed_rows_;
  else
    return;
  viewport()->update();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
  // The item view's own handling would move its own current index; this grid keeps its own.
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
  if (user_focus_change(*this, *event, {})) emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
  if (user_focus_change(*this, *event, [this] { emit LostFocus(); })) emit LostFocus();
}

void FlexGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) apply_all_sizes();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && corner_ != nullptr) {
    switch (event->type()) {
      case QEvent::Paint: {
        QPainter painter(corner_);
        if (fixed_rows_ > 0 && fixed_cols_ > 0) paint_fixed_cell(painter, corner_->rect(), 0, 0);
        return true;
      }
      case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent*>(event), corner_, -1, -1, DragNone);
        return true;
      case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent*>(event));
        return true;
      case QEvent::MouseButtonDblClick:
        double_click(static_cast<QMouseEvent*>(event));
        return true;
      default:
        break;
    }
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace zorvak
