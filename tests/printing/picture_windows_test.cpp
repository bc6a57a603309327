// Printing and copying the pictures of the program's own windows: the CAD
// window's plan of the four-node ring printed whole as vectors, zoomed as a
// bitmap, and copied to the clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <string>

#include "cad/cad_lists.h"
#include "cad/make_cad_lists.h"
#include "printing/dlg_print_option.h"
#include "shell/picture_window.h"
#include "shell/zorvak60.h"
#include "tests/cad/ring_plan.h"
#include "tests/printing/picture_fixture.h"
#include "tests/support/modal.h"

namespace zorvak {
namespace {

using testing::box_of;
using testing::inked;

class CadWindowPicture : public testing::PictureTest, public ::testing::WithParamInterface<int> {
 protected:
  CadWindowPicture() : PictureTest(false) {
    testing::set_up_ring_plan();
    zorvak60().show_child_window(ChildKind::Cad);
    testing::process_events();
    print_to_pdf_at(GetParam());
  }

  PictureWindow& cad() { return *picture_window(ChildKind::Cad); }
  std::string shot(const std::string& what) const { return "cad-window-" + what + "-" + std::to_string(GetParam()); }
};

TEST_P(CadWindowPicture, TheWholePlanPrintsAsAFourInchSquare) {
  ASSERT_NE(picture_window(ChildKind::Cad), nullptr);
  ASSERT_EQ(zorvak60().Tag("mnuWindowCom"), "cad");
  const QRect box = printed_box(shot("plan"));
  ASSERT_FALSE(box.isNull());
  const QRectF lines = page_extent(CAD_Line_List, 4);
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
  EXPECT_EQ(cad().picTemp().convertToFormat(QImage::Format_RGB32),
            cad().drawing().convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(box_of(page, inked).isNull());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_P(CadWindowPicture, ACopyPutsTheDrawingOnTheClipboardAndEnablesPaste) {
  testing::when_modal_shown([](QWidget* modal) { qobject_cast<DlgPrint_Option*>(modal)->Com_Print->click(); });
  ZORVAK60& main = zorvak60();
  main.mnuEditComCopy_Click();
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), cad().drawing().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(main.item("mnuEditComPaste")->isEnabled());
  EXPECT_TRUE(main.button("paste")->isEnabled());
  copied.save(QString::fromStdString("/work/shots/picprint-" + shot("copy") + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Dpi, CadWindowPicture, ::testing::Values(300, 600));

}  // namespace
}  // namespace zorvak
