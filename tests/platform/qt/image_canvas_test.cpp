// The picture box over a picture: the unit-square scale on the pixels, the
// XOR pen that takes itself away, arcs turning counter-clockwise with y
// downward, the background colour that clears, and values it refuses.
#include "platform/qt/image_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <numbers>

#include "platform/core/error.h"
#include "platform/qt/part_canvas.h"
#include "tests/support/shots.h"

namespace zorvak {
namespace {

// Colours hold red in the low byte and blue in the third, so 0x0000FF reads back as qRgb(255, 0,
// 0) and the 0x800000 used further down as qRgb(0, 0, 128).
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr float kPi = std::numbers::pi_v<float>;

// A 200 x 200 white picture in the unit square.
struct UnitSquare : ::testing::Test {
  UnitSquare() : picture(200, 200, QImage::Format_RGB32), canvas(picture) {
    // Setting the background also clears the picture. A new QImage has undefined pixels, so
    // without this ink() would count leftovers as drawing.
    canvas.Set_BackColor(kWhite);
    // One unit is 200 pixels in both directions, so 0.25 falls on pixel 50 and 0.75 on pixel 150.
    canvas.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  }
  // The bounding box of the pixels that are not white.
  QRect ink() const {
    // The box starts null and uniting a null QRect with another gives the other, so an all-white
    // picture returns a null box.
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
  }
  // Must stay declared above the canvas: members are built in this order, and the canvas is
  // constructed on the picture.
  QImage picture;
  ImageCanvas canvas;
};

TEST_F(UnitSquare, AnXorBoxDrawnTwiceRestoresThePictureBitForBit) {
  // Something under the rubber band first, in several colours.
  canvas.Set_DrawWidth(3);
  canvas.Line(0.1f, 0.9f, 0.9f, 0.1f, kRed);
  canvas.Circle(0.5f, 0.5f, 0.2f, 0x00C000);
  canvas.Set_DrawWidth(1);
  const QImage before = picture.copy();

  canvas.Set_DrawMode(draw_mode::XorPen);
  canvas.Line(0.25f, 0.3f, 0.75f, 0.6f, 0xC0C0C0, true);
  EXPECT_NE(picture, before) << "the band shows";
  // (50, 60) is the box's corner, 0.25 and 0.3 times 200. Both pixels are opaque, so their alphas
  // cancel and the expected value has alpha 0. The picture is white there, so each channel goes
  // from 0xFF to 0x3F.
  EXPECT_EQ(picture.pixel(50, 60) ^ before.pixel(50, 60), qRgba(0xC0, 0xC0, 0xC0, 0) | 0u) << "pen XOR picture";
  canvas.Line(0.25f, 0.3f, 0.75f, 0.6f, 0xC0C0C0, true);
  EXPECT_EQ(picture, before);

  // A pointer cross of a wide pen likewise.
  canvas.Set_DrawWidth(2);
  // The XOR mode set above still holds, so the second pass has to undo the first.
  for (int pass = 0; pass < 2; ++pass) {
    canvas.Line(0.5f, 0.0f, 0.5f, 1.0f, kWhite);
    canvas.Line(0.0f, 0.5f, 1.0f, 0.5f, kWhite);
  }
  // Rows 0 to 98 hold the upper arm of the cross and stop short of the horizontal line, which the
  // 2-pixel pen draws around row 100.
  EXPECT_EQ(picture.copy(0, 0, 200, 99), before.copy(0, 0, 200, 99)) << "away from the crossing";
}

TEST_F(UnitSquare, ATurnedTextDrawnAgainInTheBackgroundColourLeavesNothing) {
  LogFont font;
  font.lfWidth = 9;
  font.lfHeight = 27;
  font.lfWeight = 550;
  font.lfEscapement = 300;
  std::strcpy(font.lfFaceName, "Times");
  canvas.Set_ForeColor(kRed);
  canvas.TextOut(40, 120, "N12 Main", font);
  ASSERT_FALSE(ink().isEmpty());
  // This works only if every glyph pixel is fully covered. A half-covered pixel would go from
  // white to (255, 127, 127) in red, and a half cover of white would bring it back only to about
  // (255, 191, 191).
  canvas.Set_ForeColor(kWhite);
  canvas.TextOut(40, 120, "N12 Main", font);
  EXPECT_TRUE(ink().isEmpty()) << "a fringe is left at " << ink().x() << ", " << ink().y();
}

// Every kind of stroke, a wide and a styled pen, turned texts in two
// colours, then the same again with the XOR pen over it.
void draw_everything(ImageCanvas& canvas) {
  LogFont font;
  font.lfWidth = 6;
  font.lfHeight = 18;
  font.lfWeight = 550;
  std::strcpy(font.lfFaceName, "Times");
  for (const std::int16_t mode : {draw_mode::CopyPen, draw_mode::XorPen}) {
    // Mode, colour, width and style are all set again at the head of each round, so a second call
    // does not depend on the pen the first one left behind.
    canvas.Set_DrawMode(mode);
    canvas.Set_ForeColor(0x000080);
    canvas.Set_DrawWidth(1);
    canvas.Set_DrawStyle(0);
    canvas.Line(0.05f, 0.1f, 0.9f, 0.8f, kRed);
    canvas.Line(0.1f, 0.1f, 0.4f, 0.3f, 0x808000, true);
    canvas.Set_DrawStyle(1);
    // Starts at the current point the box left, so that point has to agree between the compared
    // canvases too.
    canvas.Line_To(0.2f, 0.9f);
    canvas.Set_DrawStyle(0);
    canvas.Set_DrawWidth(3);
    canvas.Line(0.9f, 0.1f, 0.2f, 0.6f, 0x00A000);
    canvas.Circle(0.5f, 0.5f, 0.15f, 0xA00000);
    canvas.PSet(0.7f, 0.7f, 0x0000A0);
    canvas.Set_DrawWidth(1);
    canvas.Arc(0.3f, 0.7f, 0.1f, 0x404040, -0.5f, 2.0f);
    canvas.PSet(0.75f, 0.2f);
    for (int k = 0; k < 6; ++k) {
      // Runs from -90 degrees at k = 0 to 60 degrees at k = 5, in steps of 30.
      font.lfEscapement = k * 300 - 900;
      canvas.Set_ForeColor(k % 2 == 0 ? kRed : 0x008000);
      // The position is in pixels, not in the unit square; the last text starts at (155, 140).
      canvas.TextOut(30 + 25 * k, 40 + 20 * k, "Q=12.5", font);
    }
  }
}

// A redraw with one painter draws what each primitive drawn by itself draws.
TEST_F(UnitSquare, ARedrawPaintsThePixelsOfThePrimitivesDrawnOneByOne) {
  draw_everything(canvas);
  QImage together(200, 200, QImage::Format_RGB32);
  ImageCanvas redrawn(together);
  redrawn.Set_BackColor(kWhite);
  redrawn.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  {
    // The inner block ends the redraw before the picture is saved and compared.
    PictureRedraw redraw(redrawn);
    draw_everything(redrawn);
    redrawn.Cls();  // a clear within the redraw goes to the picture itself
    draw_everything(redrawn);
  }
  testing::save_shot(together, "canvas-redraw");
  EXPECT_EQ(together, picture);
}

// The same for the picture of a part of a larger drawing, whose strokes
// move to the part.
TEST(PartRedraw, PaintsThePixelsOfThePrimitivesDrawnOneByOne) {
  QImage alone(200, 200, QImage::Format_RGB32), together(200, 200, QImage::Format_RGB32);
  PartCanvas one_by_one(alone), redrawn(together);
  // Both canvases get the same setup in the same order, so a difference at the end can come only
  // from the redraw.
  for (PartCanvas* part : {&one_by_one, &redrawn}) {
    part->Set_Part(QSize(400, 400), QPoint(60, 40));
    part->Set_BackColor(kWhite);
    part->Scale(0.0f, 0.0f, 1.0f, 1.0f);
  }
  draw_everything(one_by_one);
  {
    PictureRedraw redraw(redrawn);
    draw_everything(redrawn);
  }
  EXPECT_NE(alone.pixel(0, 0), 0u);
  EXPECT_EQ(together, alone);
}

TEST_F(UnitSquare, AQuarterArcLiesInTheQuadrantItsAnglesName) {
  struct Case {
    float start, end;
    bool right, up;
  } cases[] = {{0.0f, kPi / 2, true, true},
               {kPi / 2, kPi, false, true},
               {kPi, 3 * kPi / 2, false, false},
               {3 * kPi / 2, 2 * kPi, true, false}};
  for (const Case& c : cases) {
    canvas.Cls();
    canvas.Arc(0.5f, 0.5f, 0.25f, 0, c.start, c.end);
    const QRect box = ink();
    ASSERT_FALSE(box.isNull());
    SCOPED_TRACE(::testing::Message() << "arc from " << c.start);
    // The centre is pixel (100, 100), the radius 50 pixels.
    EXPECT_EQ(c.right ? box.left() : box.right(), 100);
    EXPECT_EQ(c.right ? box.right() : box.left(), c.right ? 150 : 50);
    // Since y grows downward, an upper arc has the centre row as its bottom. The first case, 0 to
    // a quarter turn, therefore fills x 100 to 150 and y 50 to 100.
    EXPECT_EQ(c.up ? box.bottom() : box.top(), 100);
    EXPECT_EQ(c.up ? box.top() : box.bottom(), c.up ? 50 : 150);
  }
  testing::save_shot(picture, "drawing-arc");
}

TEST_F(UnitSquare, AnArcFromTheLastQuarterOverZeroTurnsCounterClockwise) {
  // The start is greater than the end, so the arc has to run on through zero. Its ends lie at 50
  // times cos 45 degrees, about 35 pixels, from the centre: x 135, y 65 and 135. Swapping the
  // angles would draw the other three quarters and put the left edge at 50.
  canvas.Arc(0.5f, 0.5f, 0.25f, 0, 7 * kPi / 4, kPi / 4);
  const QRect box = ink();
  EXPECT_GE(box.left(), 135) << "only the right-hand part";
  EXPECT_NEAR(box.top(), 65, 1);
  EXPECT_NEAR(box.bottom(), 135, 1);
}

TEST_F(UnitSquare, PointsLinesAndCirclesLandOnTheirPixels) {
  canvas.PSet(0.25f, 0.75f, kRed);
  EXPECT_EQ(picture.pixel(50, 150), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.CurrentX(), 0.25f);
  EXPECT_EQ(canvas.CurrentY(), 0.75f);

  canvas.Line_To(0.75f, 0.75f, kRed);  // from the point just set
  // A QRect made from two points includes both, so the end pixel at 150 must be drawn as well.
  EXPECT_EQ(ink(), QRect(QPoint(50, 150), QPoint(150, 150)));
  EXPECT_EQ(canvas.CurrentX(), 0.75f);

  canvas.Cls();
  canvas.Circle(0.5f, 0.5f, 0.1f);  // in the ForeColor, black
  // The radius is 0.1 times 200, so 20 pixels to each side of (100, 100).
  EXPECT_EQ(ink(), QRect(QPoint(80, 80), QPoint(120, 120)));
  EXPECT_EQ(picture.pixel(80, 100), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.CurrentX(), 0.5f);

  canvas.Cls();
  canvas.Set_DrawWidth(5);
  canvas.PSet(0.5f, 0.5f, kRed);
  const QRect dot = ink();
  EXPECT_GE(dot.width(), 4) << "a dot as wide as the pen";
  EXPECT_LE(dot.width(), 6);
}

TEST_F(UnitSquare, LineStylesBreakThinLinesOnlyAndTheTransparentPenDrawsNothing) {
  struct Case {
    std::int16_t style, width;
    bool gaps, ink;
  } cases[] = {{0, 1, false, true}, {1, 1, true, true},  {2, 1, true, true},   {3, 1, true, true},
               {4, 1, true, true},  {1, 3, false, true}, {5, 1, false, false}, {6, 2, false, true}};
  // Styles 1 to 4 leave gaps at width 1, but style 1 at width 3 is solid. Style 5 draws nothing
  // and style 6 is solid.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style << " width " << c.width);
    canvas.Cls();
    canvas.Set_DrawStyle(c.style);
    canvas.Set_DrawWidth(c.width);
    canvas.Line(0.1f, 0.5f, 0.9f, 0.5f, kRed);
    int red = 0;
    // The line runs from pixel 20 to 180 with both ends counted, so an unbroken one gives 161 red
    // pixels.
    for (int x = 20; x <= 180; ++x) red += picture.pixel(x, 100) == qRgb(255, 0, 0) ? 1 : 0;
    if (!c.ink)
      EXPECT_EQ(red, 0);
    else if (c.gaps)
      EXPECT_LT(red, 150);
    else
      EXPECT_EQ(red, 161);
  }
}

TEST_F(UnitSquare, TheBackColorClearsAndClsKeepsIt) {
  canvas.Line(0.0f, 0.0f, 1.0f, 1.0f, kRed);
  canvas.Set_BackColor(0x800000);  // dark blue
  EXPECT_EQ(picture.pixel(100, 100), qRgb(0, 0, 128));
  EXPECT_EQ(picture.pixel(0, 199), qRgb(0, 0, 128));
  canvas.PSet(0.5f, 0.5f, kRed);
  canvas.Cls();
  EXPECT_EQ(picture.pixel(100, 100), qRgb(0, 0, 128));
  // Cls also puts the current point back to the origin, from the 0.5 that PSet left.
  EXPECT_EQ(canvas.CurrentX(), 0.0f);
}

TEST(ImageCanvasScale, UnitModesFollowThePicturesSizeAndAUserScaleKeepsItsValues) {
  QImage picture(300, 150, QImage::Format_RGB32);
  ImageCanvas canvas(picture);
  EXPECT_EQ(canvas.ScaleMode(), scale_mode::Twips);
  EXPECT_EQ(canvas.ScaleWidth(), 4500.0f) << "15 twips a pixel";
  canvas.Set_ScaleMode(scale_mode::Pixels);
  EXPECT_EQ(canvas.ScaleWidth(), 300.0f);
  EXPECT_EQ(canvas.ScaleHeight(), 150.0f);

  canvas.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(canvas.ScaleMode(), scale_mode::User);
  // Assigned into the same QImage object the canvas was built on. The pixel scale asked for below
  // gives 600, so the canvas takes the size from the picture as it is now, not from construction.
  picture = QImage(600, 600, QImage::Format_RGB32);
  EXPECT_EQ(canvas.ScaleWidth(), 1.0f) << "the unit square stays on a resized picture";
  canvas.Set_ScaleMode(scale_mode::Pixels);
  EXPECT_EQ(canvas.ScaleWidth(), 600.0f);
  EXPECT_EQ(canvas.ScaleLeft(), 0.0f);

  canvas.Set_ScaleLeft(100.0f);  // turns the pixel scale into a user scale of the same size
  EXPECT_EQ(canvas.ScaleMode(), scale_mode::User);
  EXPECT_EQ(canvas.ScaleWidth(), 600.0f);
}

TEST(ImageCanvasRefuses, ValuesOutsideTheirRangesAndDrawsNothingOnANullPicture) {
  QImage picture(10, 10, QImage::Format_RGB32);
  ImageCanvas canvas(picture);
  // True only for a RuntimeError with the InvalidCall code. A call that returns normally or throws
  // another code gives false, and an exception of another type escapes and fails the test.
  const auto refuses = [](auto call) {
    try {
      call();
    } catch (const RuntimeError& e) {
      return e.code() == ErrorCode::InvalidCall;
    }
    return false;
  };
  EXPECT_TRUE(refuses([&] { canvas.Set_DrawWidth(0); }));
  EXPECT_TRUE(refuses([&] { canvas.Set_DrawStyle(7); }));
  EXPECT_TRUE(refuses([&] { canvas.Set_DrawMode(4); }));
  EXPECT_TRUE(refuses([&] { canvas.Set_ScaleMode(4); }));
  EXPECT_TRUE(refuses([&] { canvas.Set_ScaleWidth(0.0f); }));
  EXPECT_TRUE(refuses([&] { canvas.Scale(0.0f, 0.0f, 0.0f, 1.0f); }));
  // The start angle of 7.0 lies beyond a full turn, about 6.28.
  EXPECT_TRUE(refuses([&] { canvas.Arc(0.0f, 0.0f, 10.0f, 0, 7.0f, 1.0f); }));
  // The refused width of 0 must leave the earlier width in place.
  EXPECT_EQ(canvas.DrawWidth(), 1);

  QImage none;
  ImageCanvas empty(none);
  empty.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  empty.Cls();
  empty.Line(0.0f, 0.0f, 1.0f, 1.0f);
  empty.Circle(0.5f, 0.5f, 0.5f);
  EXPECT_TRUE(none.isNull());
  // The current point still moves to the circle's centre, although there are no pixels to draw on.
  EXPECT_EQ(empty.CurrentX(), 0.5f);
}

}  // namespace
}  // namespace zorvak
