// The arrangement of the child windows for Window > Cascade, Tile and Icon,
// as plain geometry.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace zorvak {

// Tiling side by side: `count` columns of equal width, each the full height of
// `area`; the last column also takes the pixels the division leaves.
std::vector<QRect> tile_side_by_side(const QRect& area, int count);

// Cascading: `count` windows, each two thirds of `area` wide and high (at
// least `smallest`), the first at the top-left corner and each next one
// `step` pixels further right and down, so that every title bar stays in
// sight. A window that would leave the area starts a new run at the corner.
std::vector<QRect> cascade(const QRect& area, int count, int step, const QSize& smallest = QSize(300, 200));

// Icons lined up along the bottom edge of `area`, left to right; a row that
// is full continues in the row above it.
std::vector<QPoint> line_up_icons(const QRect& area, const std::vector<QSize>& icons);

}  // namespace zorvak
