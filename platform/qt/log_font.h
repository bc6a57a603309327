// The logical-font record and the text output of the drawings: a font given
// as a cell height, a mean character width, a weight and an escapement, and
// one line of text drawn with it at a pixel position, as the rotated labels
// of the CAD and graphic pictures are drawn.
//
// Fonts: the face "Times" is taken for the Times New Roman face, which
// fontconfig gives as Liberation Serif (fonts-liberation2). Each record's
// font is made once (its glyphs at the size they are drawn, its metrics)
// and kept for the next text, since a picture draws hundreds of texts in a
// few fonts.
#pragma once

#include <cstdint>
#include <string>

class QPainter;

namespace zorvak {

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

// Draws the whole text with the record's font, its top-left corner at pixel
// (X, Y) of the picture, turned by the escapement about that corner, in the
// picture's text colour (the painter's pen), hard-edged. The painter's font,
// transform, pen and hints are as before afterwards.
void Text_Out_Font(const std::string& Text, QPainter& picture, std::int32_t X, std::int32_t Y, const LogFont& Font);

}  // namespace zorvak
