#include "platform/qt/log_font.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/qt/text.h"

namespace zorvak {

namespace {

// The pixel size at which a face's metrics are measured: the cell height,
// the mean width, the ascent and the advances of the record's font are the
// face's at this size, scaled.
constexpr int kReferencePixels = 200;

// A cell height used when the record asks for the default one.
constexpr double kDefaultCellPixels = 16.0;

// Fonts kept at most; a zoom that sizes the labels anew makes new ones.
constexpr std::size_t kKeptFonts = 32;

QString face_of(const LogFont& font) {
  const char* end = static_cast<const char*>(std::memchr(font.lfFaceName, '\0', sizeof font.lfFaceName));
  const std::string face(font.lfFaceName, end == nullptr ? sizeof font.lfFaceName : end - font.lfFaceName);
  // "Times" is the platform's name of its Times New Roman face.
  return face == "Times" ? QString("Times New Roman") : to_qstring(face);
}

// What picks a font out of a record (the escapement only turns the text).
struct FontKey {
  QString face;
  std::int32_t height = 0, width = 0, weight = 0;
  std::uint8_t italic = 0, underline = 0, strike_out = 0;

  bool operator==(const FontKey&) const = default;
};

FontKey key_of(const LogFont& font) {
  return {face_of(font), font.lfHeight, font.lfWidth, font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut};
}

// One glyph drawn once at an angle in a colour: its pixels, and where its
// top-left corner lies from the pixel of the glyph's origin.
struct TurnedGlyph {
  QImage image;
  QPoint offset;
};

// The glyphs of a font drawn at one angle in one colour.
using TurnedGlyphs = std::unordered_map<quint32, TurnedGlyph>;

// Angles and colours kept for each font; more make it start again. The
// labels of a plan lie at multiples of a 36th of a radian, about 115 angles
// at most, in a colour or two.
constexpr std::size_t kKeptTurns = 512;

// A record's font made once and kept: the face's glyphs at the size they are
// drawn (the cell height asked for, narrowed or widened to the mean width),
// and, for every character of the Windows-1252 code page, its glyph and its
// advance; the advances and the ascent are the reference size's, scaled, so
// that a text starts, runs and ends where the face's outlines put it. The
// glyphs drawn at each angle and colour are kept too: a picture's labels
// come in a few angles, and drawing a turned glyph anew is the dear part.
struct DrawingFont {
  QRawFont glyphs;
  double ascent = 0.0;  // the baseline below the top of the cell, pixels
  std::array<quint32, 256> glyph{};
  std::array<double, 256> advance{};
  bool underline = false, strike_out = false;
  std::unordered_map<std::uint64_t, TurnedGlyphs> turns;  // by escapement and colour
};

std::unique_ptr<DrawingFont> make_font(const FontKey& key) {
  QFont font(key.face);
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(kReferencePixels);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(key.weight == 0 ? 400 : key.weight, 1, 1000)));
  font.setItalic(key.italic != 0);
  // Hard-edged, as the lines are: the same text drawn again in the
  // background colour (a label erased, a moved node's number) then leaves no
  // blended fringe behind.
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetricsF metrics(font);

  // The scale from the reference size to the cell height and the mean width
  // asked for; a width of 0 keeps the face's proportions. A negative height
  // is the character height without the cell's internal leading, that is the
  // em of the face.
  const double height = key.height > 0   ? key.height
                        : key.height < 0 ? -key.height * metrics.height() / kReferencePixels
                                         : kDefaultCellPixels;
  const double sy = height / metrics.height();
  const double sx = key.width > 0 ? key.width / metrics.averageCharWidth() : sy;

  auto made = std::make_unique<DrawingFont>();
  QFont drawn(font);
  drawn.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * sx / sy)), 1, 4000));
  drawn.setHintingPreference(QFont::PreferNoHinting);
  made->glyphs = QRawFont::fromFont(drawn);
  made->glyphs.setPixelSize(kReferencePixels * sy);
  made->ascent = metrics.ascent() * sy;
  made->underline = key.underline != 0;
  made->strike_out = key.strike_out != 0;

  const QRawFont reference = QRawFont::fromFont(font);
  for (int byte = 0; byte < 256; ++byte) {
    const QList<quint32> indexes = reference.glyphIndexesForString(to_qstring(std::string(1, static_cast<char>(byte))));
    if (indexes.isEmpty()) continue;
    const auto i = static_cast<std::size_t>(byte);
    made->glyph[i] = indexes.front();
    const QList<QPointF> advances = reference.advancesForGlyphIndexes(QList<quint32>{indexes.front()});
    made->advance[i] = advances.isEmpty() ? 0.0 : advances.front().x() * sx;
  }
  return made;
}

// The fonts made so far, the one used last first.
DrawingFont& drawing_font(const LogFont& record) {
  static std::vector<std::pair<FontKey, std::unique_ptr<DrawingFont>>> kept;
  FontKey key = key_of(record);
  const auto found = std::find_if(kept.begin(), kept.end(), [&key](const auto& k) { return k.first == key; });
  if (found != kept.end()) {
    std::rotate(kept.begin(), found, found + 1);
  } else {
    if (kept.size() >= kKeptFonts) kept.pop_back();
    auto made = make_font(key);
    kept.emplace(kept.begin(), std::move(key), std::move(made));
  }
  return *kept.front().second;
}

TurnedGlyphs& turned_glyphs(DrawingFont& font, std::int32_t escapement, QRgb colour) {
  const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(escapement)) << 32) | colour;
  if (font.turns.size() >= kKeptTurns && font.turns.find(key) == font.turns.end()) font.turns.clear();
  return font.turns[key];
}

// The glyph drawn by the face's own hard-edged rasterizer, turned by
// `rotation`, its origin on a whole pixel.
const TurnedGlyph& turned_glyph(const DrawingFont& font, TurnedGlyphs& turn, quint32 glyph, const QTransform& rotation,
                                QRgb colour) {
  const auto found = turn.find(glyph);
  if (found != turn.end()) return found->second;
  const QRect box = rotation.mapRect(font.glyphs.boundingRect(glyph)).toAlignedRect().adjusted(-2, -2, 2, 2);
  TurnedGlyph drawn;
  drawn.offset = box.topLeft();
  drawn.image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
  drawn.image.fill(Qt::transparent);
  QGlyphRun run;
  run.setRawFont(font.glyphs);
  run.setGlyphIndexes({glyph});
  run.setPositions({QPointF(0.0, 0.0)});
  QPainter painter(&drawn.image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setPen(QColor::fromRgba(colour));
  painter.setTransform(rotation * QTransform::fromTranslate(-box.left(), -box.top()));
  painter.drawGlyphRun(QPointF(0.0, 0.0), run);
  painter.end();
  return turn.emplace(glyph, std::move(drawn)).first->second;
}

}  // namespace

void Text_Out_Font(const std::string& Text, QPainter& picture, std::int32_t X, std::int32_t Y, const LogFont& Font) {
  if (Text.empty()) return;
  DrawingFont& font = drawing_font(Font);
  QTransform rotation;
  rotation.rotate(-Font.lfEscapement / 10.0);
  const QTransform before = picture.transform();

  // On a painter that only moves, each glyph is put down as drawn before at
  // its angle and colour, its origin on the nearest pixel.
  if (before.type() <= QTransform::TxTranslate && !font.underline && !font.strike_out) {
    const QRgb colour = picture.pen().color().rgba();
    TurnedGlyphs& turn = turned_glyphs(font, Font.lfEscapement, colour);
    const QTransform place = rotation * QTransform::fromTranslate(X + before.dx(), Y + before.dy());
    picture.resetTransform();
    double x = 0.0;
    for (const char c : Text) {
      const auto byte = static_cast<unsigned char>(c);
      const QPointF origin = place.map(QPointF(x, font.ascent));
      const TurnedGlyph& glyph = turned_glyph(font, turn, font.glyph[byte], rotation, colour);
      const QPoint pixel(static_cast<int>(std::floor(origin.x() + 0.5)),
                         static_cast<int>(std::floor(origin.y() + 0.5)));
      picture.drawImage(pixel + glyph.offset, glyph.image);
      x += font.advance[byte];
    }
    picture.setTransform(before);
    return;
  }

  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(static_cast<qsizetype>(Text.size()));
  positions.reserve(static_cast<qsizetype>(Text.size()));
  double x = 0.0;
  for (const char c : Text) {
    const auto byte = static_cast<unsigned char>(c);
    glyphs.append(font.glyph[byte]);
    positions.append(QPointF(x, font.ascent));
    x += font.advance[byte];
  }
  QGlyphRun run;
  run.setRawFont(font.glyphs);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  run.setUnderline(font.underline);
  run.setStrikeOut(font.strike_out);

  // Turned by the escapement about the top-left corner, in the painter's
  // pen; its transform and hints as they were afterwards.
  const bool smooth = picture.testRenderHint(QPainter::TextAntialiasing);
  picture.setRenderHint(QPainter::TextAntialiasing, false);
  QTransform turned;
  turned.translate(X, Y);
  turned.rotate(-Font.lfEscapement / 10.0);
  picture.setTransform(turned, true);
  picture.drawGlyphRun(QPointF(0.0, 0.0), run);
  picture.setTransform(before);
  picture.setRenderHint(QPainter::TextAntialiasing, smooth);
}

}  // namespace zorvak
