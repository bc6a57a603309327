// Rotated text labels: node numbers, axis figures and airway labels of the
// CAD and graphic drawings, turned to the direction of what they label.
//
// The replay procedures of the CAD and graphic display lists and their
// printer twins call these. On the drawing a label is placed by its top-left
// corner and turned about it; its font is given as a cell height, a mean
// character width and a weight, in a logical-font record that each
// Draw_Text_Label fills anew. On paper the same label is printed with the
// printer's own font, always horizontal.
//
// Fonts: the record names the face "Times". Like the platform the labels
// were designed on, this takes it for the Times New Roman face, which
// fontconfig gives as Liberation Serif (fonts-liberation2); the paper uses
// the same face.
#pragma once

#include <cstdint>
#include <string>

#include "platform/qt/log_font.h"

class QPainter;

namespace zorvak {

class PictureCanvas;
class PrinterObject;

// The record of the label font, shared by every drawing call; each
// Draw_Text_Label fills it anew.
extern LogFont Label_Font;

// Draws a label on a drawing whose painter is `picture` (a picture of
// Pic_Width x Pic_Height pixels). X and Y are fractions of the drawing (0 at
// the left and top edges, 1 at the right and bottom), Angle is in radians
// (counter-clockwise), Char_Width a fraction of the drawing's width, Color
// red + 256 x green + 65536 x blue. The font is Char_Width x Pic_Width + 0.5
// pixels wide (rounded, a half to the even number) and three times that
// high, weight 550; the text's top-left corner lies 0.2 character widths to
// the left of (X, Y) and one above it, the offset turning with the text. A
// leading blank is dropped.
void Draw_Text_Label(QPainter& picture, float X, float Y, float Angle, const std::string& Text, std::int32_t Color,
                     float Char_Width, std::int32_t Pic_Width, std::int32_t Pic_Height, std::int16_t Italic);
// The same on a picture box, in its ForeColor, which becomes Color. The
// window that shows the picture repaints it when its replay is done.
void Draw_Text_Label(PictureCanvas& picture, float X, float Y, float Angle, const std::string& Text, std::int32_t Color,
                     float Char_Width, std::int32_t Pic_Width, std::int32_t Pic_Height, std::int16_t Italic);

// Prints a label on the printer at (X, Y) of its present scale, horizontal
// whatever its angle: the printer's font becomes Times New Roman of
// (Char_Width x Ref_Width + 0.5) x 3 points (rounded, a half to the even
// number) and its ForeColor Color; the text is printed with a line end, the
// top-left corner of its line at X across and 0.9 / 25.4 above Y (0.9 mm
// when the scale is in inches). A leading blank stays. Angle, Ref_Height,
// Italic and Factor are not read.
void Print_Text_Label(PrinterObject& printer, float X, float Y, float Angle, const std::string& Text,
                      std::int32_t Color, float Char_Width, std::int32_t Ref_Width, std::int32_t Ref_Height,
                      std::int16_t Italic, std::int16_t Factor);

}  // namespace zorvak
