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

class QPainter;

namespace zorvak {

class PictureWindow;

// A logical-font record: the layout of the platform's LOGFONT.
struct LogFont {
  std::int32_t lfHeight = 0;       // cell height in pixels (ascent + descent); 0 a default size
  std::int32_t lfWidth = 0;        // mean character width in pixels; 0 the face's own for the height
  std::int32_t lfEscapement = 0;   // angle of the text in tenths of a degree, counter-clockwise
  std::int32_t lfOrientation = 0;  // not used
  std::int32_t lfWeight = 0;       // 100 (thin) .. 900 (black); 400 normal, 700 bold
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  char lfFaceName[32] = {};  // ends at the first character 0
};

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
// The same on the drawing of a CAD or graphic window (its picDraw picture).
// The window repaints it when its replay is done.
void Draw_Text_Label(PictureWindow& window, float X, float Y, float Angle, const std::string& Text, std::int32_t Color,
                     float Char_Width, std::int32_t Pic_Width, std::int32_t Pic_Height, std::int16_t Italic);

// Draws the whole text with the record's font, its top-left corner at pixel
// (X, Y) of the picture, turned by the escapement about that corner, in the
// picture's text colour (the painter's pen). The painter's font, transform
// and pen are as before afterwards.
void Text_Out_Font(const std::string& Text, QPainter& picture, std::int32_t X, std::int32_t Y, const LogFont& Font);

// Prints a label on the printer, whose painter maps the printer's present
// scale (X and Y are in it) to the page: in Times New Roman of
// (Char_Width x Ref_Width + 0.5) x 3 points (rounded, a half to the even
// number), in Color, horizontal whatever its angle, its top-left corner at
// X across and 0.9 / 25.4 above Y (0.9 mm when the scale is in inches). A
// leading blank stays. Angle, Ref_Height, Italic and Factor are not read.
void Print_Text_Label(QPainter& printer, float X, float Y, float Angle, const std::string& Text, std::int32_t Color,
                      float Char_Width, std::int32_t Ref_Width, std::int32_t Ref_Height, std::int16_t Italic,
                      std::int16_t Factor);

}  // namespace zorvak
