/*
 * Scans the picture column by column and stops at the first one whose band, clipped to the
 * picture, shows only the ground colour.
 */
#include "tests/support/drawn_pixels.h"

#include <QImage>

namespace zorvak::testing {

bool drawn_across(const QImage& picture, int row, int band) {
  if (picture.isNull()) return false;
  const QRgb ground = picture.pixel(0, 0);
  for (int x = 0; x < picture.width(); ++x) {
    bool drawn = false;
    for (int y = row - band; y <= row + band && !drawn; ++y)
      drawn = picture.valid(x, y) && picture.pixel(x, y) != ground;
    if (!drawn) return false;
  }
  return true;
}

}  // namespace zorvak::testing
