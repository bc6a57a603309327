// The size of the symbols of the graphic window's 2D views, in unit-square
// units like the CAD symbols: a base size from the node count, switched off
// and on by the graphic Mark Attach toggle (Graph_Marks.on).
#pragma once

#include "drawing/symbol_marks.h"

namespace zorvak {

// The graphic symbol sizes: base = (1/(NNode + 16) + 0.0033) x 0.75, at most
// 0.015: three quarters of the CAD size, with a lower cap.
extern SymbolMarks Graph_Marks;

// The graphic base size from the application's network.
void Graphic_Mark_Base(float& base);

}  // namespace zorvak
