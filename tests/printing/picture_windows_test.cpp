// Printing and copying the pictures of the program's own windows: the CAD
// window's plan of the four-node ring printed whole as vectors, zoomed as a
// bitmap, and copied to the clipboard; the graphic window's plan of the ring
// printed as vectors and its 3D view as a bitmap.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include "cad/cad_lists.h"
#include "cad/make_cad_lists.h"
#include "graphic/c_opengl.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_dimension.h"
#include "graphic/graph_lists.h"
#include "graphic/mdi_graph.h"
#include "model/network/network.h"
#include "platform/qt/colour.h"
#include "printing/dlg_print_option.h"
#include "shell/app_state.h"
#include "shell/picture_window.h"
#include "shell/zorvak60.h"
#include "tests/cad/ring_plan.h"
#include "tests/graphic/ring_mine.h"
#include "tests/printing/picture_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/shots.h"

namespace zorvak {
namespace {

using testing::box_of;
using testing::inked;

// Prints the CAD window itself; the parameter is the printer's resolution in dpi, so each test
// runs once at 300 and once at 600.
class CadWindowPicture : public testing::PictureTest, public ::testing::WithParamInterface<int> {
 protected:
  // The ring is set up before the window is shown, and the events are processed so that the window
  // is ready when a test starts. The print box is only prepared here: printable stays null until a
  // print opens that box.
  CadWindowPicture() : PictureTest(false) {
    testing::set_up_ring_plan();
    zorvak60().show_child_window(ChildKind::Cad);
    testing::process_events();
    print_to_pdf_at(GetParam());
  }

  PictureWindow& cad() { return *picture_window(ChildKind::Cad); }
  // The resolution ends the name, as in cad-window-plan-300, so that the two runs keep separate
  // pictures.
  std::string shot(const std::string& what) const { return "cad-window-" + what + "-" + std::to_string(GetParam()); }
};

TEST_P(CadWindowPicture, TheWholePlanPrintsAsAFourInchSquare) {
  ASSERT_NE(picture_window(ChildKind::Cad), nullptr);
  // The Tag names the active window, whose picture File > Print takes.
  ASSERT_EQ(zorvak60().Tag("mnuWindowCom"), "cad");
  const QRect box = printed_box(shot("plan"));
  ASSERT_FALSE(box.isNull());
  // Must follow the print, which sets printable. The unit square spans 4 x 72 = 288 points, and at
  // 72 dpi one pixel of the page is one point, so both rectangles compare directly. QRect's
  // right() is left + width - 1 while QRectF's is left + width; the tolerance of 2 absorbs that
  // pixel.
  const QRectF lines = page_extent(CAD_Lists.lines, 4);
  EXPECT_NEAR(box.left(), lines.left(), 2.0);
  EXPECT_NEAR(box.top(), lines.top(), 2.0);
  EXPECT_NEAR(box.right(), lines.right(), 2.0);
  EXPECT_NEAR(box.bottom(), lines.bottom(), 2.0);
}

TEST_P(CadWindowPicture, AZoomedPrintIsTheDrawingAsABitmapAndTheClipboardStays) {
  QGuiApplication::clipboard()->setText("kept");
  const QImage page = print(shot("zoomed"), [](DlgPrint_Option& d) {
    d.Op_RCheck->setChecked(false);
    d.Op_ZCheck->setChecked(true);
  });
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(cad().picTemp().size(), cad().drawing().size()) << "the view is the whole plan";
  // QImage's comparison also fails on differing formats, so both sides are converted to the same
  // one first.
  EXPECT_EQ(cad().picTemp().convertToFormat(QImage::Format_RGB32),
            cad().drawing().convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(box_of(page, inked).isNull());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_P(CadWindowPicture, ACopyPutsTheDrawingOnTheClipboardAndEnablesPaste) {
  // Set before the copy is started, because the modal dialog holds up mnuEditComCopy_Click until
  // it is closed.
  testing::when_modal_shown([](QWidget* modal) { qobject_cast<DlgPrint_Option*>(modal)->Com_Print->click(); });
  ZORVAK60& main = zorvak60();
  main.mnuEditComCopy_Click();
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), cad().drawing().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(main.item("mnuEditComPaste")->isEnabled());
  EXPECT_TRUE(main.button("paste")->isEnabled());
  testing::save_shot(copied, "picprint-" + shot("copy"));
}

INSTANTIATE_TEST_SUITE_P(Dpi, CadWindowPicture, ::testing::Values(300, 600));

class GraphicWindowPicture : public testing::PictureTest, public ::testing::WithParamInterface<int> {
 protected:
  GraphicWindowPicture() : PictureTest(false) {
    testing::set_up_ring_mine();
    ZORVAK60& main = zorvak60();
    main.resize(900, 760);
    main.mnuWinSelCom_Click(2);
    testing::process_events();
    print_to_pdf_at(GetParam());
  }

  PictureWindow& graphic() { return *picture_window(ChildKind::Graphic); }
  std::string shot(const std::string& what) const {
    return "graphic-window-" + what + "-" + std::to_string(GetParam());
  }
};

TEST_P(GraphicWindowPicture, ThePlanPrintsAsASixInchSquare) {
  ASSERT_EQ(zorvak60().Tag("mnuGraphComDim"), "2dh");
  const QRect box = printed_box(shot("plan"));
  ASSERT_FALSE(box.isNull());
  // The frame's grid round the nodes on a 6-inch square from the printable
  // area's corner; the tick numbers lie just outside it.
  const QRectF lines = page_extent(Graph_Lists.lines, 6);
  // The square is 6 x 72 = 432 points wide. Two checks bracket the print: the ink must reach the
  // grid's edges to within 2 points, and may pass them by 25 points at most, which leaves room for
  // the tick numbers but not for a wrongly scaled plan.
  EXPECT_TRUE(QRectF(box).adjusted(-2, -2, 2, 2).contains(lines));
  EXPECT_TRUE(lines.adjusted(-25, -25, 25, 25).contains(QRectF(box)));
}

TEST_P(GraphicWindowPicture, The3DViewPrintsAsABitmapOfTheRenderedScene) {
  // The fixture's colours are all near black; a yellow grid and white solids
  // stand out from the view's background.
  Network& net = the_network();
  // Red is the low byte of these colours, so 0x00FFFF is yellow.
  net.Graph_Color(9) = 0x00FFFF;
  net.GL_View.MaterialColor = 0xFFFFFF;
  mnuGraphDim_Click(1);
  ASSERT_EQ(zorvak60().Tag("mnuGraphComDim"), "3d");
  ASSERT_TRUE(GL_View().OpenGLReady());
  testing::process_events();
  const QImage page = print(shot("3d"), [](DlgPrint_Option& d) {
    // The 3D view offers no zoomed print, so this box must be disabled.
    EXPECT_FALSE(d.Op_ZCheck->isEnabled());
    d.Op_RCheck->setChecked(false);
  });
  ASSERT_FALSE(page.isNull());
  // The bitmap, and the page, hold more than the view's background.
  const QColor back = qcolor_of(GL_View().BackColor());
  // Counts the pixels of part whose red, green and blue differences from the background add up to
  // more than 30. With a black background, (10, 10, 10) gives 30 and is not counted, while (11,
  // 10, 10) gives 31 and is. The loops include bottom() and right(), which are the last row and
  // column inside a QRect.
  const auto scene = [&back](const QImage& image, const QRect& part) {
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
      for (int x = part.left(); x <= part.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        count +=
            std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue()) > 30;
      }
    return count;
  };
  // The bitmap the print left in picTemp is checked apart from the page, so a failure shows
  // whether the scene was lost before or after it reached the paper.
  const QImage& block = graphic().picTemp();
  ASSERT_FALSE(block.isNull());
  EXPECT_GT(scene(block, block.rect()), 100);
  const QRect box = box_of(page, inked);
  ASSERT_FALSE(box.isNull());
  // Two pixels are cut from each side because the rendered edge can blend bitmap and white paper
  // into colours that would count as scene.
  EXPECT_GT(scene(page, box.adjusted(2, 2, -2, -2)), 100);
}

INSTANTIATE_TEST_SUITE_P(Dpi, GraphicWindowPicture, ::testing::Values(300, 600));

}  // namespace
}  // namespace zorvak
