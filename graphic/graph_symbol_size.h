// The size of the symbols of the graphic window's 2D views, in unit-square
// units like the CAD symbols: a base size from the node count, switched off
// and on by the graphic Mark Attach toggle.
#pragma once

#include <cstdint>

namespace zorvak {

// The base size from the node count; refreshed by every scaling.
extern float Graph_Mark_Base;
// Mark Attach of the graphic window: 1 when symbols are attached, 0 when off.
extern std::int16_t Graph_Mark_On;
// The symbol size the graphic painters use: Graph_Mark_On x Graph_Mark_Base.
extern float Graph_Mark_Size;

// base = (1/(NNode + 16) + 0.0033) x 0.75, at most 0.015, from the
// application's network: three quarters of the CAD size, with a lower cap.
void Graphic_Mark_Base(float& base);

}  // namespace zorvak
