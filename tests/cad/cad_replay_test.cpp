// A small CAD plan replayed on a real picture and printed through the
// printer in inches to a PDF: what the eye sees of the replay rules, read
// back from the pixels and with poppler's tools.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <numbers>

#include "cad/cad_lists.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/page_printer.h"
#include "shell/app_state.h"
#include "tests/support/fake_services.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/shots.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::find_word;
using testing::render_page;
using testing::run_tool;
using testing::WordBox;

constexpr std::int32_t kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kGrey = 0xC0C0C0, kBlack = 0;

class CadReplay : public ::testing::Test {
 protected:
  CadReplay() {
    Empty_CAD_Lists();
    Network& net = the_network();
    net.CAD_Color(8) = kGrey;
    net.CAD_Color(10) = kBlack;
    net.CAD_Airway_Info = 1;
    net.Print_Reverse = 0;
    CAD_Lists.pic_width = CAD_Lists.pic_height = CAD_Lists.ref_width = CAD_Lists.ref_height = 400;
    // A square airway path, a node circle at each of two corners, an arc,
    // a node number and an airway label.
    Add_CAD_Line("M", 0.2f, 0.2f, kWhite, 2);
    Add_CAD_Line("L", 0.8f, 0.2f, kWhite, 2);
    Add_CAD_Line("L", 0.8f, 0.8f, kWhite, 2);
    Add_CAD_Line("L", 0.2f, 0.8f, kWhite, 2);
    Add_CAD_Line("L", 0.2f, 0.2f, kWhite, 2);
    Add_CAD_Circle("C", 0.2f, 0.2f, kYellow, 1, 0.03f, 0.0f, 0.0f);
    Add_CAD_Circle("C", 0.8f, 0.8f, kYellow, 1, 0.03f, 0.0f, 0.0f);
    Add_CAD_Circle("A", 0.5f, 0.5f, 0x0000FF, 3, 0.1f, 0.0f, std::numbers::pi_v<float>);
    Add_CAD_Text(0.25f, 0.3f, kYellow, 6, 0.0f, 0.02f, 0.06f, " 12");
    Add_CAD_Label(0.55f, 0.75f, 12, 0.0f, 0.02f, 0.06f, "Q=1.5");
  }
  ~CadReplay() override { Empty_CAD_Lists(); }

  testing::TestServices services;
};

TEST_F(CadReplay, TheRecordsShowOnThePictureInTheirColours) {
  QImage pixels(400, 400, QImage::Format_RGB32);
  ImageCanvas picture(pixels);
  picture.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  Show_CAD(picture);
  testing::save_shot(pixels, "drawing-cad");

  EXPECT_EQ(pixels.pixel(5, 5), qRgb(0, 0, 0)) << "the background";
  EXPECT_EQ(pixels.pixel(200, 80), qRgb(255, 255, 255)) << "the top side of the path";
  EXPECT_EQ(pixels.pixel(320, 200), qRgb(255, 255, 255)) << "its right side";
  EXPECT_EQ(pixels.pixel(80, 200), qRgb(255, 255, 255)) << "the last step back to the start";
  EXPECT_EQ(pixels.pixel(80, 68), qRgb(255, 255, 0)) << "a node circle over the path";
  EXPECT_EQ(pixels.pixel(200, 160), qRgb(255, 0, 0)) << "the top of the arc, over the upper half only";
  EXPECT_EQ(pixels.pixel(200, 240), qRgb(0, 0, 0));
  const auto ink_in = [&](QRect area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qRed(pixels.pixel(x, y)) > 100 && std::abs(qBlue(pixels.pixel(x, y)) - qBlue(colour)) < 60) ++n;
    return n;
  };
  // The node number's cell: 8 x 24 pixels from (0.25 - 0.2 x 0.02, 0.3 - 0.02).
  EXPECT_GT(ink_in(QRect(98, 112, 24, 24), qRgb(255, 255, 0)), 20) << "the number, in yellow";
  EXPECT_GT(ink_in(QRect(218, 292, 48, 24), qRgb(192, 192, 192)), 20) << "the label, in the marking colour";
}

TEST_F(CadReplay, ThePrintedPlanIsFourInchesWideWithItsTextsWhereTheAnchorsAre) {
  testing::TempDir dir;
  const QString pdf = QString::fromStdString(dir.file("plan.pdf"));
  QPrinter qprinter(QPrinter::HighResolution);
  qprinter.setOutputFormat(QPrinter::PdfFormat);
  qprinter.setOutputFileName(pdf);
  qprinter.setResolution(600);
  {
    PagePrinter printer(qprinter);
    printer.Set_PaperSize(9);
    printer.Set_ScaleMode(scale_mode::Inches);
    CAD_Lists.print_factor = 4;  // 2500 / 600, rounded
    Print_CAD_Lists(printer);
    printer.EndDoc();
  }
  const QPointF origin = qprinter.pageRect(QPrinter::Point).topLeft();
  const QImage page = render_page(pdf, 72, QString::fromStdString(dir.file("plan")));
  ASSERT_FALSE(page.isNull());
  testing::save_shot(page, "drawing-cad-print");
  // The white path prints black, with its 2-pixel pen: from 0.8 to 3.2
  // inches. (The node circles' pen of 1 pixel of 600 dpi shows grey at 72.)
  QRect black;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 60 && qRed(page.pixel(x, y)) < 60) black |= QRect(x, y, 1, 1);
  EXPECT_NEAR(black.left(), origin.x() + 0.8 * 72, 1.5);
  EXPECT_NEAR(black.right(), origin.x() + 3.2 * 72, 1.5);
  EXPECT_NEAR(black.top(), origin.y() + 0.8 * 72, 1.5);

  // (0.02 x 400 + 0.5) x 3 = 25.5: 26 points, level, its top 0.9 mm above the anchor.
  const std::string words = run_tool("pdftotext", {"-bbox", pdf, "-"});
  WordBox number, label;
  ASSERT_TRUE(find_word(words, "12", number)) << words;
  ASSERT_TRUE(find_word(words, "Q=1.5", label)) << words;
  EXPECT_GT(number.x_min, origin.x() + 1.0 * 72) << "the leading blank stays on paper";
  EXPECT_LT(number.x_min, origin.x() + 1.0 * 72 + 10);
  EXPECT_NEAR(number.y_min, origin.y() + (1.2 - 0.9 / 25.4) * 72, 2.0);
  EXPECT_NEAR(number.y_max - number.y_min, 26 * 1.107, 1.5);
  EXPECT_NEAR(label.x_min, origin.x() + 2.2 * 72, 1.0);
  EXPECT_NEAR(label.y_min, origin.y() + (3.0 - 0.9 / 25.4) * 72, 2.0);
}

}  // namespace
}  // namespace zorvak
