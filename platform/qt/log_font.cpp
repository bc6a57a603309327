#include "platform/qt/log_font.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/qt/text.h"

namespace zorvak {

namespace {

// The pixel size at which a face's metrics are measured; the text is then
// scaled to the record's cell height and mean width.
constexpr int kReferencePixels = 200;

// A cell height used when the record asks for the default one.
constexpr double kDefaultCellPixels = 16.0;

QString face_of(const LogFont& font) {
  const char* end = static_cast<const char*>(std::memchr(font.lfFaceName, '\0', sizeof font.lfFaceName));
  const std::string face(font.lfFaceName, end == nullptr ? sizeof font.lfFaceName : end - font.lfFaceName);
  // "Times" is the platform's name of its Times New Roman face.
  return face == "Times" ? QString("Times New Roman") : to_qstring(face);
}

}  // namespace

void Text_Out_Font(const std::string& Text, QPainter& picture, std::int32_t X, std::int32_t Y, const LogFont& Font) {
  QFont font(face_of(Font));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(kReferencePixels);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(Font.lfWeight == 0 ? 400 : Font.lfWeight, 1, 1000)));
  font.setItalic(Font.lfItalic != 0);
  font.setUnderline(Font.lfUnderline != 0);
  font.setStrikeOut(Font.lfStrikeOut != 0);
  font.setStyleStrategy(QFont::NoAntialias);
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
  // Hard-edged, as the lines are: the same text drawn again in the
  // background colour (a label erased, a moved node's number) then leaves no
  // blended fringe behind.
  picture.setRenderHint(QPainter::TextAntialiasing, false);
  picture.translate(X, Y);
  picture.rotate(-Font.lfEscapement / 10.0);
  picture.scale(sx, sy);
  picture.setFont(font);
  picture.drawText(QPointF(0.0, metrics.ascent()), to_qstring(Text));
  picture.restore();
}

}  // namespace zorvak
