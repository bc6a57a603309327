#include "cad/symbol_size.h"

#include <algorithm>

#include "shell/app_state.h"

namespace zorvak {

float CAD_Mark_Base = 0.025f;
std::int16_t CAD_Mark_On = 1;
float CAD_Mark_Size = 0.025f;

void Get_CAD_Mark_Base(float& base) {
  const float size = 1.0f / static_cast<float>(the_network().NNode + 16) + 0.0033f;
  base = std::min(size, 0.025f);
}

}  // namespace zorvak
