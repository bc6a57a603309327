// The bitmaps of the pictures: a copy to the clipboard, plain or combined by
// XOR with picTemp's grey, and a bitmap print on a PDF page, plain or
// inverted, which leaves the clipboard alone.
#include "printing/picture_bitmap.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "platform/qt/printer_object.h"
#include "shell/zorvak60.h"
#include "tests/printing/pdf_printer.h"
#include "tests/printing/picture_fixture.h"
#include "tests/support/shots.h"

namespace zorvak {
namespace {

using testing::box_of;
using testing::inked;

// A white drawing with a black block in its top-left quarter.
QImage white_with_black_block(int width, int height) {
  QImage drawing(width, height, QImage::Format_RGB32);
  drawing.fill(Qt::white);
  QPainter(&drawing).fillRect(0, 0, width / 2, height / 2, Qt::black);
  return drawing;
}

class PictureBitmap : public testing::PictureTest {
 protected:
  QImage clipboard_image() const { return QGuiApplication::clipboard()->image(QClipboard::Clipboard); }
};

TEST_F(PictureBitmap, AReversedCopyIsTheDrawingXoredWithTheGreyOfPicTemp) {
  testing::FixtureWindow& w = active(ChildKind::Cad);
  w.drawing() = white_with_black_block(120, 80);
  ZORVAK60& main = zorvak60();
  main.item("mnuEditComPaste")->setEnabled(false);
  main.button("paste")->setEnabled(false);

  Copy_Picture(ChildKind::Cad, 0.2f, 0.2f, 0.3f, 0.3f, 1, 0);  // zoom 0: the whole drawing

  const QImage copied = clipboard_image();
  ASSERT_EQ(copied.size(), QSize(120, 80));
  EXPECT_EQ(QColor(copied.pixel(10, 10)), QColor(192, 192, 192)) << "black";
  EXPECT_EQ(QColor(copied.pixel(100, 70)), QColor(63, 63, 63)) << "white";
  EXPECT_EQ(w.picTemp().convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(main.item("mnuEditComPaste")->isEnabled());
  EXPECT_TRUE(main.button("paste")->isEnabled());
}

TEST_F(PictureBitmap, APlainCopyOfTheZoomedPartTakesThosePixels) {
  testing::FixtureWindow& w = active(ChildKind::Graphic);
  w.drawing() = white_with_black_block(120, 80);
  // x 0.25..0.75 of 1800 twips: 450..1350 twips, pixels 30..90.
  Copy_Picture(ChildKind::Graphic, 0.25f, 0.25f, 0.75f, 0.75f, 0, 1);
  const QImage copied = clipboard_image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copied, w.drawing().copy(30, 20, 60, 40));
}

TEST_F(PictureBitmap, ACopyOfNoPixelsSaysSoAndLeavesTheClipboard) {
  testing::FixtureWindow& w = active(ChildKind::Cad);
  QGuiApplication::clipboard()->setText("kept");
  services.boxes.expect_text_containing("'Copy Picture'");
  Copy_Picture(ChildKind::Cad, 0.5f, 0.5f, 0.5f, 0.9f, 0, 1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  EXPECT_TRUE(w.picTemp().isNull());
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

TEST_F(PictureBitmap, AReversedPrintInvertsExactlyAndLeavesTheClipboardAlone) {
  testing::FixtureWindow& w = active(ChildKind::Cad);
  QImage drawing(120, 80, QImage::Format_RGB32);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) drawing.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
  w.drawing() = drawing;
  QGuiApplication::clipboard()->setText("what the user copied");
  testing::PdfPrinter pdf;

  Print_Picture(ChildKind::Cad, pdf.pages(), 0.0f, 0.0f, 1.0f, 1.0f, 1, 0);

  QImage inverted = drawing;
  inverted.invertPixels();
  EXPECT_EQ(w.picTemp().convertToFormat(QImage::Format_RGB32), inverted);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "what the user copied");
  EXPECT_EQ(pdf.page_count(), 1);
}

TEST_F(PictureBitmap, APartOutsideThePictureSaysSoAndPrintsNothing) {
  active(ChildKind::Cad);
  testing::PdfPrinter pdf;
  services.boxes.expect_text_containing("'Print Picture' Invalid procedure call or argument");
  Print_Picture(ChildKind::Cad, pdf.pages(), 2.0f, 2.0f, 3.0f, 3.0f, 0, 1);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_FALSE(pdf.pages().printing());
  EXPECT_EQ(pdf.page_count(), 0);
}

// A drawing 6000 twips square (400 pixels), printed: 105.8 mm on the screen,
// less than 0.9 of A4's printable width, so 106 mm square on paper, 20 mm in
// from the printable area's corner.
TEST_F(PictureBitmap, ABitmapPrintsAtItsScreenSizeFromTheMargin) {
  for (int dpi : {300, 600}) {
    testing::FixtureWindow& w = active(ChildKind::Cad);
    w.drawing() = QImage(400, 400, QImage::Format_RGB32);
    w.drawing().fill(Qt::black);
    testing::PdfPrinter pdf(dpi);
    Print_Picture(ChildKind::Cad, pdf.pages(), 0.0f, 0.0f, 1.0f, 1.0f, 0, 0);
    ASSERT_EQ(pdf.page_count(), 1);
    const QImage page =
        testing::render_page(QString::fromStdString(pdf.path()), 72, QString::fromStdString(folder.file("bitmap")));
    ASSERT_FALSE(page.isNull());
    testing::save_shot(page, "picprint-bitmap-" + std::to_string(dpi));
    const QRect box = box_of(page, inked);
    const double mm = 72.0 / 25.4;
    // A rendered edge may ink one more pixel on either side.
    EXPECT_NEAR(box.width(), 106 * mm, 2.5) << dpi;
    EXPECT_NEAR(box.height(), 106 * mm, 2.5) << dpi;
    EXPECT_NEAR(box.left(), pdf.origin().x() + 20 * mm, 1.5) << dpi;
    EXPECT_NEAR(box.top(), pdf.origin().y() + 20 * mm, 1.5) << dpi;
  }
}

}  // namespace
}  // namespace zorvak
