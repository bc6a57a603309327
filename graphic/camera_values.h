// The small arithmetic of the camera dialog and the auto rotation: the turn of
// one timer tick, and the whole numbers the dialog's sliders take for the
// view's angles and zoom.
#pragma once

#include <cstdint>

namespace zorvak {

// The angle about the vertical axis after one tick of the auto rotation: half
// a degree on, in single precision, brought into [0, 360) (359.6 gives about
// 0.1, -90 gives 270.5).
float Rolled_Angle(float angle);

// An angle in degrees as the vertical-axis slider (-180 to 180) shows it:
// rounded to a whole degree (halves to even) and wrapped into (-180, 180], so
// the turned angle in [0, 360) keeps its direction instead of being clamped
// (270 gives -90, 359.6 gives 0).
std::int16_t Slider_Angle(float angle);

// The zoom slider's value for a zoom factor: ten times it in single
// precision, rounded (halves to even: 0.25 gives 2, 0.35 gives 4).
std::int16_t Zoom_Slider_Value(float zoom);

}  // namespace zorvak
