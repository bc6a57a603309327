// The print-or-copy dialog: its states in print and copy mode and in the 3D
// view, its preview, Cancel, and the vector prints of the whole CAD plan and
// graphic plan on PDF pages at two printer resolutions.
#include "printing/dlg_print_option.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "cad/cad_lists.h"
#include "cad/cad_view.h"
#include "cad/make_cad_lists.h"
#include "drawing/display_list.h"
#include "graphic/draw_graphic.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_view.h"
#include "model/network/network.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/menu_table.h"
#include "shell/zorvak60.h"
#include "tests/cad/ring_plan.h"
#include "tests/graphic/ring_mine.h"
#include "tests/printing/pdf_printer.h"
#include "tests/printing/picture_fixture.h"
#include "tests/support/closed_while_box_stands.h"
#include "tests/support/modal.h"

namespace zorvak {
namespace {

using testing::box_of;
using testing::inked;

// One row of the state table: the two menu tags and the window that go in, then the texts, check
// marks and visible parts expected of the dialog. In the flags, reverse and zoom are the check
// marks, and zoom_enabled tells whether the user may change the second one.
struct StateCase {
  const char* name;
  const char* print_tag;
  const char* copy_tag;
  ChildKind window;
  const char* dim;
  const char* caption;
  const char* frame;
  const char* button;
  const char* zoom_caption;
  bool reverse, zoom, zoom_enabled, limit_shown, screen_icon, printer_icon;
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class DialogStates : public testing::PictureTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(DialogStates, FollowTheTagsAndTheOptionsFollowTheBoxes) {
  const StateCase& c = GetParam();
  active(c.window, c.dim);
  ZORVAK60& main = zorvak60();
  // Both tags are set before the dialog is built, because the checks read the state it has
  // straight after construction.
  main.Set_Tag("mnuFileComPrint", c.print_tag);
  main.Set_Tag("mnuEditComCopy", c.copy_tag);
  DlgPrint_Option dialog(&main);
  EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption);
  EXPECT_EQ(dialog.Frame1->title().toStdString(), c.frame);
  EXPECT_EQ(dialog.Com_Print->text().toStdString(), c.button);
  EXPECT_EQ(dialog.Com_Cancel->text().toStdString(), "Cancel");
  EXPECT_EQ(dialog.Op_RCheck->text().toStdString(), "Reverse");
  EXPECT_EQ(dialog.Op_ZCheck->text().toStdString(), c.zoom_caption);
  EXPECT_EQ(dialog.Op_RCheck->isChecked(), c.reverse);
  EXPECT_EQ(dialog.Op_ZCheck->isChecked(), c.zoom);
  EXPECT_EQ(dialog.Op_ZCheck->isEnabled(), c.zoom_enabled);
  // The dialog is never shown here, so isVisible would be false for every child; isHidden still
  // tells which ones were hidden explicitly.
  EXPECT_EQ(!dialog.PO_Lab->isHidden(), c.limit_shown);
  EXPECT_EQ(dialog.PO_Lab->text().toStdString(), "Max : 2MBit");
  EXPECT_EQ(!dialog.imgIcon[0]->isHidden(), c.screen_icon);
  EXPECT_EQ(!dialog.imgIcon[1]->isHidden(), c.printer_icon);
  // The check marks must already have reached the network as 0 or 1, without a click, since the
  // print and copy commands work from these options.
  EXPECT_EQ(the_network().Print_Reverse, c.reverse ? 1 : 0);
  EXPECT_EQ(the_network().Print_Zoom, c.zoom ? 1 : 0);
  EXPECT_EQ(dialog.Sample_Rop, c.reverse ? SRCINVERT : SRCCOPY);
}

// A print starts with Reverse on and Zoom off, a copy the other way round. The 3D view disables
// the zoom box but leaves its mark as the mode set it, so copy_3d is checked and disabled at once.
// With neither tag set the dialog has the print texts, both boxes off, and the limit and both
// icons showing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogStates,
    ::testing::Values(StateCase{"print_cad", "print", "", ChildKind::Cad, "2dh", "Print Setup", "Print Selection",
                                "Print", "Zoom", true, false, true, false, false, true},
                      StateCase{"copy_cad", "", "copy", ChildKind::Cad, "2dh", "Copy Setup", "Copy Selection", "Copy",
                                "Rectangle Zoom", false, true, true, true, true, false},
                      StateCase{"print_graphic_2d", "print", "none", ChildKind::Graphic, "2dew", "Print Setup",
                                "Print Selection", "Print", "Zoom", true, false, true, false, false, true},
                      StateCase{"print_3d", "print", "none", ChildKind::Graphic, "3d", "Print Setup", "Print Selection",
                                "Print", "Zoom", true, false, false, false, false, true},
                      StateCase{"copy_3d", "", "copy", ChildKind::Graphic, "3d", "Copy Setup", "Copy Selection", "Copy",
                                "Rectangle Zoom", false, true, false, true, true, false},
                      StateCase{"neither", "none", "none", ChildKind::Cad, "2dh", "Print Setup", "Print Selection",
                                "Print", "Zoom", false, false, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class PrintOption : public testing::PictureTest {
 protected:
  // A white drawing with a black top-left quarter.
  testing::FixtureWindow& quartered(ChildKind kind) {
    // The fixture's drawing is 120 by 80 pixels, so the black part of 60 by 40 is exactly the view
    // from 0 to 0.5 on both axes.
    testing::FixtureWindow& w = active(kind);
    w.drawing().fill(Qt::white);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) w.drawing().setPixel(x, y, qRgb(0, 0, 0));
    return w;
  }
};

// Sets the view to the black quarter, so each sampled pixel tells the modes apart. For the whole
// picture, (10, 10) falls in the black quarter and (90, 90) in the white rest; for the view, both
// fall in black.
TEST_F(PrintOption, ThePreviewShowsTheWholePictureInvertedOrTheViewPlain) {
  quartered(ChildKind::Cad);
  the_cad_view().View_X0 = 0.0f;
  the_cad_view().View_Y0 = 0.0f;
  the_cad_view().View_X1 = 0.5f;
  the_cad_view().View_Y1 = 0.5f;
  ZORVAK60& main = zorvak60();
  main.Set_Tag("mnuFileComPrint", "print");
  DlgPrint_Option print(&main);
  ASSERT_EQ(print.sample().size(), QSize(103, 103));
  EXPECT_EQ(QColor(print.sample().pixel(10, 10)), QColor(Qt::white)) << "the black quarter inverted";
  EXPECT_EQ(QColor(print.sample().pixel(90, 90)), QColor(Qt::black));
  // Checking the box must redraw the preview at once: the same pixel goes from inverted white,
  // which is black, to inverted black, which is white.
  print.Op_ZCheck->setChecked(true);
  EXPECT_EQ(QColor(print.sample().pixel(90, 90)), QColor(Qt::white)) << "the view: the black quarter, inverted";

  // The print tag is emptied first, so that the second dialog opens in copy mode, with Zoom on and
  // Reverse off, and shows the black quarter as it is.
  main.Set_Tag("mnuFileComPrint", "");
  main.Set_Tag("mnuEditComCopy", "copy");
  DlgPrint_Option copy(&main);
  EXPECT_EQ(QColor(copy.sample().pixel(50, 50)), QColor(Qt::black)) << "the view plain";
}

TEST_F(PrintOption, CancelPrintsNothingAndKeepsWhatTheBoxesSetForCut) {
  testing::FixtureWindow& w = quartered(ChildKind::Cad);
  ZORVAK60& main = zorvak60();
  int boxes = 0;
  // Counts the system boxes and answers each as cancelled, so a print box opened by mistake shows
  // up as a count and not as a page.
  main.cmnDlgZORVAK.set_runner([&boxes](CommonDialog&, CommonDialog::Box) {
    ++boxes;
    return false;
  });
  QGuiApplication::clipboard()->setText("kept");
  // Registered before the menu command, which does not return until the dialog has closed.
  testing::when_modal_shown([](QWidget* modal) {
    auto* dialog = qobject_cast<DlgPrint_Option*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->Op_RCheck->click();  // Reverse off
    dialog->Com_Cancel->click();
  });
  main.mnuFileComPrint_Click();
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  // Reverse began as 1 for a print and the click took it to 0; Cancel does not bring the old value
  // back. The tag stays "print" as well.
  EXPECT_EQ(the_network().Print_Reverse, 0);
  EXPECT_EQ(the_network().Print_Zoom, 0);
  EXPECT_EQ(main.Tag("mnuFileComPrint"), "print");
  EXPECT_TRUE(unhandled().empty());

  // Edit > Cut copies the area with those options: whole and plain.
  w.area_rect = {0.5f, 0.5f, 1.0f, 1.0f};
  main.mnuEditComCut_Click();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), w.drawing());
}

// Copies with the boxes as the dialog sets them, Zoom on and Reverse off. The view from 0.5 to 1
// on the 120 by 80 drawing is the 60 by 40 pixels from (60, 40).
TEST_F(PrintOption, CopyPutsTheViewOnTheClipboardAndClearsTheTags) {
  testing::FixtureWindow& w = quartered(ChildKind::Graphic);
  the_graph_view().View_X0 = 0.5f;
  the_graph_view().View_Y0 = 0.5f;
  the_graph_view().View_X1 = 1.0f;
  the_graph_view().View_Y1 = 1.0f;
  testing::when_modal_shown([](QWidget* modal) { qobject_cast<DlgPrint_Option*>(modal)->Com_Print->click(); });
  ZORVAK60& main = zorvak60();
  main.mnuEditComCopy_Click();
  // QImage compares the pixel format too, so the clipboard's image is brought to RGB32 before it
  // is compared.
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            w.drawing().copy(60, 40, 60, 40));
  EXPECT_EQ(main.Tag("mnuFileComPrint"), "none");
  EXPECT_EQ(main.Tag("mnuEditComCopy"), "none");
  EXPECT_EQ(the_network().Print_Zoom, 1);
}

// ---- A close asked while the print box stands ------------------------------------------------

struct ClosedInBoxCase {
  const char* name;
  ChildKind window;
  const char* dim;
  bool zoom;  // the view as a bitmap, else the whole plan as lines
};
void PrintTo(const ClosedInBoxCase& c, std::ostream* os) { *os << c.name; }

// File > Print of a picture, the main window closed by code (the session's
// logout) while the print box stands, the exit question answered Yes: the
// print ends on its page, in the windows and the Print Setup dialog it
// reads, and then the program exits once.
class ClosedInThePrintBox : public PrintOption, public ::testing::WithParamInterface<ClosedInBoxCase> {};

// The order matters: the box's runner asks for the close first and only then sends the pages to
// the PDF, so the whole print runs with a close pending. The exit is looked for only after the
// menu command has returned.
TEST_P(ClosedInThePrintBox, ThePrintEndsAndThenTheProgramExits) {
  const ClosedInBoxCase& c = GetParam();
  testing::set_up_ring_plan();
  Make_CAD_Lists();
  quartered(c.window);
  active(c.window, c.dim);
  ZORVAK60& main = zorvak60();
  // Turns null when the main window is destroyed. After that the reference `main` must not be
  // used, so the later checks go through this pointer.
  const QPointer<QWidget> window(&main);
  main.cmnDlgZORVAK.set_runner([this, window](CommonDialog& d, CommonDialog::Box box) {
    if (box != CommonDialog::Box::Printer) return false;
    testing::close_while_box_stands(window);
    testing::print_to_pdf(d.printer(), pdf.path(), 300);
    return true;
  });
  testing::when_modal_shown([zoom = c.zoom](QWidget* modal) {
    auto* dialog = qobject_cast<DlgPrint_Option*>(modal);
    ASSERT_NE(dialog, nullptr);
    // setChecked also works on a disabled box, so the 3D case can set it like the others.
    dialog->Op_ZCheck->setChecked(zoom);
    QTest::mouseClick(dialog->Com_Print, Qt::LeftButton);
  });
  main.run_menu_command("mnuFileComPrint", kNoIndex);
  ASSERT_FALSE(window.isNull()) << "closed before the print had ended";
  EXPECT_EQ(pdf.page_count(), 1);
  // The streamed text is evaluated only when the expectation fails, that is when a box was shown,
  // so front() is not called on an empty list.
  EXPECT_TRUE(services.boxes.shown().empty()) << "said during the print: " << services.boxes.shown().front().text;
  // The answer is scripted only now, after the check that no box came up during the print, so the
  // question belongs to the exit that follows.
  services.boxes.expect_text_containing("Do you really want to exit the application?", answer::Yes);
  EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); })) << "no exit after the print";
  // One more round of events gives a second exit or a newly made window the chance to appear
  // before the last checks.
  testing::process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(zorvak60_if_loaded(), nullptr) << "a main window made anew";
}

// The two unzoomed cases and the two zoomed ones take different ways through the print, and each
// must hold back the close. The 3D case stays unzoomed, as its dialog keeps the zoom box disabled.
INSTANTIATE_TEST_SUITE_P(PrintOption, ClosedInThePrintBox,
                         ::testing::Values(ClosedInBoxCase{"cad_plan", ChildKind::Cad, "2dh", false},
                                           ClosedInBoxCase{"cad_view", ChildKind::Cad, "2dh", true},
                                           ClosedInBoxCase{"graphic_view", ChildKind::Graphic, "2dh", true},
                                           ClosedInBoxCase{"graphic_3d", ChildKind::Graphic, "3d", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Vector prints ---------------------------------------------------------------------------

class VectorPrint : public testing::PictureTest, public ::testing::WithParamInterface<int> {
 protected:
  // The parameter is the printer's resolution in dots per inch, set before the test body prints.
  VectorPrint() { print_to_pdf_at(GetParam()); }
};

TEST_P(VectorPrint, TheWholeCadPlanPrintsAsAFourInchSquareInsideThePrintableArea) {
  testing::set_up_ring_plan();
  Make_CAD_Lists();
  active(ChildKind::Cad);
  // The resolution is part of the name, which keeps the results of the two runs apart.
  const QRect box = printed_box("cad-plan-" + std::to_string(GetParam()));
  ASSERT_FALSE(box.isNull());
  // The plan's lines (its grid, x 0.04 to 0.96 and y 0.05 to 0.95 of the
  // square, round the ring's nodes) on a 4-inch (288-point) square whose
  // corner is the printable area's.
  const QRectF lines = page_extent(CAD_Lists.lines, 4);
  // 0.92 of 288 points is 264.96. This fixes the expected extent itself by a plain number, so the
  // four edge checks below do not rest on page_extent alone.
  EXPECT_NEAR(lines.width(), 0.92 * 288, 0.5);
  EXPECT_NEAR(box.left(), lines.left(), 2.0);
  EXPECT_NEAR(box.top(), lines.top(), 2.0);
  EXPECT_NEAR(box.right(), lines.right(), 2.0);
  EXPECT_NEAR(box.bottom(), lines.bottom(), 2.0);
}

TEST_P(VectorPrint, TheGraphicPlanPrintsAsASixInchSquareInsideThePrintableArea) {
  testing::set_up_ring_mine();
  testing::project_view(2);
  // The level limits are set before Draw_Graphic, and the lists it leaves are then used twice: for
  // the print and for the expected extent.
  Level_Low = -10000;
  Level_High = 10000;
  Draw_Graphic();
  active(ChildKind::Graphic, "2dh");
  const QRect box = printed_box("graphic-plan-" + std::to_string(GetParam()));
  ASSERT_FALSE(box.isNull());
  // The lines (the frame's grid round the nodes) on a 6-inch square from the
  // printable area's corner; the tick numbers lie just outside the grid.
  const QRectF lines = page_extent(Graph_Lists.lines, 6);
  // The two checks bound the ink from both sides: it must reach the lines to within 2 points, and
  // may pass them by at most 25 points, the room for the tick numbers.
  EXPECT_TRUE(QRectF(box).adjusted(-2, -2, 2, 2).contains(lines));
  EXPECT_TRUE(lines.adjusted(-25, -25, 25, 25).contains(QRectF(box)));
  // Six inches are 432 points, so even the tick numbers must end inside the square, give or take 2
  // points.
  EXPECT_LE(box.right(), printable.left() + 6 * 72 + 2);
  EXPECT_LE(box.bottom(), printable.top() + 6 * 72 + 2);
}

// The expected sizes are in points and the same for both values, so a print whose size followed
// the device's dots would fail at one of them.
INSTANTIATE_TEST_SUITE_P(Dpi, VectorPrint, ::testing::Values(300, 600));

}  // namespace
}  // namespace zorvak
