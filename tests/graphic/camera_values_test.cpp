// The arithmetic of the camera dialog and the auto rotation: the turn of a
// timer tick, the vertical angle and the zoom as their sliders take them, and
// the slider step of a translation range.
#include "graphic/camera_values.h"

#include <gtest/gtest.h>

#include "graphic/graph_frame.h"

namespace zorvak {
namespace {

TEST(CameraValues, ATickTurnsHalfADegreeAndStaysWithinOneTurn) {
  struct Case {
    float before, after;
  };
  const Case cases[] = {
      {0.0f, 0.5f},  {359.6f, 0.1f}, {359.5f, 0.0f},   {-90.0f, 270.5f},
      {-0.5f, 0.0f}, {720.0f, 0.5f}, {180.0f, 180.5f}, {-1e-7f, 0.5f},
  };
  for (const Case& c : cases) {
    const float after = Rolled_Angle(c.before);
    EXPECT_NEAR(after, c.after, 1e-3f) << c.before;
    EXPECT_GE(after, 0.0f) << c.before;
    EXPECT_LT(after, 360.0f) << c.before;
  }
}

// The turned angle lies in [0, 360); the slider runs from -180 to 180 and
// would clamp 270 to 180: the angle is wrapped instead.
TEST(CameraValues, TheVerticalSliderGetsTheWholeDegreeAngleWrapped) {
  struct Case {
    float angle;
    std::int16_t slider;
  };
  const Case cases[] = {
      {0.0f, 0},   {90.4f, 90},   {180.0f, 180},  {180.5f, 180},  {181.0f, -179}, {270.5f, -90},
      {359.6f, 0}, {-90.0f, -90}, {-180.0f, 180}, {-200.0f, 160}, {540.0f, 180},  {2.5f, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Slider_Angle(c.angle), c.slider) << c.angle;
}

TEST(CameraValues, TheZoomSliderShowsTenTimesTheZoomRoundedHalfToEven) {
  struct Case {
    float zoom;
    std::int16_t slider;
  };
  const Case cases[] = {{0.25f, 2}, {0.35f, 4}, {0.3f, 3}, {0.1f, 1}, {2.0f, 20}};
  for (const Case& c : cases) EXPECT_EQ(Zoom_Slider_Value(c.zoom), c.slider) << c.zoom;
}

// A range of 0 or below, which the graphic parameters let through, has no
// logarithm, and a tiny one rounds to nothing: both get the smallest step.
TEST(CameraValues, TheTranslationStepFollowsTheDecimalLogarithmOfTheWholeSpan) {
  struct Case {
    std::int32_t range;
    std::int16_t step;
  };
  const Case cases[] = {{1000, 30}, {100, 20}, {200, 30}, {3000, 40}, {1, 10}, {0, 10}, {-50, 10}};
  for (const Case& c : cases) EXPECT_EQ(Camera_Step(c.range), c.step) << c.range;
}

}  // namespace
}  // namespace zorvak
