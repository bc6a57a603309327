// Plain geometry of Window > Cascade, Tile and Icon.
#include <gtest/gtest.h>

#include "shell/window_arrange.h"

namespace zorvak {
namespace {

TEST(TileSideBySide, ColumnsShareTheWidthAndTheLastTakesTheRest) {
  const QRect area(0, 0, 1000, 600);
  EXPECT_EQ(tile_side_by_side(area, 3),
            (std::vector<QRect>{QRect(0, 0, 333, 600), QRect(333, 0, 333, 600), QRect(666, 0, 334, 600)}));
  EXPECT_EQ(tile_side_by_side(area, 1), std::vector<QRect>{area});
  EXPECT_TRUE(tile_side_by_side(area, 0).empty());
  EXPECT_EQ(tile_side_by_side(QRect(10, 20, 100, 50), 2),
            (std::vector<QRect>{QRect(10, 20, 50, 50), QRect(60, 20, 50, 50)}));
}

TEST(Cascade, WindowsTakeTwoThirdsOfTheAreaOneTitleBarApart) {
  const QRect area(0, 0, 900, 600);
  EXPECT_EQ(cascade(area, 3, 30),
            (std::vector<QRect>{QRect(0, 0, 600, 400), QRect(30, 30, 600, 400), QRect(60, 60, 600, 400)}));
  EXPECT_TRUE(cascade(area, 0, 30).empty());
  // A window that would leave the area starts again at the corner.
  const std::vector<QRect> many = cascade(QRect(10, 10, 450, 300), 4, 40);
  EXPECT_EQ(many[0], QRect(10, 10, 300, 200));
  EXPECT_EQ(many[1], QRect(50, 50, 300, 200));
  EXPECT_EQ(many[2], QRect(90, 90, 300, 200));
  EXPECT_EQ(many[3], QRect(10, 10, 300, 200));
  // A small area still gives windows of a usable size.
  EXPECT_EQ(cascade(QRect(0, 0, 200, 100), 1, 20), std::vector<QRect>{QRect(0, 0, 300, 200)});
}

TEST(LineUpIcons, IconsFillTheBottomRowAndContinueAbove) {
  const QRect area(0, 0, 400, 300);
  const std::vector<QSize> icons(3, QSize(160, 30));
  EXPECT_EQ(line_up_icons(area, icons), (std::vector<QPoint>{QPoint(0, 270), QPoint(160, 270), QPoint(0, 240)}));
  // An icon wider than the area still gets a place of its own.
  EXPECT_EQ(line_up_icons(QRect(0, 0, 100, 100), {QSize(150, 20), QSize(50, 20)}),
            (std::vector<QPoint>{QPoint(0, 80), QPoint(0, 60)}));
}

}  // namespace
}  // namespace zorvak
