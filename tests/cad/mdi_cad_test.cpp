// The CAD window on the main window (scripted services, the program's
// wiring) with the four-node ring of the painter tests: its square frame,
// zooming and panning, the mouse modes, hand placing and the CAD menu.
#include "cad/mdi_cad.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "cad/cad_view.h"
#include "cad/symbol_size.h"
#include "model/clear_data.h"
#include "model/conversions/text_pieces.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/colour.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/cad/ring_plan.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/modal.h"
#include "tests/support/network_invariants.h"
#include "tests/support/shots.h"

namespace zorvak {
namespace {

using testing::process_events;

// The constructor puts the ring in the network before a window exists, so a test can still change
// the data and then call open(). The window pointer `main` is null until open() has run, and
// menu() must not be used before that.
class CadWindowTest : public testing::ShellTest {
 protected:
  CadWindowTest() { testing::set_up_ring_plan(); }

  // Opens the window with an inner area of w x h pixels.
  MDICad& open(int w = 400, int h = 400) {
    main = &shown_main_window();
    // Index 3 of the window menu is the CAD window. The call may also raise the question about
    // missing positions, so a test without them must queue its answers before open().
    main->mnuWinSelCom_Click(3);
    process_events();
    MDICad* window = MDICad::instance();
    EXPECT_NE(window, nullptr);
    size_inner(*window, w, h);
    return *window;
  }

  // Resizes from the inside out: the difference between the window and its client widget is the
  // border, which is added to the wanted size. Pending events are then handled so that the resize
  // has taken effect before the caller reads any geometry.
  static void size_inner(MDICad& window, int w, int h) {
    const QWidget* client = window.widget();
    const QSize frame = window.size() - client->size();
    window.resize(QSize(w, h) + frame);
    process_events();
  }

  void menu(const std::string& name) { main->run_menu_command(name, kNoIndex); }

  // A press, a move and a release of the left button.
  static void drag(MDICad& window, float x0, float y0, float x1, float y1) {
    // Calls the handlers directly, with coordinates as fractions of the whole picture, not pixels.
    // Equal start and end points make a click, which is how the deep zoom tests ask for the
    // smallest view window.
    window.picDraw_MouseDown(1, 0, x0, y0);
    window.picDraw_MouseMove(1, 0, x1, y1);
    window.picDraw_MouseUp(1, 0, x1, y1);
  }

  ZORVAK60* main = nullptr;
};

TEST_F(CadWindowTest, TheFrameIsASquareOfTheSmallerSideCentredInTheWindow) {
  struct Case {
    const char* what;
    int w, h;
    QRect frame;
  };
  // The spare length is shared equally by both sides: the tall window leaves (420 - 300) / 2 = 60
  // pixels above the frame, the wide one (460 - 320) / 2 = 70 to its left.
  const Case cases[] = {{"square", 400, 400, {0, 0, 400, 400}},
                        {"tall", 300, 420, {0, 60, 300, 300}},
                        {"wide", 460, 320, {70, 0, 320, 320}}};
  MDICad& window = open();
  // One window goes through all the sizes, so each case also checks that nothing of the previous
  // layout remains.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    size_inner(window, c.w, c.h);
    EXPECT_EQ(window.picShade().geometry(), c.frame);
    EXPECT_EQ(window.picDraw().size(), c.frame.size());
    EXPECT_EQ(window.drawing().size(), c.frame.size());
    EXPECT_EQ(CAD_Lists.pic_width, c.frame.width());
  }
}

TEST_F(CadWindowTest, AZoomDragSetsTheViewWindowAndTheScrollBars) {
  MDICad& window = open(400, 400);  // a frame of 6000 twips
  menu("mnuCADComIn");
  EXPECT_EQ(main->Tag("mnuCADCom"), "zoom");
  EXPECT_TRUE(main->item("mnuCADComIn")->isChecked());
  // The dragged square is 0.4 wide, so the picture grows by 1 / 0.4 = 2.5, from 400 to 1000
  // pixels. The bars then stand at 0.4 * 1000 = 400 and 0.2 * 1000 = 200, and the picture is
  // shifted by the same amounts to the left and up.
  drag(window, 0.4f, 0.2f, 0.8f, 0.6f);
  const CadView& view = the_cad_view();
  EXPECT_NEAR(view.View_X0, 0.4f, 1e-6);
  EXPECT_NEAR(view.View_Y0, 0.2f, 1e-6);
  EXPECT_NEAR(view.View_X1, 0.8f, 1e-6);
  EXPECT_NEAR(view.View_Y1, 0.6f, 1e-6);
  ASSERT_TRUE(window.hsbControl().isVisible());
  EXPECT_EQ(window.hsbControl().maximum(), 1000);
  EXPECT_EQ(window.hsbControl().singleStep(), 50);
  EXPECT_EQ(window.hsbControl().value(), 400);
  EXPECT_EQ(window.vsbControl().value(), 200);
  EXPECT_EQ(window.picDraw().geometry(), QRect(-400, -200, 1000, 1000));
  // Both bars are showing, and each takes 17 pixels from the frame.
  EXPECT_EQ(window.picShade().size(), QSize(400 - 17, 400 - 17));
  EXPECT_EQ(CAD_Redraw_Flag, 0);

  // Zoom In again leaves the mode and shows the whole square.
  menu("mnuCADComIn");
  EXPECT_EQ(main->Tag("mnuCADCom"), "");
  EXPECT_FALSE(main->item("mnuCADComIn")->isChecked());
  EXPECT_FALSE(window.hsbControl().isVisible());
  EXPECT_EQ(window.picDraw().geometry(), QRect(0, 0, 400, 400));
}

TEST_F(CadWindowTest, AScrollArrowMovesTheViewWindowSoAResizeKeepsThePlace) {
  MDICad& window = open(400, 400);
  menu("mnuCADComIn");
  drag(window, 0.4f, 0.2f, 0.8f, 0.6f);
  // The picture is 1000 pixels high, so 50 pixels move the view window by 0.05: its top goes from
  // 0.2 to 0.25 and its bottom from 0.6 to 0.65.
  window.vsbControl().triggerAction(QAbstractSlider::SliderSingleStepAdd);  // 50 pixels down
  window.hsbControl().triggerAction(QAbstractSlider::SliderPageStepAdd);
  const CadView& view = the_cad_view();
  EXPECT_EQ(window.picDraw().y(), -250);
  EXPECT_NEAR(view.View_Y0, 0.25f, 1e-6);
  EXPECT_NEAR(view.View_Y1, 0.65f, 1e-6);
  // The length of a page step is not fixed by this test. The new value is read from the bar, and
  // the view window has to agree with it while keeping its width of 0.4.
  const int x = window.hsbControl().value();
  EXPECT_NEAR(view.View_X0, x / 1000.0f, 1e-6);
  EXPECT_NEAR(view.View_X1 - view.View_X0, 0.4f, 1e-6);

  // One pixel more in height is enough to cause a resize, while the smaller side stays 400 and the
  // picture 1000 pixels. Had the scroll moved only the picture and not the view window, the bar
  // would fall back from 250 to 200 here.
  size_inner(window, 400, 401);  // a resize lays the picture out from the view window
  EXPECT_EQ(window.vsbControl().value(), 250);
  EXPECT_EQ(window.hsbControl().value(), x);
}

TEST_F(CadWindowTest, AMovedNodeIsKeptInsideTheMarginsAndAPressOnTheBoxEdgePicksNothing) {
  MDICad& window = open();
  menu("mnuCADComMove");
  EXPECT_EQ(window.MousePointer(), pointer::SizeAll);
  Network& net = the_network();
  const float s = CAD_Marks.size;
  ASSERT_GT(s, 0.0f);
  const float x = net.CAD_X(1);
  // A node is picked by a box reaching CAD_Marks.size to each side. A press exactly that far from
  // the centre lies on the edge and counts as outside, so the release that follows must leave the
  // node where it was.
  window.picDraw_MouseDown(1, 0, x + s, net.CAD_Y(1));
  EXPECT_EQ(window.Move_Node, 0);
  window.picDraw_MouseUp(1, 0, 0.5f, 0.5f);
  EXPECT_EQ(net.CAD_X(1), x);

  // The target lies beyond the left and bottom edges. Each coordinate is limited on its own to
  // 0.015 from the border, so 0.0 becomes 0.015 and 1.2 becomes 1 - 0.015 = 0.985.
  drag(window, 0.1f, 0.3f, 0.0f, 1.2f);
  // The number of the moved node outlasts the release, and the mode stays on as well, so another
  // node can be dragged without a new menu command.
  EXPECT_EQ(window.Move_Node, 1);
  EXPECT_FLOAT_EQ(net.CAD_X(1), 0.015f);
  EXPECT_FLOAT_EQ(net.CAD_Y(1), 0.985f);
  EXPECT_EQ(window.Cross_On, 0);
  EXPECT_EQ(main->Tag("mnuCADCom"), "move");
}

TEST_F(CadWindowTest, ViewOnAnAssistFanOpensTheViewSelectAndOnNothingSaysSo) {
  Network& net = the_network();
  net.Airway_Type(1, 1) = 2;
  net.Airway_Type(2, 2) = -2;
  MDICad& window = open();
  menu("mnuCADComView");
  EXPECT_EQ(window.MousePointer(), pointer::UpArrow);
  std::string kind, node, slot;
  // The press below does not return while the dialog is open, so the reader must be registered
  // first. It copies the tags while the dialog exists and then rejects it, which lets the press
  // finish.
  testing::when_modal_shown([&](QWidget* modal) {
    kind = modal->property("Tag").toString().toStdString();
    node = modal->findChild<QLabel*>("lblDisp")->property("Tag").toString().toStdString();
    slot = modal->findChild<QPushButton*>("cmdOK")->property("Tag").toString().toStdString();
    qobject_cast<QDialog*>(modal)->reject();
  });
  // The airway 1-2 runs at y = 0.3, so this press is 0.002 beside it and still has to find it.
  window.picDraw_MouseDown(1, 0, 0.5f, 0.302f);
  process_events();
  EXPECT_EQ(kind, "airway");
  EXPECT_EQ(node, " 1");
  EXPECT_EQ(slot, " 1");

  services.boxes.expect_text_containing("Not found view file.");
  // The centre of the ring is 0.2 away from the nearest airways, so nothing is hit and the message
  // appears instead of a dialog.
  window.picDraw_MouseDown(1, 0, 0.5f, 0.5f);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

TEST_F(CadWindowTest, PlacingEveryNodeByHandEndsTheHandPlacing) {
  struct Case {
    const char* what;
    bool last_without_airways;
  };
  for (const Case& c : {Case{"the last node has airways", false}, Case{"the last node has none", true}}) {
    SCOPED_TRACE(c.what);
    // The previous case has placed the nodes and may have changed their number, so each case
    // starts again from the full ring.
    testing::set_up_ring_plan();
    Network& net = the_network();
    net.CAD_Exist = 0;
    // Node 5 is added by the count alone and gets no airways. It must still be placed before the
    // hand placing may end.
    if (c.last_without_airways) net.NNode = net.Max_Node_No = 5;
    // Answering No to the generation is what starts the hand placing.
    services.boxes.expect_text_containing("Gnerate rough CAD data", answer::No);
    MDICad& window = open();
    const int beeps = services.boxes.beeps();
    const float xs[] = {0.2f, 0.8f, 0.8f, 0.2f, 0.5f};
    // Each press places the next node in number order. The flag is read before every press, so it
    // must still be 0 when only the last node remains, and the end may not come one node early.
    for (int i = 0; i < net.NNode; ++i) {
      EXPECT_EQ(net.CAD_Exist, 0) << i;
      window.picDraw_MouseMove(0, 0, xs[i], 0.4f);
      window.picDraw_MouseDown(1, 0, xs[i], 0.4f);
    }
    EXPECT_NE(net.CAD_Exist, 0);
    EXPECT_EQ(services.boxes.beeps(), beeps + 1);
    EXPECT_EQ(window.Cross_On, 0);
    EXPECT_FLOAT_EQ(net.CAD_X(2), 0.8f);
    // The window is unloaded so that the next case loads a new one, which asks its question again.
    main->unload_child_window(ChildKind::Cad);
    process_events();
  }
}

TEST_F(CadWindowTest, GeneratedPositionsAreFittedWithNorthUpWhenTheWindowLoads) {
  Network& net = the_network();
  net.CAD_Exist = 0;
  net.Graph_Opened = 0;
  // Entry 0 is a filler, because nodes count from 1. The nodes span 100 units east-west and 50
  // south-north.
  const std::int32_t ew[] = {0, 0, 100, 100, 0}, sn[] = {0, 0, 0, 50, 50};
  for (std::int16_t n = 1; n <= 4; ++n) {
    net.Node_EW(n) = ew[n];
    net.Node_SN(n) = sn[n];
  }
  services.boxes.expect_text_containing("Gnerate rough CAD data", answer::Yes);
  services.boxes.expect_text_containing("Generate CAD Data");
  open();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  // The longer span fills 0.1 to 0.9, which gives 0.008 per unit. The shorter one then takes 50 *
  // 0.008 = 0.4 and is centred from 0.3 to 0.7. Since y grows downwards, the southern nodes 1 and
  // 2 get 0.7 and the northern ones 0.3.
  const float xs[] = {0.0f, 0.1f, 0.9f, 0.9f, 0.1f}, ys[] = {0.0f, 0.7f, 0.7f, 0.3f, 0.3f};
  for (std::int16_t n = 1; n <= 4; ++n) {
    EXPECT_NEAR(net.CAD_X(n), xs[n], 1e-5) << n;
    EXPECT_NEAR(net.CAD_Y(n), ys[n], 1e-5) << n;
  }
  EXPECT_NE(net.CAD_Exist, 0);
}

// A zoom click on the middle of the airway 1-2 (0.5, 0.3) asks for the
// smallest window, 0.02 wide: 50 times the frame of 400 pixels. The picture
// kept is the frame's part of it, drawn from the lists; a scroll draws the
// part it brings into the frame.
TEST_F(CadWindowTest, ADeepZoomDrawsThePartInTheFrameAndAScrollDrawsTheNextPart) {
  MDICad& window = open(400, 400);
  menu("mnuCADComIn");
  drag(window, 0.5f, 0.3f, 0.5f, 0.3f);
  EXPECT_NEAR(the_cad_view().Zoom, 50.0f, 1e-3);
  EXPECT_EQ(window.picDraw().size(), QSize(20000, 20000));
  // A bitmap of the whole picture would be 20000 pixels square, so the one kept has only the size
  // of the frame.
  EXPECT_EQ(window.drawing().size(), window.picShade().size());
  // The airway runs across the frame at 0.3 of the picture's height.
  const auto airway_across = [&window] {
    // The airway lies at row 0.3 * 20000 = 6000 of the picture. Adding the picture's offset, which
    // is negative once scrolled, turns that into a row of the frame's bitmap.
    const int row = static_cast<int>(0.3 * window.picDraw().height()) + window.picDraw().y();
    return testing::drawn_across(window.drawing(), row, 2);
  };
  EXPECT_TRUE(airway_across());
  QScrollBar& bar = window.hsbControl();
  // The airway covers 0.1 to 0.9 of the width, that is pixels 2000 to 18000, so 1000 pixels on
  // from the middle it still crosses the whole frame.
  bar.setValue(bar.value() + 1000);  // 1000 pixels on along the airway
  EXPECT_EQ(window.drawing().size(), window.picShade().size());
  EXPECT_TRUE(airway_across());
}

// The rich fixture as File > Open reads it, zoomed as deep as a click goes
// on the middle of node 1's first airway: that airway crosses the frame's
// middle. The window is saved for a person to look at.
TEST_F(CadWindowTest, ADeepZoomOnARealNetworkShowsOneAirwayAcrossTheFrame) {
  Network& net = the_network();
  // The fixture's constructor has already loaded the ring, which must be cleared before the file
  // is read into the same network.
  Clear_All_Data(net);
  ASSERT_TRUE(Read_Ver6_Data_File(net, std::string(ZORVAK_FIXTURES_DIR) + "/ver6/rich.azv"));
  ASSERT_NE(net.CAD_Exist, 0);
  MDICad& window = open(600, 600);
  testing::save_shot(window.grab().toImage(), "cad-rich-whole");
  // Node_Row_Junc gives the row in which Junc_Node holds the node at the other end of node 1's
  // first airway.
  const std::int16_t m = net.Junc_Node(1, net.Node_Row_Junc(1, 1));
  const float x = (net.CAD_X(1) + net.CAD_X(m)) / 2.0f, y = (net.CAD_Y(1) + net.CAD_Y(m)) / 2.0f;
  menu("mnuCADComIn");
  drag(window, x, y, x, y);
  EXPECT_NEAR(the_cad_view().Zoom, 50.0f, 1e-3);
  const QImage& part = window.drawing();
  ASSERT_EQ(part.size(), window.picShade().size());
  // The click's point, in the frame.
  const QPoint at(static_cast<int>(x * static_cast<float>(window.picDraw().width())) + window.picDraw().x(),
                  static_cast<int>(y * static_cast<float>(window.picDraw().height())) + window.picDraw().y());
  ASSERT_TRUE(part.rect().contains(at));
  const QRgb ground = qcolor_of(net.CAD_Color(10)).rgb();
  int drawn = 0;
  // The airway is looked for in a square of 7 by 7 pixels, because rounding can put the computed
  // point slightly beside the line. One pixel that differs from the background is enough.
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) drawn += part.pixel(at + QPoint(dx, dy)) != ground;
  EXPECT_GT(drawn, 0) << "the airway passes the click's point";
  testing::save_shot(window.grab().toImage(), "cad-rich-deep-zoom");
}

TEST_F(CadWindowTest, APastedBitmapFollowsThePointerAndTheReleaseEndsThePaste) {
  MDICad& window = open(400, 400);
  QImage bitmap(20, 10, QImage::Format_RGB32);
  bitmap.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(bitmap);
  // Read before the paste, since the bitmap first appears in the top left corner and covers this
  // pixel.
  const QRgb under = window.drawing().pixel(5, 5);
  main->mnuEditComPaste_Click();
  EXPECT_EQ(main->Tag("mnuCADCom"), "paste");
  EXPECT_EQ(window.drawing().pixel(5, 5), qRgb(255, 0, 0));
  window.picDraw_MouseMove(1, 0, 0.5f, 0.5f);
  // The bitmap is centred on the pointer: 0.5 * 400 = 200, less half its width of 20 gives 190,
  // and less half its height of 10 gives 195.
  EXPECT_EQ(window.Paste_X, 190);
  EXPECT_EQ(window.Paste_Y, 195);
  EXPECT_EQ(window.drawing().pixel(5, 5), under) << "the covered picture comes back";
  EXPECT_EQ(window.drawing().pixel(200, 200), qRgb(255, 0, 0));
  window.picDraw_MouseUp(1, 0, 0.5f, 0.5f);
  EXPECT_EQ(main->Tag("mnuCADCom"), "exit");
  EXPECT_EQ(window.MousePointer(), pointer::Default);
  EXPECT_EQ(window.Paste_X, 0);
}

TEST_F(CadWindowTest, AnAirwayLabelKindMovesTheCheckMarkAndDrawsTheLabels) {
  open();
  EXPECT_TRUE(main->item("mnuCADAirway_Info", 0)->isChecked());
  EXPECT_EQ(CAD_Lists.labels.UBound(), 0);
  main->run_menu_command("mnuCADAirway_Info", 1);
  EXPECT_FALSE(main->item("mnuCADAirway_Info", 0)->isChecked());
  EXPECT_TRUE(main->item("mnuCADAirway_Info", 1)->isChecked());
  EXPECT_EQ(the_network().CAD_Airway_Info, 1);
  EXPECT_EQ(CAD_Lists.labels.UBound(), 4) << "one resistance label per airway";
}

// The labels of the airways' temperatures are those of the last calculation
// as soon as it has run, without a Redraw: here Set Constant Temp. of the
// analysis window, which gives every airway the intake air.
TEST_F(CadWindowTest, AirwayLabelsShowTheResultsOfACalculationAtOnce) {
  Network& net = the_network();
  testing::set_ring_flows(2.0f);
  // Both slots of every ring node are filled, so an airway reads 30 from whichever end its label
  // is taken.
  for (std::int16_t n = 1; n <= 4; ++n)
    for (std::int16_t k = 1; k <= 2; ++k) net.Airway_Temp(n, k) = 30.0f;
  open();
  main->run_menu_command("mnuCADAirway_Info", 3);
  const std::int16_t labels = CAD_Lists.labels.UBound();
  ASSERT_GT(labels, 0);
  EXPECT_EQ(trim_blanks(CAD_Lists.labels(1).Text), "30");
  main->mnuWinSelCom_Click(1);  // the analysis window
  process_events();
  net.Intake_Temp = 12.5f;
  ASSERT_TRUE(shell_registry().run("mnuAnalysisComSetConst_Temp_Click"));
  // The count must stay the same: the recalculation has to replace the labels, and appending new
  // ones would leave the old 30 in the list.
  ASSERT_EQ(CAD_Lists.labels.UBound(), labels);
  for (std::int16_t i = 1; i <= labels; ++i) EXPECT_EQ(trim_blanks(CAD_Lists.labels(i).Text), "12.5") << i;
}

TEST_F(CadWindowTest, MarkAttachOffLeavesTheViewModeAndDisablesShowView) {
  MDICad& window = open();
  menu("mnuCADComView");
  // Show View is still active when the marks are switched off, so this one command must also clear
  // the mode and restore the pointer, not just disable the menu item.
  menu("mnuCADComAttach");
  EXPECT_EQ(CAD_Marks.on, 0);
  EXPECT_EQ(CAD_Marks.size, 0.0f);
  EXPECT_EQ(main->Tag("mnuCADCom"), "");
  EXPECT_EQ(window.MousePointer(), pointer::Default);
  EXPECT_FALSE(main->item("mnuCADComView")->isEnabled());
  EXPECT_FALSE(main->item("mnuCADComAttach")->isChecked());
  menu("mnuCADComAttach");
  EXPECT_TRUE(main->item("mnuCADComView")->isEnabled());
  EXPECT_TRUE(main->item("mnuCADComAttach")->isChecked());
}

TEST_F(CadWindowTest, SavePictureWritesTheDrawingAsABitmapUnderTheMineName) {
  the_network().Mine_Name = "Deep Mine 12";
  MDICad& window = open(300, 300);
  std::string proposed, title;
  const std::string path = folder.file("plan.bmp");
  // The box is shared: File > Open left its own title on it.
  main->cmnDlgZORVAK.DialogTitle = "Open File  - Select '*.azv' -  ";
  // The runner stands in for the file box. It notes what the program proposed, here the first
  // eight characters of the mine name with .bmp added, and then returns a path in the test's own
  // folder.
  main->cmnDlgZORVAK.set_runner([&](CommonDialog& box, CommonDialog::Box) {
    proposed = box.FileName;
    title = box.DialogTitle;
    box.FileName = path;
    return true;
  });
  menu("mnuCADComSave");
  EXPECT_EQ(proposed, "Deep Min.bmp");
  EXPECT_EQ(title, "Save Picture");
  QImage saved(QString::fromStdString(path), "BMP");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), window.drawing().size());
  EXPECT_EQ(saved.size(), QSize(300, 300));
}

TEST_F(CadWindowTest, DeleteNodeAsksAndRemovesTheNodeFromTheNetwork) {
  open();
  services.inputs.expect("3");
  services.boxes.expect_text_containing("Deleted nodal No.", answer::Ok);
  menu("mnuCADComDel");
  const Network& net = the_network();
  EXPECT_EQ(net.Node_NJunc(3), 0);
  // Node 2 had two airways and loses only the one to node 3. Node 4 likewise keeps its airway to
  // node 1.
  EXPECT_EQ(net.Node_NJunc(2), 1);
  EXPECT_EQ(main->Tag("mnuCADCom"), "exit");
  // An empty entry, a text, and the numbers just below and above the ring's range of 1 to 4 are
  // all turned down without a message box.
  for (const char* entry : {"", "x", "0", "5"}) {
    services.inputs.expect(entry);
    menu("mnuCADComDel");  // nothing asked, nothing changed
  }
  EXPECT_EQ(net.Node_NJunc(4), 1);
}

}  // namespace
}  // namespace zorvak
