// The size of the CAD symbols. Every symbol is measured in a size fixed in
// unit-square units, so symbols grow on the screen as the view is zoomed in:
// the base size follows the node count, and Mark Attach (CAD_Mark_On 0 or 1)
// switches the symbols off and on.
#pragma once

#include <cstdint>

namespace zorvak {

// The base size from the node count; refreshed by every scaling.
extern float CAD_Mark_Base;
// Mark Attach: 1 when symbols are attached, 0 when they are off.
extern std::int16_t CAD_Mark_On;
// The symbol size the painters use: CAD_Mark_On x CAD_Mark_Base.
extern float CAD_Mark_Size;

// 1/(nodes + 16) + 0.0033: the base size of the CAD and graphic symbols
// before each picture's own factor and cap.
float mark_base_term(std::int16_t nodes);

// base = 1/(NNode + 16) + 0.0033, at most 0.025, from the application's
// network.
void Get_CAD_Mark_Base(float& base);

}  // namespace zorvak
