// The graphic picture's display lists: the same four kinds of record as the
// CAD picture's (cad/display_list.h), kept apart for the 2D views of the
// graphic window.
#pragma once

#include <cstdint>
#include <string>

#include "cad/display_list.h"

namespace zorvak {

extern DisplayList<DrawLine> Graph_Line_List;
extern DisplayList<DrawCircle> Graph_Circle_List;
extern DisplayList<DrawText> Graph_Text_List;
extern DisplayList<DrawLabel> Graph_Label_List;

// Appending, as on the CAD picture: each raises Overflow on the 32768th
// record of its list.
void Add_Graphic_Line(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width);
void Add_Graphic_Circle(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width, float Radius,
                        float Start, float End);
void Add_Graphic_Text(float X, float Y, std::int32_t Color, std::int16_t Length, float Angle, float CharWidth,
                      float CharHeight, const std::string& Text);
void Add_Graphic_Label(float X, float Y, std::int16_t Length, float Angle, float CharWidth, float CharHeight,
                       const std::string& Text);

// Empties the four lists (File > New, closing the main window).
void Empty_Graph_Lists();

}  // namespace zorvak
