// The size of the CAD symbols: every symbol is measured in a size fixed in
// unit-square units, so symbols grow on the screen as the view is zoomed in;
// the base size follows the node count, and Mark Attach (CAD_Marks.on 0 or 1)
// switches the symbols off and on.
#pragma once

#include "drawing/symbol_marks.h"

namespace zorvak {

// The CAD symbol sizes: base = 1/(NNode + 16) + 0.0033, at most 0.025.
extern SymbolMarks CAD_Marks;

// The CAD base size from the application's network.
void Get_CAD_Mark_Base(float& base);

}  // namespace zorvak
