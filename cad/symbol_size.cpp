/*
 * Holds the shared CAD symbol sizes and derives a base from the node count.
 */
#include "cad/symbol_size.h"

#include "shell/app_state.h"

namespace zorvak {

SymbolMarks CAD_Marks{.factor = 1.0f, .cap = 0.025f, .base = 0.025f, .on = 1, .size = 0.025f};

void Get_CAD_Mark_Base(float& base) { base = CAD_Marks.base_for(the_network().NNode); }

}  // namespace zorvak
