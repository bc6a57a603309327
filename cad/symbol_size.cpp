#include "cad/symbol_size.h"

#include <algorithm>

#include "shell/app_state.h"

namespace zorvak {

float CAD_Mark_Base = 0.025f;
std::int16_t CAD_Mark_On = 1;
float CAD_Mark_Size = 0.025f;

float mark_base_term(std::int16_t nodes) { return 1.0f / static_cast<float>(nodes + 16) + 0.0033f; }

void Get_CAD_Mark_Base(float& base) { base = std::min(mark_base_term(the_network().NNode), 0.025f); }

}  // namespace zorvak
