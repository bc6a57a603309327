// Twips and pixels. Places and sizes are given in twips, at a fixed 15 twips
// to a logical pixel, so a length in twips always gives the same number of
// pixels (Qt scales logical pixels on a high-resolution screen).
#pragma once

#include <cstdint>

namespace zorvak {

inline constexpr std::int16_t kTwipsPerPixel = 15;

// The place or size of a control in whole pixels, the rest of a pixel cut
// off: what every window and dialog is laid out with.
constexpr int pixels_from_twips(std::int32_t twips) { return static_cast<int>(twips / kTwipsPerPixel); }

// A grid's row height or column width in pixels, rounded to the nearest
// pixel, so that the twips the grid reports back (a whole number of pixels
// times 15) lie as close as they can to the twips it was given.
constexpr int nearest_pixels_from_twips(std::int32_t twips) {
  return static_cast<int>((static_cast<std::int64_t>(twips) + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr std::int32_t twips_from_pixels(int pixels) { return static_cast<std::int32_t>(pixels) * kTwipsPerPixel; }

}  // namespace zorvak
