// The grid of the graphic window's 2D views as display-list records: the
// grid lines of the view last projected in the grid colour, each numbered
// with the coordinate it marks while symbols are attached, and the direction
// marker in the node-number colour.
#pragma once

#include <cstdint>

namespace zorvak {

// Appends the grid, numbered by the axes of Graph_Dim (which must name the
// view last projected).
void Draw_Graphic_Grid();

// Appends the number Value of the line from (X0, Y0) to (X1, Y1): a tenth of
// the way along it, at its angle, Graph_Marks.size high. The value is a whole
// coordinate in metres, which for a mine on a national grid passes 32767.
void Draw_Graph_Tick_Label(float X0, float X1, float Y0, float Y1, std::int32_t Value);

}  // namespace zorvak
