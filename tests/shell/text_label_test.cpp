// Rotated text labels: the font record, the anchor and the angle of a label
// drawn on a 600 x 400 picture, checked on the picture's pixels; and the same
// label printed, horizontal, through the printer in inches to a PDF read back
// with poppler's tools.
#include "shell/text_label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/qt/page_printer.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::find_word;
using testing::render_page;
using testing::run_tool;
using testing::WordBox;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::int32_t kRed = 255;  // red + 256 x green + 65536 x blue

QImage white_picture() {
  QImage picture(600, 400, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

QImage draw(float x, float y, float angle, const std::string& text, float char_width) {
  QImage picture = white_picture();
  QPainter painter(&picture);
  Draw_Text_Label(painter, x, y, angle, text, kRed, char_width, 600, 400, 0);
  return picture;
}

bool is_ink(QRgb pixel) { return qGreen(pixel) < 160; }

// The ink of a picture in the frame of a label: u along the text from its
// anchor, v across it, down from the top of its cell.
struct InkExtent {
  int pixels = 0;
  double u_min = 1e9, u_max = -1e9, v_min = 1e9, v_max = -1e9;
  QRgb darkest = qRgb(255, 255, 255);
};

InkExtent ink_in_text_frame(const QImage& picture, int px, int py, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  InkExtent e;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (!is_ink(pixel)) continue;
      const double dx = x + 0.5 - px, dy = y + 0.5 - py;
      const double u = dx * std::cos(a) - dy * std::sin(a);
      const double v = dx * std::sin(a) + dy * std::cos(a);
      ++e.pixels;
      e.u_min = std::min(e.u_min, u);
      e.u_max = std::max(e.u_max, u);
      e.v_min = std::min(e.v_min, v);
      e.v_max = std::max(e.v_max, v);
      if (qGreen(pixel) < qGreen(e.darkest)) e.darkest = pixel;
    }
  }
  return e;
}

struct LabelCase {
  const char* what;
  float x, y, angle, char_width;
  std::int32_t width, height, escapement, px, py;
  bool on_picture;  // the whole label lies on the picture, so its ink is checked
};

std::ostream& operator<<(std::ostream& os, const LabelCase& c) { return os << c.what; }

class DrawTextLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DrawTextLabel, SizesAnchorsAndTurnsTheLabel) {
  const LabelCase c = GetParam();
  const std::string text = "AB12";
  const QImage picture = draw(c.x, c.y, c.angle, text, c.char_width);

  EXPECT_EQ(Label_Font.lfWidth, c.width);
  EXPECT_EQ(Label_Font.lfHeight, c.height);
  EXPECT_EQ(Label_Font.lfEscapement, c.escapement);
  EXPECT_EQ(Label_Font.lfWeight, 550);
  EXPECT_EQ(Label_Font.lfItalic, 0);
  EXPECT_EQ(std::string(Label_Font.lfFaceName, 32), std::string("Times") + '\0' + std::string(26, ' '));
  if (!c.on_picture) return;

  // The top-left corner of the text's cell is the anchor: the capitals stand
  // between about a fifth and four fifths of the cell's height below it, and
  // the text runs from it along the angle.
  const InkExtent e = ink_in_text_frame(picture, c.px, c.py, c.escapement / 10.0);
  const double h = c.height, w = c.width, slack = 1.5;
  ASSERT_GT(e.pixels, 0);
  EXPECT_GE(e.u_min, -slack);
  EXPECT_LE(e.u_min, 0.2 * w + slack);
  EXPECT_GE(e.u_max - e.u_min, 2.5 * w) << "four characters of mean width " << w;
  EXPECT_LE(e.u_max - e.u_min, 6.0 * w);
  EXPECT_GE(e.v_min, 0.1 * h - slack);
  EXPECT_LE(e.v_min, 0.35 * h + slack);
  EXPECT_GE(e.v_max, 0.7 * h - slack);
  EXPECT_LE(e.v_max, 0.9 * h + slack);
  EXPECT_GT(qRed(e.darkest), 200) << "drawn in red";
  EXPECT_LT(qBlue(e.darkest), 60);
}

// Expected values: the font w = nearest(char width x 600 + 0.5), a half to the
// even number; the anchor (nearest(600 (x + dx)), nearest(400 (y + dy))) with
// dx = -(1.5 sin a + 0.2) char width, dy = -cos a char width, in 32-bit floats.
INSTANTIATE_TEST_SUITE_P(
    On600x400, DrawTextLabel,
    ::testing::Values(LabelCase{"level at the centre", 0.5f, 0.5f, 0.0f, 0.01f, 6, 18, 0, 299, 196, true},
                      LabelCase{"a quarter turn moves the anchor 1.7 widths left", 0.5f, 0.5f, kPi / 2, 0.01f, 6, 18,
                                900, 290, 200, true},
                      LabelCase{"upside down", 0.25f, 0.75f, kPi, 0.02f, 12, 36, 1800, 148, 308, true},
                      LabelCase{"a product of 7.2 gives 8", 0.1f, 0.2f, -kPi / 4, 0.012f, 8, 24, -450, 66, 77, true},
                      LabelCase{"thirty degrees", 0.7f, 0.3f, kPi / 6, 0.015f, 9, 27, 300, 411, 115, true},
                      LabelCase{"three quarter turn", 0.3f, 0.6f, 3 * kPi / 2, 0.01f, 6, 18, 2700, 188, 240, true},
                      LabelCase{"75.5 goes to 76", 0.5f, 0.5f, 0.0f, 0.125f, 76, 228, 0, 285, 150, false},
                      LabelCase{"150.5 goes to 150", 0.5f, 0.5f, 0.0f, 0.25f, 150, 450, 0, 270, 100, false}));

TEST(DrawTextLabelText, DropsOneLeadingBlank) {
  EXPECT_EQ(draw(0.2f, 0.5f, 0.3f, " AB12", 0.02f), draw(0.2f, 0.5f, 0.3f, "AB12", 0.02f));
  EXPECT_NE(draw(0.2f, 0.5f, 0.3f, "  AB12", 0.02f), draw(0.2f, 0.5f, 0.3f, "AB12", 0.02f));
}

TEST(TextOutFont, LeavesThePaintersStateAsItWas) {
  QImage picture = white_picture();
  QPainter painter(&picture);
  painter.setPen(Qt::blue);
  const QFont font = painter.font();
  LogFont record;
  record.lfHeight = 30;
  record.lfWidth = 10;
  record.lfEscapement = 450;
  record.lfWeight = 700;
  std::snprintf(record.lfFaceName, sizeof record.lfFaceName, "Times");
  Text_Out_Font("N5", painter, 100, 100, record);
  EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
  EXPECT_EQ(painter.font(), font);
  EXPECT_TRUE(painter.transform().isIdentity());
}

// ---- Printing -------------------------------------------------------------------------

TEST(PrintTextLabel, PrintsTheTurnedLabelHorizontallyInTimesNewRoman) {
  testing::TempDir dir;
  const QString pdf = QString::fromStdString(dir.file("labels.pdf"));
  const float angle = kPi / 2;
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    PagePrinter page(printer);
    page.Set_ScaleMode(scale_mode::Inches);
    // (1/128 x 768 + 0.5) x 3 = 19.5 points: 20; (1/128 x 640 + 0.5) x 3 = 16.5: 16.
    Print_Text_Label(page, 1.0f, 2.0f, angle, " Q=12.5", 0, 0.0078125f, 768, 400, 0, 3);
    EXPECT_EQ(page.FontName(), "Times New Roman");
    EXPECT_EQ(page.FontSize(), 20.0f);
    Print_Text_Label(page, 1.0f, 4.0f, angle, "R7", 0, 0.0078125f, 640, 400, 0, 3);
    EXPECT_EQ(page.FontSize(), 16.0f);
    page.EndDoc();
  }

  const std::string html = run_tool("pdftotext", {"-bbox", pdf, "-"});
  WordBox big, small;
  ASSERT_TRUE(find_word(html, "Q=12.5", big)) << html;
  ASSERT_TRUE(find_word(html, "R7", small)) << html;
  // Horizontal, its cell's top 0.9 mm above y, the leading blank (a quarter
  // of 20 points) kept before the text.
  EXPECT_GT(big.x_max - big.x_min, 2 * (big.y_max - big.y_min));
  EXPECT_NEAR(big.y_min, (2.0 - 0.9 / 25.4) * 72.0, 1.5);
  EXPECT_NEAR(big.x_min, 72.0 + 5.0, 1.5);
  EXPECT_NEAR(small.x_min, 72.0, 1.0);
  EXPECT_NEAR(small.y_min, (4.0 - 0.9 / 25.4) * 72.0, 1.5);
  EXPECT_NEAR((big.y_max - big.y_min) / (small.y_max - small.y_min), 20.0 / 16.0, 0.02) << "20 and 16 points";
  EXPECT_NEAR(big.y_max - big.y_min, 20.0 * 1.107, 1.0) << "Liberation Serif's cell of 20 points";

  EXPECT_NE(run_tool("pdffonts", {pdf}).find("LiberationSerif"), std::string::npos);

  // On the printed page the ink of the first label is a level line of text.
  const QImage page = render_page(pdf, 72, QString::fromStdString(dir.file("page")));
  ASSERT_FALSE(page.isNull());
  QRect ink;
  for (int y = 120; y < 170; ++y)
    for (int x = 60; x < 200; ++x)
      if (qGray(page.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
  EXPECT_GT(ink.width(), 2 * ink.height());

  // The same label drawn on the screen stands on its end.
  const QImage turned = draw(0.5f, 0.5f, angle, " Q=12.5", 0.0078125f);
  QRect drawn;
  for (int y = 0; y < turned.height(); ++y)
    for (int x = 0; x < turned.width(); ++x)
      if (is_ink(turned.pixel(x, y))) drawn |= QRect(x, y, 1, 1);
  EXPECT_GT(drawn.height(), 2 * drawn.width());
}

}  // namespace
}  // namespace zorvak
