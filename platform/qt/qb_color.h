// The sixteen standard colours, by their numbers 0 to 15.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/error.h"

namespace zorvak {

inline constexpr std::array<std::int32_t, 16> kQBColors = {
    0x000000,  // 0 black
    0x800000,  // 1 blue
    0x008000,  // 2 green
    0x808000,  // 3 cyan
    0x000080,  // 4 red
    0x800080,  // 5 magenta
    0x008080,  // 6 yellow (dark)
    0xC0C0C0,  // 7 white (light grey)
    0x808080,  // 8 grey
    0xFF0000,  // 9 light blue
    0x00FF00,  // 10 light green
    0xFFFF00,  // 11 light cyan
    0x0000FF,  // 12 light red
    0xFF00FF,  // 13 light magenta
    0x00FFFF,  // 14 light yellow
    0xFFFFFF,  // 15 bright white
};

// The colour of number n, red + 256 x green + 65536 x blue; a number outside
// 0 to 15 raises InvalidCall.
inline std::int32_t QBColor(int n) {
  if (n < 0 || n > 15) raise(ErrorCode::InvalidCall);
  return kQBColors[static_cast<std::size_t>(n)];
}

}  // namespace zorvak
