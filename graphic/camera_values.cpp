#include "graphic/camera_values.h"

#include <cmath>

#include "platform/core/numeric.h"

namespace zorvak {

float Rolled_Angle(float angle) {
  const float r = angle + 0.5f;
  const float wrapped = r - static_cast<float>(std::floor(static_cast<double>(r) / 360.0)) * 360.0f;
  // A value a hair below 0 comes out as 360 in single precision.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

std::int16_t Slider_Angle(float angle) {
  std::int32_t whole = round_to_int16(static_cast<double>(angle));
  whole %= 360;  // now in (-360, 360)
  if (whole > 180) whole -= 360;
  if (whole <= -180) whole += 360;
  return static_cast<std::int16_t>(whole);
}

std::int16_t Zoom_Slider_Value(float zoom) {
  // Ten times in single precision: 0.35 is a hair below 0.35 as a Single, but
  // ten times it is 3.5.
  const float tenfold = zoom * 10.0f;
  return round_to_int16(static_cast<double>(tenfold));
}

}  // namespace zorvak
