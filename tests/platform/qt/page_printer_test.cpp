// The printer over a PDF printer: the same drawing in inches at 300 and at
// 600 dots per inch lands at the same place on the page, its text keeping
// its point size; the page size, the line end of a printed text, pictures in
// millimetres on a second page, and the start of a new document after the
// end of the last one.
#include "platform/qt/page_printer.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <memory>

#include "tests/support/pdf_tools.h"
#include "tests/support/shots.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::find_word;
using testing::render_page;
using testing::run_tool;
using testing::WordBox;

std::unique_ptr<QPrinter> pdf_printer(const std::string& file, int dpi) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(file));
  printer->setResolution(dpi);
  return printer;
}

// The bounding box of the dark pixels of a page.
QRect ink_of(const QImage& page) {
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

struct Printed {
  QRect square;       // the ink of the square on the page at 72 dpi, without the text
  WordBox text;       // "No.1" in points
  QPointF origin;     // the top-left corner of the printable area in points
  float after_print;  // CurrentY after the text's line end
  float text_width;   // TextWidth("No.1") in inches
  std::int32_t width, height, dpi;
  std::int16_t paper;
};

Printed print_square_and_text(const testing::TempDir& dir, int dpi) {
  const std::string pdf = dir.file("square-" + std::to_string(dpi) + ".pdf");
  Printed out;
  {
    auto qprinter = pdf_printer(pdf, dpi);
    PagePrinter printer(*qprinter);
    printer.Set_PaperSize(9);
    printer.Set_ScaleMode(scale_mode::Inches);
    printer.Set_DrawWidth(static_cast<std::int16_t>(dpi / 100));  // a hundredth of an inch
    printer.Line(1.0f, 1.0f, 5.0f, 5.0f, 0, true);
    printer.Set_FontName("Times New Roman");
    printer.Set_FontSize(10.0f);
    printer.Set_CurrentX(1.0f);
    printer.Set_CurrentY(1.0f);
    printer.Print("No.1");
    out.after_print = printer.CurrentY();
    EXPECT_EQ(printer.CurrentX(), 0.0f) << "back at the left edge of the scale";
    out.text_width = printer.TextWidth("No.1");
    out.width = printer.Width();
    out.height = printer.Height();
    out.dpi = printer.LogPixelsX();
    out.paper = printer.PaperSize();
    out.origin = qprinter->pageRect(QPrinter::Point).topLeft();
    printer.EndDoc();
  }
  const QString file = QString::fromStdString(pdf);
  const std::string words = run_tool("pdftotext", {"-bbox", file, "-"});
  EXPECT_TRUE(find_word(words, "No.1", out.text)) << words;
  const QImage page = render_page(file, 72, QString::fromStdString(dir.file("page-" + std::to_string(dpi))));
  EXPECT_FALSE(page.isNull());
  testing::save_shot(page, "drawing-printer-" + std::to_string(dpi));
  // Leave the text out: the square's ink only, from its left and top edges.
  QImage square = page.copy();
  const QRectF text(out.text.x_min, out.text.y_min, out.text.x_max - out.text.x_min, out.text.y_max - out.text.y_min);
  for (int y = 0; y < square.height(); ++y)
    for (int x = 0; x < square.width(); ++x)
      if (text.adjusted(-2, -2, 2, 2).contains(x, y)) square.setPixel(x, y, qRgb(255, 255, 255));
  out.square = ink_of(square);
  return out;
}

TEST(PagePrinter, ASquareAndATextInInchesLandAlikeAt300And600Dpi) {
  testing::TempDir dir;
  const Printed low = print_square_and_text(dir, 300);
  const Printed high = print_square_and_text(dir, 600);

  for (const Printed* p : {&low, &high}) {
    SCOPED_TRACE(::testing::Message() << p->dpi << " dpi");
    // A4 in twips: 210 x 297 mm.
    EXPECT_NEAR(p->width, 210.0 / 25.4 * 1440.0, 2.0);
    EXPECT_NEAR(p->height, 297.0 / 25.4 * 1440.0, 2.0);
    EXPECT_EQ(p->paper, 9);
    // The square: 4 inches (288 points) from 1 inch right of and below the
    // printable area's corner.
    EXPECT_NEAR(p->square.left(), p->origin.x() + 72.0, 1.5);
    EXPECT_NEAR(p->square.top(), p->origin.y() + 72.0, 1.5);
    EXPECT_NEAR(p->square.width(), 288.0, 2.0);
    EXPECT_NEAR(p->square.height(), 288.0, 2.0);
    // The text: its line's top at (1 in, 1 in), 10 points high whatever the
    // scale (Liberation Serif's line of 10 points is about 11 points).
    EXPECT_NEAR(p->text.x_min, p->origin.x() + 72.0, 1.0);
    EXPECT_NEAR(p->text.y_min, p->origin.y() + 72.0, 1.5);
    EXPECT_NEAR(p->text.y_max - p->text.y_min, 11.07, 1.0);
    EXPECT_NEAR(p->text_width * 72.0, p->text.x_max - p->text.x_min, 1.0);
    EXPECT_NEAR(p->after_print, 1.0f + 11.5f / 72.0f, 0.02f) << "one line of 10 points lower";
  }
  EXPECT_EQ(low.dpi, 300);
  EXPECT_EQ(high.dpi, 600);
  EXPECT_LE(std::abs(low.square.left() - high.square.left()), 1);
  EXPECT_LE(std::abs(low.square.top() - high.square.top()), 1);
  EXPECT_LE(std::abs(low.square.width() - high.square.width()), 1);
  EXPECT_NEAR(low.text.x_min, high.text.x_min, 0.5);
  EXPECT_NEAR(low.text.y_min, high.text.y_min, 0.5);
  EXPECT_NEAR(low.text.x_max, high.text.x_max, 0.5);
  EXPECT_NEAR(low.after_print, high.after_print, 0.002f);
}

TEST(PagePrinter, PicturesInMillimetresOnANewPageAndANewDocumentAfterTheEnd) {
  testing::TempDir dir;
  const std::string pdf = dir.file("pages.pdf");
  auto qprinter = pdf_printer(pdf, 300);
  PagePrinter printer(*qprinter);
  printer.Set_ScaleMode(scale_mode::Millimetres);
  printer.PSet(10.0f, 10.0f);
  EXPECT_TRUE(printer.printing()) << "the first drawing starts the document";
  printer.NewPage();
  printer.Set_ScaleLeft(-20.0f);  // the origin 20 mm right of and below the corner
  printer.Set_ScaleTop(-20.0f);
  EXPECT_EQ(printer.ScaleMode(), scale_mode::User);
  QImage red(2, 2, QImage::Format_RGB32);
  red.fill(Qt::red);
  printer.PaintPicture(red, 0.0f, 0.0f, 50.0f, 25.0f);
  printer.EndDoc();
  EXPECT_FALSE(printer.printing());
  EXPECT_NE(run_tool("pdfinfo", {QString::fromStdString(pdf)}).find("Pages:           2"), std::string::npos);

  const QImage page = render_page(QString::fromStdString(pdf), 72, QString::fromStdString(dir.file("p2")), 2);
  ASSERT_FALSE(page.isNull());
  QRect red_ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qRed(page.pixel(x, y)) > 200 && qGreen(page.pixel(x, y)) < 60) red_ink |= QRect(x, y, 1, 1);
  const QPointF origin = qprinter->pageRect(QPrinter::Point).topLeft();
  const double mm = 72.0 / 25.4;
  EXPECT_NEAR(red_ink.left(), origin.x() + 20 * mm, 1.5);
  EXPECT_NEAR(red_ink.top(), origin.y() + 20 * mm, 1.5);
  EXPECT_NEAR(red_ink.width(), 50 * mm, 2.0);
  EXPECT_NEAR(red_ink.height(), 25 * mm, 2.0);

  // A drawing after the end starts the next document, the same file anew.
  printer.Set_ScaleMode(scale_mode::Twips);
  printer.Print("again");
  EXPECT_TRUE(printer.printing());
  printer.EndDoc();
  EXPECT_NE(run_tool("pdftotext", {QString::fromStdString(pdf), "-"}).find("again"), std::string::npos);
}

TEST(PagePrinter, RefusesAPaperSizeItDoesNotKnowAndKeepsItsPage) {
  testing::TempDir dir;
  auto qprinter = pdf_printer(dir.file("none.pdf"), 300);
  PagePrinter printer(*qprinter);
  printer.Set_PaperSize(1);
  EXPECT_EQ(printer.PaperSize(), 1);
  EXPECT_THROW(printer.Set_PaperSize(5), RuntimeError);
  EXPECT_THROW(printer.Set_FontSize(0.0f), RuntimeError);
  EXPECT_EQ(printer.PaperSize(), 1);
  EXPECT_FALSE(printer.printing()) << "asking starts no document";
}

}  // namespace
}  // namespace zorvak
