// A control's place given in twips, as a rectangle in whole pixels (each
// side cut off as platform/core/twips.h places controls).
#pragma once

#include <QRect>

#include "platform/core/twips.h"

namespace zorvak {

inline QRect twips_rect(int left, int top, int width, int height) {
  return {pixels_from_twips(left), pixels_from_twips(top), pixels_from_twips(width), pixels_from_twips(height)};
}

}  // namespace zorvak
