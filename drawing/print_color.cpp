/*
 * Blackens pale colours by exact match, so outside mode 1 a near shade passes unchanged.
 */
#include "drawing/print_color.h"

#include "platform/qt/qb_color.h"

namespace zorvak {

std::int32_t Print_Color(std::int16_t mode, std::int32_t colour) {
  if (mode == 1) return QBColor(0);
  for (int pale : {6, 7, 8, 14, 15})
    if (colour == QBColor(pale)) return QBColor(0);
  return colour;
}

}  // namespace zorvak
