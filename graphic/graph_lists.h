// The graphic picture's display lists: the same four kinds of record as the
// CAD picture's (cad/display_list.h), kept apart for the 2D views of the
// graphic window.
#pragma once

#include <cstdint>

#include "cad/display_list.h"

namespace zorvak {

extern DisplayList<DrawLine> Graph_Line_List;
extern DisplayList<DrawCircle> Graph_Circle_List;
extern DisplayList<DrawText> Graph_Text_List;
extern DisplayList<DrawLabel> Graph_Label_List;

// The print factor of the graphic picture: the unit square prints as a
// square of this many inches. Set by the printer set-up before a vector print.
extern std::int16_t Graph_Print_Factor;

// Empties the four lists (File > New, closing the main window).
void Empty_Graph_Lists();

}  // namespace zorvak
