// How the flexible grid looks: the alignment and colours of its cells, and
// the painting of the scrollable cells and of the heading bands.
#include <cstdlib>

#include "platform/core/error.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/flex_grid_parts.h"

namespace zorvak {

namespace {

// Decides how cells look and draws them. Setters store an alignment or colour and ask for a
// repaint of the part it affects: the scrollable cells or the headings. When painting comes,
// paint_cell draws a scrollable cell and paint_fixed_cell a heading; both take colours that fall
// back to the palette and pass the cell's text through qt_alignment, which asks looks_numeric when
// the column has no side of its own.
bool looks_numeric(const std::string& text) {
  std::size_t b = text.find_first_not_of(' ');
  // Blank text is no number and stays on the left.
  if (b == std::string::npos) return false;
  std::size_t e = text.find_last_not_of(' ');
  const std::string s = text.substr(b, e - b + 1);
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  // Numeric means that strtod used up the whole trimmed text: " 12.5 " and "1e3" pass, while "12
  // kg" stops at the space and fails.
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
      // AlignGeneral ends here: numbers go to the right, other text to the left, decided cell by
      // cell.
      return (looks_numeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
}

}  // namespace

// ---- Look ---------------------------------------------------------------------------------------

std::int16_t FlexGrid::ColAlignment(std::int32_t col) const {
  check_col(col);
  return col_alignment_[col];
}

void FlexGrid::Set_ColAlignment(std::int32_t col, std::int16_t value) {
  check_col(col);
  // The test relies on AlignLeftTop being the lowest code and AlignGeneral the highest.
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
  // This alignment is used by headings alone, so the scrollable cells need no repaint.
  update_headers();
}

void FlexGrid::Set_ForeColor(const QColor& color) {
  // An invalid colour is allowed and brings back the palette's, since cell_fore looks at isValid
  // at each painting.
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
  // The current cell belongs to the block but keeps its plain colours, and its frame sets it apart
  // from the highlighted rest.
  const bool selected = !current && in_block(row, col);
  painter.fillRect(rect, selected ? palette().color(QPalette::Highlight) : cell_back());
  const std::string& text = cells_[row][col];
  if (!text.empty()) {
    painter.setPen(selected ? palette().color(QPalette::HighlightedText) : cell_fore());
    painter.drawText(rect.adjusted(kTextMargin, 0, -kTextMargin, 0),
                     static_cast<int>(qt_alignment(col_alignment_[col], text)) | Qt::TextSingleLine, to_qstring(text));
  }
  // Drawn last, so that the frame lies over the background and the text.
  if (current) {
    const bool focused = hasFocus();
    QPen pen(focused ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
    pen.setWidth(focused ? 2 : 1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen straddles the line it draws, so the 2-pixel frame moves in by 1 on each side to stay
    // within the cell. The 1-pixel frame gives up only the right and bottom edge, because drawRect
    // reaches one pixel past the rectangle's size.
    painter.drawRect(focused ? rect.adjusted(1, 1, -1, -1) : rect.adjusted(0, 0, -1, -1));
  }
}

void FlexGrid::paint_fixed_cell(QPainter& painter, const QRect& rect, std::int32_t row, std::int32_t col) const {
  // Guards the unchecked indexing of cells_ and fixed_alignment_ below.
  if (row >= rows_ || col >= cols_) return;
  painter.fillRect(rect, fixed_back());
  painter.setPen(palette().color(QPalette::Mid));
  // Each heading draws only its right and bottom edges, so neighbours share one line between them.
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  const std::string& text = cells_[row][col];
  if (text.empty()) return;
  painter.setPen(fixed_fore());
  // The bands and the corner are widgets of their own, so the painter is given the grid's font.
  painter.setFont(font());
  // Unlike a scrollable cell, a heading is drawn without TextSingleLine, so line breaks in its
  // text give several lines.
  painter.drawText(rect.adjusted(kTextMargin, 1, -kTextMargin, -1),
                   static_cast<int>(qt_alignment(fixed_alignment_[col], text)), to_display_text(text));
}

}  // namespace zorvak
