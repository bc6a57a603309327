// The graphic window in the main window, wired as the program wires it: its
// load in plan, the dimension switch and Redraw, the zoom mode and the scroll
// bars, Mark Attach and Node_Info, the Graphic menu's enabling in 2D, in 3D
// and while the view turns, and the 3D start (camera, "Can't OpenGL", Save
// Picture of the rendered frame, no window made anew nor composed through
// OpenGL).
#include "graphic/mdi_graph.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cad/cad_view.h"
#include "graphic/c_opengl.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_dimension.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_menu_commands.h"
#include "graphic/graph_projections.h"
#include "graphic/graph_symbol_size.h"
#include "graphic/graph_view.h"
#include "model/init_data.h"
#include "platform/qt/colour.h"
#include "ring_mine.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/drawn_pixels.h"

namespace zorvak::testing {
namespace {

class GraphicWindowTest : public ShellTest {
 protected:
  ~GraphicWindowTest() override { set_opengl_probe({}); }

  // Opens the window from the Window menu on the network as it is now.
  MDIGraph& open() {
    main = &shown_main_window();
    main->resize(900, 760);
    main->mnuWinSelCom_Click(2);
    process_events();
    MDIGraph* window = MDIGraph::instance();
    EXPECT_NE(window, nullptr);
    return *window;
  }

  // Pixels of the 2D picture in another colour than the background.
  static int drawn(const QImage& picture) {
    const QRgb back = picture.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) != back;
    return count;
  }

  // Zoom In, then a rectangle dragged from (x0, y0) to (x1, y1).
  static void zoom_to(MDIGraph& w, float x0, float y0, float x1, float y1) {
    mnuGraphComIn_Click();
    w.picDraw_MouseDown(1, x0, y0);
    w.picDraw_MouseUp(1, x1, y1);
  }

  bool enabled(const char* name) const { return main->item(name)->isEnabled(); }

  ZORVAK60* main = nullptr;
};

TEST_F(GraphicWindowTest, OpensInPlanWithTheWholeNetworkInACentredSquareFrame) {
  Init_Data(the_network());
  MDIGraph& w = open();
  EXPECT_EQ(main->Tag("mnuGraphComDim"), "2dh");
  EXPECT_EQ(Graph_Dim, 2);
  for (std::int16_t i = 0; i <= 4; ++i) EXPECT_EQ(main->item("mnuGraphDim", i)->isChecked(), i == 2) << i;
  const QWidget* form = w.widget();
  const QRect shade = w.picShade()->geometry();
  const int side = std::min(form->width(), form->height());
  EXPECT_NEAR(shade.width(), side, 1);
  EXPECT_EQ(shade.width(), shade.height());
  EXPECT_NEAR(shade.left(), (form->width() - side) / 2, 1);
  EXPECT_NEAR(shade.top(), (form->height() - side) / 2, 1);
  EXPECT_EQ(w.picDraw().size(), shade.size());
  EXPECT_FALSE(w.hsbControl()->isVisible());
  EXPECT_GT(drawn(w.drawing()), 100);
  EXPECT_EQ(Graph_Lists.pic_width, w.drawing().width());
}

TEST_F(GraphicWindowTest, ReopenedAfterClosingWhileZoomedItShowsTheWholeNetwork) {
  Init_Data(the_network());
  MDIGraph& first = open();
  zoom_to(first, 0.1f, 0.1f, 0.3f, 0.3f);
  ASSERT_TRUE(first.hsbControl()->isVisible());
  first.close();
  process_events();
  MDIGraph& w = open();
  EXPECT_FALSE(w.hsbControl()->isVisible());
  EXPECT_FALSE(w.vsbControl()->isVisible());
  EXPECT_EQ(w.picShade()->width(), std::min(w.widget()->width(), w.widget()->height()));
  EXPECT_EQ(w.picDraw().geometry(), QRect(QPoint(0, 0), w.picShade()->size()));
}

// Resized while zoomed: the frame gives the bars their room, and the bars
// stay at the form's right and bottom edges.
TEST_F(GraphicWindowTest, ResizedWhileZoomedTheBarsKeepToTheFormsEdges) {
  Init_Data(the_network());
  MDIGraph& w = open();
  zoom_to(w, 0.1f, 0.1f, 0.3f, 0.3f);
  w.resize(w.width() + 120, w.height() - 40);
  process_events();
  const QWidget* form = w.widget();
  const int side = std::min(form->width(), form->height());
  const QScrollBar& h = *w.hsbControl();
  const QScrollBar& v = *w.vsbControl();
  EXPECT_EQ(v.geometry().right(), form->width() - 1);
  EXPECT_EQ(h.geometry().bottom(), form->height() - 1);
  EXPECT_EQ(w.picShade()->width(), side - v.width());
  EXPECT_EQ(w.picShade()->height(), side - h.height());
}

// The sections share one scale: a metre east-west in the E-W section is as
// long as a metre south-north in the N-S section.
TEST_F(GraphicWindowTest, SectionsRedrawAtOneScale) {
  set_up_ring_mine();
  MDIGraph& w = open();
  const Network& net = the_network();
  mnuGraphDim_Click(3);
  EXPECT_EQ(main->Tag("mnuGraphComDim"), "2dew");
  EXPECT_TRUE(main->item("mnuGraphDim", 3)->isChecked());
  EXPECT_GT(drawn(w.drawing()), 100);
  const float ew_per_metre = std::fabs(net.Graph_X(2) - net.Graph_X(1)) / 1000.0f;
  mnuGraphDim_Click(4);
  EXPECT_EQ(main->Tag("mnuGraphComDim"), "2dns");
  EXPECT_FALSE(main->item("mnuGraphDim", 3)->isChecked());
  EXPECT_GT(drawn(w.drawing()), 100);
  const float ns_per_metre = std::fabs(net.Graph_X(4) - net.Graph_X(1)) / 500.0f;
  EXPECT_GT(ew_per_metre, 0.0f);
  EXPECT_FLOAT_EQ(ew_per_metre, ns_per_metre);
}

TEST_F(GraphicWindowTest, RedrawAfterAZoomShowsTheWholeNetworkAgain) {
  Init_Data(the_network());
  MDIGraph& w = open();
  const QSize whole = w.picDraw().size();
  mnuGraphComIn_Click();
  EXPECT_EQ(main->Tag("mnuGraphcom"), "zoom");
  w.picDraw_MouseDown(1, 0.2f, 0.2f);
  w.picDraw_MouseMove(1, 0.4f, 0.45f);
  w.picDraw_MouseUp(1, 0.45f, 0.45f);
  EXPECT_GT(w.picDraw().width(), 3 * whole.width());
  EXPECT_TRUE(w.hsbControl()->isVisible());
  EXPECT_NEAR(w.View_X1 - w.View_X0, 0.25f, 0.01f);
  EXPECT_EQ(main->Tag("mnuGraphcom"), "zoom");

  mnuGraphComClear_Click();
  EXPECT_TRUE(services.boxes.shown().empty()) << services.boxes.shown().front().text;
  const GraphView& view = the_graph_view();
  EXPECT_EQ(view.View_X0, 0.0f);
  EXPECT_EQ(view.View_X1, 1.0f);
  EXPECT_EQ(w.picDraw().size(), whole);
  EXPECT_FALSE(w.hsbControl()->isVisible());
  EXPECT_FALSE(w.vsbControl()->isVisible());
  EXPECT_EQ(main->Tag("mnuGraphcom"), "exit");
  EXPECT_GT(drawn(w.drawing()), 100);
}

// Both events of a bar put the view window's edge at value / picture width;
// the view keeps its width.
TEST_F(GraphicWindowTest, AScrollOfVPixelsPutsTheViewWindowAtVOverThePictureExtent) {
  Init_Data(the_network());
  MDIGraph& w = open();
  zoom_to(w, 0.0f, 0.0f, 0.25f, 0.25f);
  const GraphView& view = the_graph_view();
  const float width = view.View_X1 - view.View_X0;
  const float height = view.View_Y1 - view.View_Y0;
  QScrollBar& h = *w.hsbControl();
  QScrollBar& v = *w.vsbControl();
  ASSERT_GT(h.maximum(), 40);
  const float P_W = static_cast<float>(w.picDraw().width());
  const float P_H = static_cast<float>(w.picDraw().height());

  h.setSliderDown(true);  // dragging the thumb: the Scroll event
  h.setValue(30);
  EXPECT_FLOAT_EQ(view.View_X0, 30.0f / P_W);
  EXPECT_FLOAT_EQ(view.View_X1 - view.View_X0, width);
  EXPECT_EQ(w.picDraw().x(), -30);
  h.setSliderDown(false);
  h.setValue(40);  // the Change event
  EXPECT_FLOAT_EQ(view.View_X0, 40.0f / P_W);

  v.setSliderDown(true);
  v.setValue(25);
  EXPECT_FLOAT_EQ(view.View_Y0, 25.0f / P_H);
  v.setSliderDown(false);
  v.setValue(35);
  EXPECT_FLOAT_EQ(view.View_Y0, 35.0f / P_H);
  EXPECT_FLOAT_EQ(view.View_Y1 - view.View_Y0, height);
  EXPECT_EQ(w.picDraw().y(), -35);
}

// A zoom click on the middle of the ring's airway 1-2 asks for the smallest
// window, 0.02 wide: 50 times the frame. The picture kept is the frame's part
// of it, drawn from the lists; a scroll draws the part it brings in.
TEST_F(GraphicWindowTest, ADeepZoomDrawsThePartInTheFrameAndAScrollDrawsTheNextPart) {
  set_up_ring_mine();
  const Network& net = the_network();
  MDIGraph& w = open();
  const float x = (net.Graph_X(1) + net.Graph_X(2)) / 2.0f, y = net.Graph_Y(1);
  zoom_to(w, x, y, x, y);
  const GraphView& view = the_graph_view();
  EXPECT_NEAR(view.Zoom, 50.0f, 1e-3);
  EXPECT_NEAR(w.picDraw().width(), 50 * view.Shade_Width / Twip_Per_Pixel_X, 1);
  EXPECT_EQ(w.drawing().size(), w.picShade()->size());
  // The airway runs across the frame at y of the picture's height.
  const auto airway_across = [&] {
    const int row = static_cast<int>(y * static_cast<float>(w.picDraw().height())) + w.picDraw().y();
    return drawn_across(w.drawing(), row, 2);
  };
  EXPECT_TRUE(airway_across());
  QScrollBar& bar = *w.hsbControl();
  bar.setValue(bar.value() + 1000);
  EXPECT_EQ(w.drawing().size(), w.picShade()->size());
  EXPECT_TRUE(airway_across());
}

TEST_F(GraphicWindowTest, MarkAttachIn2DRebuildsAndTurnedOffEndsTheViewMode) {
  Init_Data(the_network());
  MDIGraph& w = open();
  const std::int16_t circles_off = Graph_Lists.circles.UBound();
  mnuGraphComAttach_Click();
  EXPECT_EQ(Graph_Marks.on, 1);
  EXPECT_GT(Graph_Marks.size, 0.0f);
  EXPECT_TRUE(main->item("mnuGraphComAttach")->isChecked());
  EXPECT_TRUE(enabled("mnuGraphComView"));
  EXPECT_GT(Graph_Lists.circles.UBound(), circles_off);
  mnuGraphComView_Click();
  EXPECT_EQ(main->Tag("mnuGraphcom"), "view");
  EXPECT_EQ(w.picDraw().cursor().shape(), Qt::UpArrowCursor);

  mnuGraphComAttach_Click();
  EXPECT_EQ(Graph_Marks.size, 0.0f);
  EXPECT_FALSE(main->item("mnuGraphComAttach")->isChecked());
  EXPECT_FALSE(enabled("mnuGraphComView"));
  EXPECT_EQ(main->Tag("mnuGraphcom"), "");
  EXPECT_NE(w.picDraw().cursor().shape(), Qt::UpArrowCursor);
  EXPECT_EQ(Graph_Lists.circles.UBound(), circles_off);
}

// A flow calculation run from the analysis window: the plan shows the flow
// arrows of its results at once, without a Redraw.
TEST_F(GraphicWindowTest, AFlowCalculationDrawsItsFlowArrowsAtOnce) {
  Init_Data(the_network());
  open();
  mnuGraphComAttach_Click();  // the marks, and with them the symbols, drawn
  ASSERT_EQ(Graph_Marks.on, 1);
  const std::int16_t lines = Graph_Lists.lines.UBound();
  main->mnuWinSelCom_Click(1);  // the analysis window
  process_events();
  services.boxes.expect_text_containing("After confirmation, push button !");
  ASSERT_TRUE(shell_registry().run("mnuAnalysisComPress_Click"));
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_GT(Graph_Lists.lines.UBound(), lines);
  EXPECT_EQ(main->Tag("mnuGraphComDim"), "2dh");
}

TEST_F(GraphicWindowTest, NodeInfoSwitchesTheLabelsAlone) {
  set_up_ring_mine();
  the_network().Graph_Node_Info = 0;
  MDIGraph& w = open();
  const std::int16_t lines = Graph_Lists.lines.UBound();
  EXPECT_EQ(Graph_Lists.labels.UBound(), 0);
  mnuGraphNode_Info_Click(1);
  EXPECT_EQ(the_network().Graph_Node_Info, 1);
  EXPECT_TRUE(main->item("mnuGraphNode_Info", 1)->isChecked());
  EXPECT_FALSE(main->item("mnuGraphNode_Info", 0)->isChecked());
  EXPECT_GT(Graph_Lists.labels.UBound(), 0);
  EXPECT_EQ(Graph_Lists.lines.UBound(), lines);
  const QImage labelled = w.drawing();
  mnuGraphNode_Info_Click(0);
  for (std::int16_t i = 1; i <= Graph_Lists.labels.UBound(); ++i)
    EXPECT_EQ(Graph_Lists.labels(i).Text.find_first_not_of(' '), std::string::npos) << i;
  EXPECT_NE(w.drawing(), labelled);
}

// Which Graphic items can be chosen, in 2D, in 3D and while the 3D view
// turns (the rotation's check stands in for the running timer).
TEST_F(GraphicWindowTest, GraphicItemsFollowTheDimensionAndTheRotation) {
  set_up_ring_mine();
  MDIGraph& w = open();
  const std::set<std::string> all = {
      "mnuGraphComClear",     "mnuGraphComIn",   "mnuGraphComOut",    "mnuGraphComAttach",
      "mnuGraphComArea",      "mnuGraphComView", "mnuGraphComColor",  "mnuGraphComDim",
      "mnuGraphComNode_Info", "mnuGraphComSave", "mnuGraphComCamera", "mnuGraphComRoll",
      "mnuGraphComTemp",      "mnuGraphComPara", "mnuGraphComLvl",    "mnuGraphComCreate"};
  const auto shown = [&] {
    std::set<std::string> on;
    for (const std::string& name : all)
      if (enabled(name.c_str())) on.insert(name);
    return on;
  };
  const std::set<std::string> flat = {"mnuGraphComClear", "mnuGraphComIn",    "mnuGraphComOut", "mnuGraphComAttach",
                                      "mnuGraphComArea",  "mnuGraphComColor", "mnuGraphComDim", "mnuGraphComNode_Info",
                                      "mnuGraphComSave",  "mnuGraphComPara",  "mnuGraphComLvl", "mnuGraphComCreate"};
  EXPECT_EQ(shown(), flat);
  EXPECT_EQ(w.picDraw_place()->currentWidget(), w.picDraw_place()->widget(0));

  mnuGraphDim_Click(1);
  ASSERT_EQ(main->Tag("mnuGraphComDim"), "3d");
  const std::set<std::string> solid = {"mnuGraphComClear", "mnuGraphComAttach", "mnuGraphComColor",
                                       "mnuGraphComDim",   "mnuGraphComSave",   "mnuGraphComCamera",
                                       "mnuGraphComRoll",  "mnuGraphComPara",   "mnuGraphComLvl"};
  EXPECT_EQ(shown(), solid);
  EXPECT_EQ(w.picDraw_place()->currentWidget(), &GL_View());
  the_network().Result_Exist = 1;
  w.Form_Activate();
  std::set<std::string> with_results = solid;
  with_results.insert("mnuGraphComTemp");
  EXPECT_EQ(shown(), with_results);

  main->item("mnuGraphComRoll")->setChecked(true);
  w.Form_Activate();
  EXPECT_EQ(shown(), (std::set<std::string>{"mnuGraphComRoll"}));
  EXPECT_FALSE(main->item("mnuEditComCopy")->isEnabled());
  EXPECT_FALSE(main->button("refresh")->isEnabled());
  main->item("mnuGraphComRoll")->setChecked(false);

  mnuGraphDim_Click(2);
  the_network().Result_Exist = 0;
  EXPECT_EQ(shown(), flat);
  EXPECT_EQ(w.picDraw_place()->currentWidget(), w.picDraw_place()->widget(0));
  EXPECT_TRUE(main->item("mnuEditComCut")->isEnabled());
}

// The first 3D start on the four-node ring (the camera never set) takes the
// camera defaults; the ranges once set, an edited far length survives.
TEST_F(GraphicWindowTest, First3DStartTakesTheCameraDefaultsAndKeepsAnEditedFarLength) {
  set_up_ring_mine();
  Network& net = the_network();
  net.Camera_Set = 0;
  net.Camera_Range_Set = 0;
  open();
  mnuGraphDim_Click(0);
  ASSERT_EQ(main->Tag("mnuGraphComDim"), "3d");
  COpenGL& view = GL_View();
  EXPECT_FLOAT_EQ(view.TranslateZ(), -962.5f);
  EXPECT_FLOAT_EQ(view.Zoom(), 0.3f);
  EXPECT_FLOAT_EQ(view.RotateX(), -5.0f);
  EXPECT_FLOAT_EQ(view.TranslateX(), 0.0f);
  EXPECT_EQ(view.ListNo(), 1);

  net.Far_Length = 4321.0;
  net.Airway_Dia_Times = 5;
  net.Camera_RX = -30.0f;  // some other start's camera, never set through the dialog
  mnuGraphDim_Click(1);
  EXPECT_EQ(net.Far_Length, 4321.0);
  EXPECT_EQ(net.Airway_Dia_Times, 5);
  EXPECT_FLOAT_EQ(view.RotateX(), -5.0f);

  net.Camera_Set = 1;  // the camera dialog has set the camera
  net.Camera_RX = -30.0f;
  mnuGraphDim_Click(1);
  EXPECT_FLOAT_EQ(view.RotateX(), -30.0f);
}

// The 3D view is an ordinary widget of the graphic window: the main window
// keeps its native window, active, no other widget becomes a native window
// (whose stacking the workspace would no longer follow), and every window
// shown is painted without OpenGL, also after the graphic window closed.
TEST_F(GraphicWindowTest, The3DViewMakesNoWindowNativeAndNoneComposesThroughOpenGL) {
  set_up_ring_mine();
  the_network().CAD_Exist = -1;  // the CAD window opens without asking
  MDIGraph& w = open();
  main->mnuWinSelCom_Click(0);
  main->mnuWinSelCom_Click(3);
  main->mnuWinSelCom_Click(2);
  process_events();
  const WId before = main->winId();
  const auto all_raster = [] {
    for (QWindow* window : QGuiApplication::allWindows())
      if (window->isVisible() && window->surfaceType() != QSurface::RasterSurface) return false;
    return true;
  };
  const auto native_below_main = [this] {
    std::vector<std::string> native;
    for (const QWidget* widget : main->findChildren<QWidget*>())
      if (widget->isVisible() && widget->testAttribute(Qt::WA_NativeWindow))
        native.push_back(widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")");
    return native;
  };
  ASSERT_TRUE(all_raster());
  ASSERT_EQ(native_below_main(), std::vector<std::string>{});
  mnuGraphDim_Click(1);
  ASSERT_EQ(main->Tag("mnuGraphComDim"), "3d");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  ASSERT_TRUE(GL_View().OpenGLReady());
  EXPECT_TRUE(GL_View().isVisible());
  EXPECT_EQ(main->winId(), before);
  EXPECT_TRUE(main->isActiveWindow());
  EXPECT_TRUE(all_raster());
  EXPECT_EQ(native_below_main(), std::vector<std::string>{});
  w.close();
  process_events();
  EXPECT_EQ(main->winId(), before);
  EXPECT_TRUE(all_raster());
  EXPECT_EQ(native_below_main(), std::vector<std::string>{});
}

TEST_F(GraphicWindowTest, WithoutOpenGLThe2DViewShownComesBack) {
  set_up_ring_mine();
  MDIGraph& w = open();
  mnuGraphDim_Click(3);
  set_opengl_probe([] { return false; });
  services.boxes.expect(
      {"Can't OpenGL", "ZORVAK for Windows", MsgButtons::OkOnly, MsgIcon::Critical, MsgDefault::First, false, ""});
  mnuGraphDim_Click(0);
  EXPECT_EQ(services.boxes.shown().size(), 1U);
  EXPECT_EQ(main->Tag("mnuGraphComDim"), "2dew");
  EXPECT_EQ(Graph_Dim, 3);
  EXPECT_TRUE(main->item("mnuGraphDim", 3)->isChecked());
  EXPECT_FALSE(main->item("mnuGraphDim", 0)->isChecked());
  EXPECT_TRUE(enabled("mnuGraphComIn"));
  EXPECT_EQ(w.picDraw_place()->currentWidget(), w.picDraw_place()->widget(0));
  EXPECT_GT(drawn(w.drawing()), 100);
}

TEST_F(GraphicWindowTest, SavePictureIn3DWritesTheRenderedFrame) {
  set_up_ring_mine();
  Network& net = the_network();
  net.Mine_Name = " Ring Mine  ";
  open();
  mnuGraphDim_Click(1);
  ASSERT_TRUE(GL_View().OpenGLReady());
  process_events();
  const std::string path = (folder.path() / "ring.bmp").string();
  std::string proposed, title;
  // The box is shared: File > Open left its own title on it.
  main->cmnDlgZORVAK.DialogTitle = "Open File  - Select '*.azv' -  ";
  main->cmnDlgZORVAK.set_runner([&](CommonDialog& d, CommonDialog::Box) {
    proposed = d.FileName;
    title = d.DialogTitle;
    d.FileName = path;
    return true;
  });
  mnuGraphComSave_Click();
  EXPECT_EQ(proposed, "Ring Mi.bmp");  // the first eight characters, trimmed
  EXPECT_EQ(title, "Save Picture");
  const QImage saved(QString::fromStdString(path), "BMP");
  ASSERT_FALSE(saved.isNull());
  const QColor back = qcolor_of(GL_View().BackColor());
  int scene = 0;
  for (int y = 0; y < saved.height(); ++y)
    for (int x = 0; x < saved.width(); ++x) scene += saved.pixelColor(x, y) != back;
  EXPECT_GT(scene, 100);
}

TEST_F(GraphicWindowTest, ClosingTheWindowStopsTheRotationAndKeepsTheViewObject) {
  set_up_ring_mine();
  MDIGraph& w = open();
  mnuGraphDim_Click(0);
  COpenGL* view = &GL_View();
  main->tmrRolling()->start();
  main->item("mnuGraphComRoll")->setChecked(true);
  w.close();
  process_events();
  EXPECT_EQ(MDIGraph::instance(), nullptr);
  EXPECT_FALSE(main->tmrRolling()->isActive());
  EXPECT_FALSE(main->item("mnuGraphComRoll")->isChecked());
  EXPECT_EQ(&GL_View(), view);
  EXPECT_EQ(view->parent(), nullptr);
}

TEST_F(GraphicWindowTest, ZoomInChosenTwiceLeavesTheModeAndShowsTheWholeNetwork) {
  Init_Data(the_network());
  MDIGraph& w = open();
  zoom_to(w, 0.1f, 0.1f, 0.3f, 0.3f);
  EXPECT_TRUE(main->item("mnuGraphComIn")->isChecked());
  ASSERT_TRUE(w.hsbControl()->isVisible());
  mnuGraphComIn_Click();
  EXPECT_EQ(main->Tag("mnuGraphcom"), "");
  EXPECT_FALSE(main->item("mnuGraphComIn")->isChecked());
  EXPECT_FALSE(w.hsbControl()->isVisible());
  EXPECT_EQ(w.picDraw().size(), w.picShade()->size());
  EXPECT_EQ(the_graph_view().View_X1, 1.0f);
  EXPECT_GT(drawn(w.drawing()), 100);
}

// A box dragged up and left is stored ordered and stays drawn in light red;
// the mode stays for the next box.
TEST_F(GraphicWindowTest, AreaModeStoresTheOrderedRectangleAndKeepsItsBox) {
  Init_Data(the_network());
  MDIGraph& w = open();
  mnuGraphComArea_Click();
  EXPECT_EQ(w.picDraw().cursor().shape(), Qt::CrossCursor);
  w.picDraw_MouseDown(1, 0.6f, 0.7f);
  w.picDraw_MouseMove(1, 0.4f, 0.4f);
  w.picDraw_MouseMove(1, 0.3f, 0.2f);
  w.picDraw_MouseUp(1, 0.3f, 0.2f);
  const AreaRect a = w.area();
  EXPECT_FLOAT_EQ(a.x0, 0.3f);
  EXPECT_FLOAT_EQ(a.y0, 0.2f);
  EXPECT_FLOAT_EQ(a.x1, 0.6f);
  EXPECT_FLOAT_EQ(a.y1, 0.7f);
  EXPECT_EQ(main->Tag("mnuGraphcom"), "area");
  const QImage& picture = w.drawing();
  const int bottom = static_cast<int>(0.7f * static_cast<float>(picture.height()));
  const int mid = static_cast<int>(0.45f * static_cast<float>(picture.width()));
  bool red = false;
  for (int y = bottom - 1; y <= bottom + 1; ++y) red = red || QColor(picture.pixel(mid, y)) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
  // The first rubber band's box, drawn twice with the XOR pen, left nothing.
  const int first_band = static_cast<int>(0.4f * static_cast<float>(picture.height()));
  EXPECT_NE(QColor(picture.pixel(mid, first_band)), QColor(255, 0, 0));
}

TEST_F(GraphicWindowTest, APastedBitmapFollowsTheMouseAndRestoresWhatItCovered) {
  Init_Data(the_network());
  MDIGraph& w = open();
  const QImage before = w.drawing().copy();
  QImage bitmap(20, 10, QImage::Format_RGB32);
  bitmap.fill(QColor(0, 200, 0));
  QGuiApplication::clipboard()->setImage(bitmap);
  main->mnuEditComPaste_Click();
  ASSERT_EQ(main->Tag("mnuGraphcom"), "paste");
  w.picDraw_MouseMove(1, 0.5f, 0.5f);
  const QImage& picture = w.drawing();
  EXPECT_EQ(picture.copy(0, 0, 20, 10), before.copy(0, 0, 20, 10));
  const int cx = picture.width() / 2, cy = picture.height() / 2;
  EXPECT_EQ(QColor(picture.pixel(cx, cy)), QColor(0, 200, 0));
  w.picDraw_MouseMove(1, 0.25f, 0.25f);
  EXPECT_EQ(picture.copy(cx - 10, cy - 5, 20, 10), before.copy(cx - 10, cy - 5, 20, 10));
  w.picDraw_MouseUp(1, 0.25f, 0.25f);
  EXPECT_EQ(main->Tag("mnuGraphcom"), "exit");
  EXPECT_EQ(QColor(picture.pixel(picture.width() / 4, picture.height() / 4)), QColor(0, 200, 0));
}

TEST_F(GraphicWindowTest, In3DARightClickPopsTheGraphicMenuUp) {
  set_up_ring_mine();
  open();
  mnuGraphDim_Click(0);
  ASSERT_TRUE(GL_View().isVisible());
  QMenu* menu = main->menu("mnuGraphcom");
  QTest::mouseClick(&GL_View(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_FALSE(menu->isVisible());
  QTest::mousePress(&GL_View(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
}

// After the first 3D view the main window is still the active one, so the
// database window's grid still takes the focus its Tag follows.
TEST_F(GraphicWindowTest, After3DStartTheOtherWindowsStillGetTheirFocus) {
  set_up_ring_mine();
  open();
  main->mnuWinSelCom_Click(0);
  process_events();
  main->mnuWinSelCom_Click(2);
  process_events();
  mnuGraphDim_Click(0);
  process_events();
  EXPECT_TRUE(QTest::qWaitFor([this] { return main->isActiveWindow(); }));
  main->mnuWinSelCom_Click(0);
  process_events();
  EXPECT_EQ(main->Tag("mnuWindowCom"), "database");
  EXPECT_EQ(main->Tag("mnuEditCom"), "airway");
}

// The view mode hands an intake node, and an airway with an assist fan, to
// the view-select dialog with the Tags it reads (digits only).
TEST_F(GraphicWindowTest, ViewModeOpensTheViewSelectDialogWithItsTags) {
  set_up_ring_mine();
  Network& net = the_network();
  net.Node_Kind(2) = 1;
  net.Airway_Type(3, 1) = 2;
  struct Seen {
    std::string kind, node, slot;
  };
  std::vector<Seen> seen;
  QDialog dialog;
  auto* label = new QLabel(&dialog);
  label->setObjectName("lblDisp");
  auto* ok = new QPushButton(&dialog);
  ok->setObjectName("cmdOK");
  shell_registry().set_dialog("DlgSlct", [&] {
    QTimer::singleShot(0, &dialog, [&] {
      seen.push_back({dialog.property("Tag").toString().toStdString(), label->property("Tag").toString().toStdString(),
                      ok->property("Tag").toString().toStdString()});
      dialog.reject();
    });
    return static_cast<QWidget*>(&dialog);
  });
  MDIGraph& w = open();
  mnuGraphComAttach_Click();
  mnuGraphComView_Click();
  w.picDraw_MouseDown(1, net.Graph_X(2), net.Graph_Y(2));
  w.picDraw_MouseDown(1, (net.Graph_X(3) + net.Graph_X(4)) / 2.0f, (net.Graph_Y(3) + net.Graph_Y(4)) / 2.0f);
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[0].kind, "Inlet");
  EXPECT_EQ(seen[0].node, "2");
  EXPECT_EQ(seen[1].kind, "airway");
  EXPECT_EQ(seen[1].node, "3");
  EXPECT_EQ(seen[1].slot, "1");
  services.boxes.expect_text_containing("Not found view file.");
  w.picDraw_MouseDown(1, 0.02f, 0.98f);
  EXPECT_EQ(services.boxes.shown().size(), 1U);
}

// Graphic Parameter and Level Band end any mouse mode before their modal
// dialog shows.
TEST_F(GraphicWindowTest, ParameterAndBandDialogsEndTheMouseMode) {
  set_up_ring_mine();
  MDIGraph& w = open();
  for (void (*command)() : {mnuGraphComPara_Click, mnuGraphComLvl_Click}) {
    mnuGraphComArea_Click();
    std::string shown;
    QTimer::singleShot(0, [&shown] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        shown = modal->objectName().toStdString();
        modal->close();
      }
    });
    command();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(main->Tag("mnuGraphcom"), "exit") << shown;
    EXPECT_NE(w.picDraw().cursor().shape(), Qt::CrossCursor) << shown;
  }
}

// Create CAD Data ends the mouse mode and makes the CAD positions from the
// projected positions of the window opened from the Window menu, fitted into
// the CAD picture's square.
TEST_F(GraphicWindowTest, CreateCadDataPlacesTheNodesAtTheirGraphicPositions) {
  set_up_ring_mine();
  Network& net = the_network();
  net.CAD_Exist = 0;
  MDIGraph& w = open();
  ASSERT_EQ(net.Graph_Opened, 1);
  mnuGraphComArea_Click();
  services.boxes.expect_text_containing("Generate CAD Data !");
  mnuGraphComCreate_Click();
  EXPECT_EQ(services.boxes.shown().size(), 1U);
  EXPECT_NE(net.CAD_Exist, 0);
  EXPECT_EQ(main->Tag("mnuGraphcom"), "exit");
  EXPECT_NE(w.picDraw().cursor().shape(), Qt::CrossCursor);
  const std::unique_ptr<Network> picture = net.clone();
  for (std::int16_t n = 1; n <= 4; ++n) {
    picture->CAD_X(n) = net.Graph_X(n);
    picture->CAD_Y(n) = net.Graph_Y(n);
  }
  Fit_Generated_CAD_Nodes(*picture);
  for (std::int16_t n = 1; n <= 4; ++n) {
    EXPECT_FLOAT_EQ(net.CAD_X(n), picture->CAD_X(n)) << n;
    EXPECT_FLOAT_EQ(net.CAD_Y(n), picture->CAD_Y(n)) << n;
  }
}

// ---- The numbering changed in the CAD window --------------------------------------------

// The title the airway viewer shows when a Show View click at the middle of
// the airway from node a to node b opens it; empty when nothing opened.
class GraphicNumberingTest : public GraphicWindowTest {
 protected:
  std::string viewer_title_at_middle(MDIGraph& w, std::int16_t a, std::int16_t b) {
    const Network& net = the_network();
    std::string title;
    // Watches for the viewer only while the click runs.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr || !dialog->isVisible()) return;
      watch.stop();
      title = dialog->windowTitle().toStdString();
      static_cast<QDialog*>(dialog)->reject();
    });
    watch.start();
    w.picDraw_MouseDown(1, (net.Graph_X(a) + net.Graph_X(b)) / 2.0f, (net.Graph_Y(a) + net.Graph_Y(b)) / 2.0f);
    process_events();
    return title;
  }

  // The graphic window in plan with its marks attached and the view mode on.
  MDIGraph& open_viewing() {
    the_network().CAD_Exist = -1;
    MDIGraph& w = open();
    mnuGraphComAttach_Click();
    return w;
  }

  void view_mode_in(MDIGraph& w) {
    main->mnuWinSelCom_Click(2);
    process_events();
    ASSERT_EQ(MDIGraph::instance(), &w);
    mnuGraphComView_Click();
  }
};

// Deleting node 2 of the ring closes up node 1's slots: the airway to node 4
// moves into the slot that led to node 2.
TEST_F(GraphicNumberingTest, AfterADeleteNodeShowViewOpensTheAirwayClicked) {
  set_up_ring_mine();
  MDIGraph& w = open_viewing();
  services.inputs.expect("2");
  services.boxes.expect_text_containing("Deleted nodal No.", answer::Ok);
  ASSERT_TRUE(shell_registry().run("mnuCADComDel_Click"));
  const Network& net = the_network();
  ASSERT_EQ(net.Junc_Node(1, 1), 4);
  view_mode_in(w);
  EXPECT_EQ(viewer_title_at_middle(w, 1, 4), "Airway Viewer  - Airway 1 -> 4 -");
}

// The ring renumbered from an intake at node 3: every airway is listed under
// new numbers, and the picture shows them.
TEST_F(GraphicNumberingTest, AfterARenumberingShowViewOpensTheAirwayClickedAndThePictureShowsTheNewNumbers) {
  set_up_ring_mine();
  Network& net = the_network();
  net.NIntake = 1;
  net.Intake_Node(1) = 3;
  net.Node_Kind(3) = 1;
  MDIGraph& w = open_viewing();
  main->mnuWinSelCom_Click(3);  // the CAD window
  process_events();
  auto* dialog = qobject_cast<QDialog*>(shell_registry().dialog("DlgRenum_Node"));
  ASSERT_NE(dialog, nullptr);
  dialog->show();
  process_events();
  auto* start = dialog->findChild<QPushButton*>("cmdStart");
  ASSERT_NE(start, nullptr);
  start->click();
  services.boxes.expect_text_containing("Change All Network Data?", answer::Yes);
  services.boxes.expect_text_containing("End Optimization of Nodal No.!");
  dialog->findChild<QPushButton*>("cmdClose")->click();
  process_events();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  ASSERT_EQ(net.Intake_Node(1), 1);  // the numbers did change

  view_mode_in(w);
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    for (std::int16_t k = 1; k <= net.Node_NRow(n); ++k) {
      const std::int16_t m = net.Junc_Node(n, net.Node_Row_Junc(n, k));
      SCOPED_TRACE(std::to_string(n) + "-" + std::to_string(m));
      EXPECT_EQ(viewer_title_at_middle(w, n, m),
                "Airway Viewer  - Airway " + std::to_string(n) + " -> " + std::to_string(m) + " -");
    }
  }
  // The number written nearest each node's mark is the node's present one.
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    std::string nearest;
    float least = 1e9f;
    for (std::int16_t i = 1; i <= Graph_Lists.texts.UBound(); ++i) {
      const DrawText& text = Graph_Lists.texts(i);
      const float d = std::hypot(text.X - net.Graph_X(n), text.Y - net.Graph_Y(n));
      if (d < least) {
        least = d;
        nearest = text.Text.substr(0, static_cast<std::size_t>(text.Length));
      }
    }
    EXPECT_EQ(nearest, std::to_string(n)) << n;
  }
}

}  // namespace
}  // namespace zorvak::testing
