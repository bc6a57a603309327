#include "shell/text_label.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/numeric.h"
#include "platform/qt/text.h"
#include "shell/picture_window.h"

namespace zorvak {

LogFont Label_Font;

namespace {

// The face of the labels on the screen and on paper.
const char* const kPrinterFace = "Times New Roman";

// The pixel size at which a face's metrics are measured; the text is then
// scaled to the record's cell height and mean width.
constexpr int kReferencePixels = 200;

// A cell height used when the record asks for the default one.
constexpr double kDefaultCellPixels = 16.0;

QColor colour_of(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

void set_face(LogFont& font, const char* face) {
  std::memset(font.lfFaceName, ' ', sizeof font.lfFaceName);
  const std::size_t n = std::min(std::strlen(face), sizeof font.lfFaceName - 1);
  std::memcpy(font.lfFaceName, face, n);
  font.lfFaceName[n] = '\0';
}

QString face_of(const LogFont& font) {
  const char* end = static_cast<const char*>(std::memchr(font.lfFaceName, '\0', sizeof font.lfFaceName));
  const std::string face(font.lfFaceName, end == nullptr ? sizeof font.lfFaceName : end - font.lfFaceName);
  // "Times" is the platform's name of its Times New Roman face.
  return face == "Times" ? QString(kPrinterFace) : to_qstring(face);
}

}  // namespace

void Draw_Text_Label(QPainter& picture, float X, float Y, float Angle, const std::string& Text, std::int32_t Color,
                     float Char_Width, std::int32_t Pic_Width, std::int32_t Pic_Height, std::int16_t Italic) {
  const std::int32_t width = round_to_int32(static_cast<double>(Char_Width) * Pic_Width + 0.5);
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

  picture.setPen(colour_of(Color));
  const std::string text = !Text.empty() && Text.front() == ' ' ? Text.substr(1) : Text;
  Label_Font.lfEscapement = round_to_int32(static_cast<double>(Angle * 1800.0f) / 3.1415927);

  const double angle = Angle;
  const float dx = static_cast<float>(-(1.5 * std::sin(angle) + 0.2) * Char_Width);
  const float dy = static_cast<float>(-std::cos(angle) * Char_Width);
  const std::int32_t px = round_to_int32(static_cast<double>(Pic_Width) * static_cast<double>(X + dx));
  const std::int32_t py = round_to_int32(static_cast<double>(Pic_Height) * static_cast<double>(Y + dy));
  Text_Out_Font(text, picture, px, py, Label_Font);
}

void Draw_Text_Label(PictureWindow& window, float X, float Y, float Angle, const std::string& Text, std::int32_t Color,
                     float Char_Width, std::int32_t Pic_Width, std::int32_t Pic_Height, std::int16_t Italic) {
  QPainter picture(&window.drawing());
  Draw_Text_Label(picture, X, Y, Angle, Text, Color, Char_Width, Pic_Width, Pic_Height, Italic);
}

void Text_Out_Font(const std::string& Text, QPainter& picture, std::int32_t X, std::int32_t Y, const LogFont& Font) {
  QFont font(face_of(Font));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(kReferencePixels);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(Font.lfWeight == 0 ? 400 : Font.lfWeight, 1, 1000)));
  font.setItalic(Font.lfItalic != 0);
  font.setUnderline(Font.lfUnderline != 0);
  font.setStrikeOut(Font.lfStrikeOut != 0);
  const QFontMetricsF metrics(font);

  // Scale the reference font to the cell height and the mean width asked
  // for; a width of 0 keeps the face's proportions.
  // A negative height is the character height without the cell's internal
  // leading, that is the em of the face.
  const double height = Font.lfHeight > 0   ? Font.lfHeight
                        : Font.lfHeight < 0 ? -Font.lfHeight * metrics.height() / kReferencePixels
                                            : kDefaultCellPixels;
  const double sy = height / metrics.height();
  const double sx = Font.lfWidth > 0 ? Font.lfWidth / metrics.averageCharWidth() : sy;

  picture.save();
  picture.setRenderHint(QPainter::TextAntialiasing);
  picture.translate(X, Y);
  picture.rotate(-Font.lfEscapement / 10.0);
  picture.scale(sx, sy);
  picture.setFont(font);
  picture.drawText(QPointF(0.0, metrics.ascent()), to_qstring(Text));
  picture.restore();
}

void Print_Text_Label(QPainter& printer, float X, float Y, float /*Angle*/, const std::string& Text, std::int32_t Color,
                      float Char_Width, std::int32_t Ref_Width, std::int32_t /*Ref_Height*/, std::int16_t /*Italic*/,
                      std::int16_t /*Factor*/) {
  const std::int32_t points = round_to_int32((static_cast<double>(Char_Width) * Ref_Width + 0.5) * 3.0);
  QFont font(kPrinterFace);
  font.setStyleHint(QFont::Serif);
  font.setPointSize(std::max<std::int32_t>(points, 1));
  // The position is in the printer's scale; the font is in points of the
  // page, so the text is drawn in the page's own units.
  const QPointF at = printer.transform().map(QPointF(X, Y - 0.9 / 25.4));
  printer.save();
  printer.resetTransform();
  printer.setPen(colour_of(Color));
  printer.setFont(font);
  const QFontMetricsF metrics(font, printer.device());
  printer.drawText(at + QPointF(0.0, metrics.ascent()), to_qstring(Text));
  printer.restore();
}

}  // namespace zorvak
