/*
 * Holds the graphic window's mark sizes and yields their base for the present node count.
 */
#include "graphic/graph_symbol_size.h"

#include "shell/app_state.h"

namespace zorvak {

SymbolMarks Graph_Marks{.factor = 0.75f, .cap = 0.015f, .base = 0.015f, .on = 1, .size = 0.015f};

void Graphic_Mark_Base(float& base) { base = Graph_Marks.base_for(the_network().NNode); }

}  // namespace zorvak
