// The view arithmetic of the graphic window in twips, without a widget: the
// CAD view's steps over the graphic symbol sizes and band.
#include "graphic/graph_view.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "graphic/graph_frame.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_symbol_size.h"
#include "ring_mine.h"
#include "tests/support/fake_services.h"
#include "tests/support/recording_printer.h"

namespace zorvak {
namespace {

class GraphViewTest : public ::testing::Test {
 protected:
  GraphViewTest() {
    testing::set_up_ring_mine();
    Set_Graphic_Frame();
    Twip_Per_Pixel_X = Twip_Per_Pixel_Y = 15;
    view.Zoom_Out_Graphic(600, 600);
  }

  testing::TestServices services;
  GraphView view;
};

TEST_F(GraphViewTest, ANarrowZoomRectangleNearAnEdgeIsPulledInside) {
  struct Case {
    float drag, lo, hi;
  };
  for (const Case c : {Case{0.005f, 0.0f, 0.02f}, Case{0.995f, 0.98f, 1.0f}, Case{0.5f, 0.49f, 0.51f}}) {
    view.Zoom_Out_Graphic(600, 600);
    view.Graphic_Mouse_Up(c.drag, c.drag, c.drag, c.drag, 600, 600);
    EXPECT_NEAR(view.View_X0, c.lo, 1e-6) << c.drag;
    EXPECT_NEAR(view.View_X1, c.hi, 1e-6) << c.drag;
    EXPECT_NEAR(view.View_Y0, c.lo, 1e-6) << c.drag;
    EXPECT_NEAR(view.View_Y1, c.hi, 1e-6) << c.drag;
  }
}

// A second zoom is measured from the frame's side, not from the picture
// the first zoom already enlarged.
TEST_F(GraphViewTest, ASecondZoomScalesFromTheFrameSide) {
  view.Zoom_Out_Graphic(6000, 6000);
  view.Graphic_Mouse_Up(0.25f, 0.25f, 0.75f, 0.75f, 6000, 6000);
  view.Graphic_Mouse_Up(0.25f, 0.25f, 0.75f, 0.75f, 6000, 6000);
  EXPECT_FLOAT_EQ(view.Zoom, 2.0f);
  EXPECT_EQ(view.picDraw.width, 2 * view.Shade_Width);
}

// The symbols follow the graphic base size, three quarters of the CAD one
// with a cap of 0.015, and Mark Attach.
TEST_F(GraphViewTest, ScalingRefreshesTheGraphicSymbolSizes) {
  struct Case {
    std::int16_t nodes, on;
    float base;
  };
  for (const Case c : {Case{4, 1, 0.015f}, Case{100, 1, (1.0f / 116 + 0.0033f) * 0.75f}, Case{100, 0, 0.0089407f}}) {
    the_network().NNode = c.nodes;
    Graph_Marks.on = c.on;
    view.Set_Graphic_Scale(600, 600);
    EXPECT_NEAR(Graph_Marks.base, c.base, 1e-6) << c.nodes;
    EXPECT_NEAR(Graph_Marks.size, c.on * c.base, 1e-6) << c.nodes;
  }
}

// Printing once left the view, zoom and symbol sizes of the page behind.
TEST_F(GraphViewTest, PrintingGivesTheScreenItsViewZoomAndSymbolsBack) {
  Add_Graphic_Line("M", 0.5f, 0.5f, 0, 1);
  view.Graphic_Mouse_Up(0.2f, 0.2f, 0.4f, 0.4f, 600, 600);
  Graph_Marks.size = 0.0123f;
  const float zoom = view.Zoom;
  testing::RecordingPrinter printer;
  view.Print_Graphic(printer, 0.0f, 0.0f, 1.0f, 1.0f, false);
  EXPECT_FALSE(printer.log().empty()) << "the lists printed";
  EXPECT_FLOAT_EQ(view.View_X0, 0.2f);
  EXPECT_FLOAT_EQ(view.View_X1, 0.4f);
  EXPECT_FLOAT_EQ(view.Zoom, zoom);
  EXPECT_FLOAT_EQ(Graph_Marks.size, 0.0123f);

  testing::RecordingPrinter three_d;
  view.Print_Graphic(three_d, 0.0f, 0.0f, 1.0f, 1.0f, true);
  EXPECT_TRUE(three_d.log().empty()) << "the 3D view prints as a bitmap";
}

TEST_F(GraphViewTest, ZoomOutWidensTheBandToTheFrameAndAsksForARedraw) {
  Level_Low = -150;
  Level_High = -100;
  Graph_Redraw_Flag = false;
  view.Graphic_Mouse_Up(0.2f, 0.2f, 0.4f, 0.4f, 600, 600);
  view.Zoom_Out_Graphic(600, 400);
  EXPECT_EQ(Level_Low, -310);
  EXPECT_EQ(Level_High, 110);
  EXPECT_TRUE(Graph_Redraw_Flag);
  EXPECT_FLOAT_EQ(view.View_X0, 0.0f);
  EXPECT_FLOAT_EQ(view.View_X1, 1.0f);
  EXPECT_EQ(view.picShade.width, 400);
  EXPECT_EQ(view.picShade.left, 100);
  EXPECT_FALSE(view.hsbControl.visible);
}

}  // namespace
}  // namespace zorvak
