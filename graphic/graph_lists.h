// The graphic picture's display lists: the same four kinds of record as the
// CAD picture's (drawing/display_list.h), kept apart for the 2D views of the
// graphic window, and their replay onto the graphic window's picture and the
// printer, the CAD replay's steps with three differences: texts are always
// horizontal while labels keep their angle, labels are drawn with a solid
// pen, and the picture measures itself before its first text while its size
// is unknown.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/picture_lists.h"

namespace zorvak {

class PictureCanvas;
class PrinterObject;

// The graphic picture's lists, its size in pixels now (0 until measured) and
// when the graphic window was loaded, and its print factor.
extern PictureLists Graph_Lists;

// Appending to Graph_Lists, as on the CAD picture: each raises Overflow on the 32768th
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

// ---- Replay on the picture (picDraw of the graphic window, in the unit square) -----
// Clears the picture in Graph_Color(10) and replays the lists under the
// hourglass, the node labels while Graph_Node_Info is not 0. A failure ends
// the replay with the message "Error occured on Graphic drawing."; what was
// drawn stays.
void Show_Graphic(PictureCanvas& picDraw);
// Every label, in Graph_Color(8) for the mode "draw" and in the background
// colour Graph_Color(10), erasing them, for any other mode.
void Show_Graphic_Label(PictureCanvas& picDraw, const std::string& mode);
// Measures the picture's inner size in pixels into Graph_Lists.pic_width and
// Graph_Lists.pic_height; the picture keeps its scale.
void Get_Graphic_Picture_Size(PictureCanvas& picDraw);

// ---- Replay on the printer -------------------------------------------------------------
// At the print factor alone, as the CAD picture prints, so the picture lies
// where the page was laid out for it. Nothing is cleared and the page is not
// ended. A failure ends the replay with the message "Error occured on
// Graphic printing.".
void Print_Graphic_Lists(PrinterObject& printer);
void Print_Graph_Label(PrinterObject& printer, const std::string& mode);

}  // namespace zorvak
