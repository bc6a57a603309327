// Colours as the program holds them, red + 256 x green + 65536 x blue in a
// 32-bit integer, turned into Qt's colours.
#pragma once

#include <QColor>
#include <cstdint>

namespace zorvak {

inline QColor qcolor_of(std::int32_t colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace zorvak
