// The pieces of the flexible grid that its source files share: the table
// model of the scrollable cells, the heading bands, the cell painter and the
// sizes every file uses. Private to platform/qt/flex_grid*.cpp.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"

namespace zorvak {

inline constexpr int kDefaultColPixels = 64;  // a column never sized: 960 twips
inline constexpr int kTextMargin = 3;         // pixels between a cell's edge and its text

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

}  // namespace zorvak
