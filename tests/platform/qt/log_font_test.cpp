// The text of the drawings is drawn with its glyphs at the size they show,
// where the face's outlines put it: the ink of a text at the sizes and angles
// the labels take lies within a pixel and a half of the outline of the same
// text set in the face at 200 pixels and scaled to the record's cell height
// and mean width (the geometry of the scaled drawing of the 200-pixel font
// it replaces), turned about the cell's top-left corner.
#include "platform/qt/log_font.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cstring>
#include <ostream>
#include <string>

#include "tests/support/shots.h"

namespace zorvak {
namespace {

struct TextCase {
  std::int32_t width;       // mean character width, pixels; the cell is three times as high
  std::int32_t escapement;  // tenths of a degree
  const char* text;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
  return os << c.text << " " << c.width << " wide at " << c.escapement / 10.0 << " degrees";
}

LogFont label_font(const TextCase& c) {
  LogFont font;
  font.lfWidth = c.width;
  font.lfHeight = 3 * c.width;
  font.lfWeight = 550;
  font.lfEscapement = c.escapement;
  std::strcpy(font.lfFaceName, "Times");
  return font;
}

// The outline of the text at the reference size, scaled and turned as the
// record asks, its cell's top-left corner at `at`.
QRectF outline_box(const TextCase& c, QPointF at) {
  QFont font("Times New Roman");
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(200);
  font.setWeight(static_cast<QFont::Weight>(550));
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetricsF metrics(font);
  QPainterPath path;
  path.addText(QPointF(0.0, metrics.ascent()), font, QString::fromLatin1(c.text));
  QTransform place;
  place.translate(at.x(), at.y());
  place.rotate(-c.escapement / 10.0);
  place.scale(c.width / metrics.averageCharWidth(), 3.0 * c.width / metrics.height());
  return place.map(path).boundingRect();
}

// The pixels of the picture that are not white, as an area.
QRectF ink_box(const QImage& picture) {
  QRect box;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return QRectF(box);
}

class TextAtItsSize : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextAtItsSize, LiesWithinAPixelOfTheScaledOutline) {
  const TextCase c = GetParam();
  QImage picture(400, 400, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    Text_Out_Font(c.text, painter, 200, 200, label_font(c));
  }
  const QRectF ink = ink_box(picture);
  const QRectF outline = outline_box(c, QPointF(200.0, 200.0));
  testing::save_shot(picture, "text-at-size-" + std::to_string(c.width) + "-" + std::to_string(c.escapement));
  ASSERT_FALSE(ink.isEmpty());
  // Half a pixel for the pixels taken by their centres, half for a glyph's
  // origin put on a whole pixel, half for the face's width rounded to a
  // whole percent.
  const double pixel = 1.5;
  EXPECT_NEAR(ink.left(), outline.left(), pixel);
  EXPECT_NEAR(ink.right(), outline.right(), pixel);
  EXPECT_NEAR(ink.top(), outline.top(), pixel);
  EXPECT_NEAR(ink.bottom(), outline.bottom(), pixel);
}

// The label sizes of a plan of 600 pixels at the zooms the windows use, at
// the angles of level, steep and turned airways.
INSTANTIATE_TEST_SUITE_P(LabelSizesAndAngles, TextAtItsSize,
                         ::testing::Values(TextCase{3, 0, "Q=1234.5"}, TextCase{4, 900, "Q=1234.5"},
                                           TextCase{4, -450, "R=0.35"}, TextCase{6, 0, "N12 Main"},
                                           TextCase{6, 300, "Q=1234.5"}, TextCase{8, -900, "T=18.25"},
                                           TextCase{8, 1800, "Q=1234.5"}, TextCase{12, 2700, "R=0.35"},
                                           TextCase{12, 573, "F=0.0125"}, TextCase{20, -286, "Q=1234.5"}));

// The painter goes on as it was: the next stroke lands where it would have.
TEST(TextOutFontPainter, KeepsThePaintersTransformForWhatFollows) {
  QImage picture(100, 100, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.translate(10, 20);
  Text_Out_Font("N5", painter, 5, 5, label_font({6, 450, "N5"}));
  EXPECT_EQ(painter.transform(), QTransform::fromTranslate(10, 20));
  painter.setPen(Qt::red);
  painter.drawPoint(60, 60);
  painter.end();
  EXPECT_EQ(picture.pixel(70, 80), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace zorvak
