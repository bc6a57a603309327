// The colour a picture's colour takes on paper. Used by every printer replay
// of the CAD and graphic display lists.
#pragma once

#include <cstdint>

namespace zorvak {

// Mode 1 (the reversed print of Print_Reverse): every colour is black. Any
// other mode: the colours that hardly show on white paper, QBColor 6, 7, 8,
// 14 and 15 (dark yellow, light grey, grey, yellow, white), are black; every
// other colour stays.
std::int32_t Print_Color(std::int16_t mode, std::int32_t colour);

}  // namespace zorvak
