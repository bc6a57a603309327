// The rebuild of the graphic lists for the 2D view last projected: the grid,
// then the marks and airways of the nodes inside the elevation band, then
// the node labels while a label kind is chosen. It is followed by the
// replay, Show_Graphic.
#pragma once

#include <cstdint>

namespace zorvak {

// A node is inside the band when its elevation lies between Level_Low and
// Level_High, the limits included, as in the 3D scene (the lowest level of a
// frame usually lies on a grid step). Only the node an airway is listed
// under has to be inside. Failing steps are skipped; nothing is reported.
void Draw_Graphic();

// Whether an elevation lies in the band, limits included.
bool In_Level_Band(std::int16_t elevation);

}  // namespace zorvak
