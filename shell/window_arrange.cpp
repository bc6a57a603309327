/*
 * Pure integer geometry: each function walks its items once and returns one place for each, in the
 * order given, so a caller can match results to its windows by index.
 */
#include "shell/window_arrange.h"

#include <algorithm>

namespace zorvak {

std::vector<QRect> tile_side_by_side(const QRect& area, int count) {
  std::vector<QRect> columns;
  if (count <= 0) return columns;
  const int width = area.width() / count;
  for (int i = 0; i < count; ++i) {
    const int left = area.left() + i * width;
    // The far edge is left() + width(), since QRect::right() lies one pixel short of it. Width
    // 1000 in 3 columns gives 333, 333 and 334.
    const int w = i == count - 1 ? area.left() + area.width() - left : width;
    columns.emplace_back(left, area.top(), w, area.height());
  }
  return columns;
}

std::vector<QRect> cascade(const QRect& area, int count, int step, const QSize& smallest) {
  std::vector<QRect> windows;
  if (count <= 0) return windows;
  const QSize size(std::max(smallest.width(), area.width() * 2 / 3),
                   std::max(smallest.height(), area.height() * 2 / 3));
  step = std::max(step, 1);
  int offset = 0;
  for (int i = 0; i < count; ++i) {
    // With an area of 900 x 600 at step 30 the size is 600 x 400: offsets 0 to 180 fit, but 210 +
    // 400 passes 600, so the eighth window returns to the corner.
    const bool leaves_area = area.left() + offset + size.width() > area.left() + area.width() ||
                             area.top() + offset + size.height() > area.top() + area.height();
    // A window too large even at the corner stays there.
    if (offset > 0 && leaves_area) offset = 0;
    windows.emplace_back(QPoint(area.left() + offset, area.top() + offset), size);
    offset += step;
  }
  return windows;
}

std::vector<QPoint> line_up_icons(const QRect& area, const std::vector<QSize>& icons) {
  std::vector<QPoint> places;
  int left = area.left();
  int bottom = area.top() + area.height();  // one past the row's lowest pixel
  int row_height = 0;
  for (const QSize& icon : icons) {
    // The first icon of a row is placed even when it is wider than the area.
    if (left > area.left() && left + icon.width() > area.left() + area.width()) {
      bottom -= row_height;
      left = area.left();
      row_height = 0;
    }
    places.emplace_back(left, bottom - icon.height());
    left += icon.width();
    row_height = std::max(row_height, icon.height());
  }
  return places;
}

}  // namespace zorvak
