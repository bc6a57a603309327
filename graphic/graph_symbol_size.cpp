#include "graphic/graph_symbol_size.h"

#include <algorithm>

#include "cad/symbol_size.h"
#include "shell/app_state.h"

namespace zorvak {

float Graph_Mark_Base = 0.015f;
std::int16_t Graph_Mark_On = 1;
float Graph_Mark_Size = 0.015f;

void Graphic_Mark_Base(float& base) { base = std::min(mark_base_term(the_network().NNode) * 0.75f, 0.015f); }

}  // namespace zorvak
