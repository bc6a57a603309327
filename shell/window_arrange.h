// The arrangement of the child windows for Window > Tile and Window > Icon,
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

// Icons lined up along the bottom edge of `area`, left to right; a row that
// is full continues in the row above it.
std::vector<QPoint> line_up_icons(const QRect& area, const std::vector<QSize>& icons);

}  // namespace zorvak
