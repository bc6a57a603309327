/*
 * Draws a label on a painter or a picture canvas, or prints it. Both drawing forms first call
 * place_label, which fills the shared Label_Font and returns the pixel position and the text, and
 * then draw with that record at once; nothing may refill the record in between. Printing goes its
 * own way: it sets the printer's font, colour and position and leaves Label_Font alone.
 */
#include "shell/text_label.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/numeric.h"
#include "platform/qt/colour.h"
#include "platform/qt/picture_canvas.h"
#include "platform/qt/printer_object.h"

namespace zorvak {

LogFont Label_Font;

namespace {

// The face of the labels on the screen and on paper.
const char* const kPrinterFace = "Times New Roman";

// Pads the field with blanks and ends the name with a null. A longer face name is cut to leave
// room for that null; "Times" takes bytes 0 to 4 and the null byte 5.
void set_face(LogFont& font, const char* face) {
  std::memset(font.lfFaceName, ' ', sizeof font.lfFaceName);
  const std::size_t n = std::min(std::strlen(face), sizeof font.lfFaceName - 1);
  std::memcpy(font.lfFaceName, face, n);
  font.lfFaceName[n] = '\0';
}

// Fills Label_Font for a label and gives the pixel of its text's top-left
// corner and the text drawn (without one leading blank).
struct PlacedLabel {
  std::int32_t x = 0, y = 0;
  std::string text;
};

PlacedLabel place_label(float X, float Y, float Angle, const std::string& Text, float Char_Width,
                        std::int32_t Pic_Width, std::int32_t Pic_Height, std::int16_t Italic) {
  // A half goes to the even number: 1/64 of 640 pixels is 10, plus 0.5 gives 10.5 and so 10, while
  // 704 pixels give 11.5 and so 12.
  const std::int32_t width = round_to_int32(static_cast<double>(Char_Width) * Pic_Width + 0.5);
  // Tripled in 64 bits, so the product cannot overflow before it is narrowed; a width of 10 gives
  // a height of 30.
  Label_Font.lfHeight = to_int32(3 * static_cast<std::int64_t>(width));
  Label_Font.lfWidth = width;
  Label_Font.lfWeight = 550;
  Label_Font.lfItalic = static_cast<std::uint8_t>(Italic);
  Label_Font.lfUnderline = 0;
  Label_Font.lfStrikeOut = 0;
  Label_Font.lfCharSet = 0;
  Label_Font.lfOutPrecision = 0;
  Label_Font.lfClipPrecision = 0;
  Label_Font.lfQuality = 0;
  Label_Font.lfPitchAndFamily = 0;
  set_face(Label_Font, "Times");
  // Radians to tenths of a degree, the unit of the escapement: a quarter turn, 1.5708, gives 900.
  Label_Font.lfEscapement = round_to_int32(static_cast<double>(Angle * 1800.0f) / 3.1415927);

  PlacedLabel placed;
  placed.text = !Text.empty() && Text.front() == ' ' ? Text.substr(1) : Text;
  const double angle = Angle;
  // In units of Char_Width the offset is 0.2 left and 1 up at angle 0, and 1.7 left and 0 up at a
  // quarter turn. For (0.5, 0.5) at angle 0 on 640 x 480 with Char_Width 1/64, the corner is pixel
  // (318, 232).
  const float dx = static_cast<float>(-(1.5 * std::sin(angle) + 0.2) * Char_Width);
  const float dy = static_cast<float>(-std::cos(angle) * Char_Width);
  placed.x = round_to_int32(static_cast<double>(Pic_Width) * static_cast<double>(X + dx));
  placed.y = round_to_int32(static_cast<double>(Pic_Height) * static_cast<double>(Y + dy));
  return placed;
}

}  // namespace

void Draw_Text_Label(QPainter& picture, float X, float Y, float Angle, const std::string& Text, std::int32_t Color,
                     float Char_Width, std::int32_t Pic_Width, std::int32_t Pic_Height, std::int16_t Italic) {
  // Must come before the drawing call, which reads the Label_Font filled here.
  const PlacedLabel placed = place_label(X, Y, Angle, Text, Char_Width, Pic_Width, Pic_Height, Italic);
  picture.setPen(qcolor_of(Color));
  Text_Out_Font(placed.text, picture, placed.x, placed.y, Label_Font);
}

void Draw_Text_Label(PictureCanvas& picture, float X, float Y, float Angle, const std::string& Text, std::int32_t Color,
                     float Char_Width, std::int32_t Pic_Width, std::int32_t Pic_Height, std::int16_t Italic) {
  const PlacedLabel placed = place_label(X, Y, Angle, Text, Char_Width, Pic_Width, Pic_Height, Italic);
  picture.Set_ForeColor(Color);
  picture.TextOut(placed.x, placed.y, placed.text, Label_Font);
}

void Print_Text_Label(PrinterObject& printer, float X, float Y, float /*Angle*/, const std::string& Text,
                      std::int32_t Color, float Char_Width, std::int32_t Ref_Width, std::int32_t /*Ref_Height*/,
                      std::int16_t /*Italic*/, std::int16_t /*Factor*/) {
  // Rounded after tripling, unlike the drawn height: 1/64 of 640 gives 10.5 x 3 = 31.5 and so 32
  // points, where the drawing has 30 pixels.
  const std::int32_t points = round_to_int32((static_cast<double>(Char_Width) * Ref_Width + 0.5) * 3.0);
  printer.Set_FontName(kPrinterFace);
  // A size that comes out at 0 or below is raised to 1 point.
  printer.Set_FontSize(static_cast<float>(std::max<std::int32_t>(points, 1)));
  printer.Set_ForeColor(Color);
  printer.Set_CurrentX(X);
  printer.Set_CurrentY(static_cast<float>(Y - 0.9 / 25.4));
  printer.Print(Text);
}

}  // namespace zorvak
