// The rectangle of a picture's bitmap: the whole square or the zoomed part,
// cut down to the widest bitmap; the part in the picture's units; and the
// side of the square a bitmap prints as.
#include "printing/picture_rect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace zorvak {
namespace {

struct RectCase {
  const char* name;
  AreaRect rect;
  std::int16_t zoom;
  std::int32_t picture_twips;
  AreaRect expected;
};
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class BitmapRect : public ::testing::TestWithParam<RectCase> {};

TEST_P(BitmapRect, IsCutDownToTheWidestBitmapAboutItsCentre) {
  const RectCase& c = GetParam();
  const AreaRect r = bitmap_rect(c.rect, c.zoom, c.picture_twips);
  EXPECT_NEAR(r.x0, c.expected.x0, 1e-5);
  EXPECT_NEAR(r.y0, c.expected.y0, 1e-5);
  EXPECT_NEAR(r.x1, c.expected.x1, 1e-5);
  EXPECT_NEAR(r.y1, c.expected.y1, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapRect,
    ::testing::Values(
        // r = 16350 / 20000 = 0.8175 about the centre 0.5.
        RectCase{"whole_20000", {0.3f, 0.3f, 0.4f, 0.4f}, 0, 20000, {0.09125f, 0.09125f, 0.90875f, 0.90875f}},
        // 21000 twips wide: r = 0.7 x 16350 / 21000 = 0.545 about the centre
        // (0.45, 0.45), whose proportion the cut part keeps.
        RectCase{"zoomed_30000", {0.1f, 0.1f, 0.8f, 0.8f}, 1, 30000, {0.20475f, 0.20475f, 0.74975f, 0.74975f}},
        RectCase{"exactly_16350", {0.0f, 0.0f, 1.0f, 1.0f}, 0, 16350, {0.0f, 0.0f, 1.0f, 1.0f}},
        RectCase{"zoomed_narrow", {0.25f, 0.1f, 0.5f, 0.3f}, 1, 30000, {0.25f, 0.1f, 0.5f, 0.3f}},
        RectCase{"whole_whatever_the_view", {0.25f, 0.1f, 0.5f, 0.3f}, 0, 6000, {0.0f, 0.0f, 1.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZoomRectToScale, GivesThePartInThePicturesUnitsRoundedHalfToEven) {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  // 0.25 x 402 = 100.5 -> 100; 0.75 x 402 = 301.5 -> 302.
  Zoom_Rect_To_Scale(402.0f, 200.0f, 0.25f, 0.1f, 0.75f, 0.9f, left, top, width, height);
  EXPECT_EQ(left, 100);
  EXPECT_EQ(top, 20);
  EXPECT_EQ(width, 202);
  EXPECT_EQ(height, 160);
}

struct SideCase {
  const char* name;
  float page_w, page_h, bitmap_w, bitmap_h;
  std::int16_t side;
};
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class BitmapPrintSide : public ::testing::TestWithParam<SideCase> {};

TEST_P(BitmapPrintSide, IsNineTenthsOfThePageAtMostAndNeverLargerThanOnScreen) {
  const SideCase& c = GetParam();
  EXPECT_EQ(bitmap_print_side(c.page_w, c.page_h, c.bitmap_w, c.bitmap_h), c.side);
}

INSTANTIATE_TEST_SUITE_P(Cases, BitmapPrintSide,
                         ::testing::Values(
                             // A4's printable area less nothing: 0.9 x 200 = 180.
                             SideCase{"large_bitmap", 200.4f, 287.0f, 400.0f, 300.0f, 180},
                             // 6000 twips = 105.83 mm on the screen.
                             SideCase{"screen_size_6000_twips", 200.4f, 287.0f, 105.83f, 105.83f, 106},
                             SideCase{"short_bitmap", 200.4f, 287.0f, 150.0f, 40.2f, 40},
                             SideCase{"landscape_page", 287.0f, 200.4f, 400.0f, 400.0f, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
