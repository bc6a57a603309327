// The view arithmetic of the CAD window in twips, without a widget: zooming
// in to a dragged rectangle, zooming out, a deep zoom, the scroll bars,
// printing, and the fitting of the node positions.
#include "cad/cad_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "model/init_data.h"
#include "tests/cad/ring_plan.h"
#include "tests/support/fake_services.h"
#include "tests/support/recording_printer.h"

namespace zorvak {
namespace {

struct Window {
  float x0, y0, x1, y1;
};

void expect_view(const CadView& view, Window w) {
  EXPECT_NEAR(view.View_X0, w.x0, 1e-6);
  EXPECT_NEAR(view.View_Y0, w.y0, 1e-6);
  EXPECT_NEAR(view.View_X1, w.x1, 1e-6);
  EXPECT_NEAR(view.View_Y1, w.y1, 1e-6);
}

class CadViewTest : public ::testing::Test {
 protected:
  CadViewTest() {
    testing::set_up_ring_plan();
    Twip_Per_Pixel_X = Twip_Per_Pixel_Y = 15;
    view.Zoom_Out_CAD(6000, 6000);  // a frame of 6000 twips
  }

  testing::TestServices services;
  CadView view;
};

TEST_F(CadViewTest, ADraggedRectangleIsOrderedWidenedAndMadeSquare) {
  struct Case {
    const char* name;
    Window drag;
    Window view;
  };
  const Case cases[] = {
      {"zero size: a 0.02 square about the point", {0.5f, 0.5f, 0.5f, 0.5f}, {0.49f, 0.49f, 0.51f, 0.51f}},
      {"near the left and top edges", {0.005f, 0.003f, 0.005f, 0.003f}, {0.0f, 0.0f, 0.02f, 0.02f}},
      {"near the right and bottom edges", {0.995f, 0.999f, 0.995f, 0.999f}, {0.98f, 0.98f, 1.0f, 1.0f}},
      {"dragged backwards", {0.6f, 0.7f, 0.2f, 0.3f}, {0.2f, 0.3f, 0.6f, 0.7f}},
      {"ratio 1.00005 kept", {0.2f, 0.2f, 0.500015f, 0.5f}, {0.2f, 0.2f, 0.500015f, 0.5f}},
      {"wider than tall: grows in height", {0.2f, 0.3f, 0.6f, 0.5f}, {0.2f, 0.2f, 0.6f, 0.6f}},
      {"taller than wide: grows in width", {0.3f, 0.2f, 0.5f, 0.6f}, {0.2f, 0.2f, 0.6f, 0.6f}},
      {"past the edge and wide enough: used as it is", {-0.1f, -0.1f, 0.3f, 0.3f}, {-0.1f, -0.1f, 0.3f, 0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.Zoom_Out_CAD(600, 600);
    view.CAD_Mouse_Up(c.drag.x0, c.drag.y0, c.drag.x1, c.drag.y1, 600, 600);
    expect_view(view, c.view);
    EXPECT_NEAR(view.Zoom, 1.0f / (c.view.x1 - c.view.x0), 1e-3);
  }
}

TEST_F(CadViewTest, AThinWindowIsAtLeastAHundredthHighBeforeItIsSquared) {
  view.View_X0 = 0.2f;
  view.View_X1 = 0.205f;
  view.View_Y0 = view.View_Y1 = 0.5f;
  view.Set_CAD_Scale(300, 300);
  expect_view(view, {0.1975f, 0.495f, 0.2075f, 0.505f});
  EXPECT_NEAR(view.Zoom, 100.0f, 1e-3);
}

TEST_F(CadViewTest, ASecondZoomScalesFromTheFrameNotFromTheZoomedPicture) {
  view.CAD_Mouse_Up(0.0f, 0.0f, 0.8f, 0.8f, 6000, 6000);
  EXPECT_EQ(view.picDraw.width, 7500);
  EXPECT_EQ(view.picDraw.height, 7500);
  view.CAD_Mouse_Up(0.1f, 0.1f, 0.5f, 0.5f, 6000, 6000);
  EXPECT_EQ(view.picDraw.width, 15000);  // 2.5 x the 6000 frame, not 2.5 x 7500
  EXPECT_FLOAT_EQ(view.Zoom, 2.5f);
}

TEST_F(CadViewTest, APrintBetweenZoomsLeavesTheScreensViewAlone) {
  view.CAD_Mouse_Up(0.0f, 0.0f, 0.8f, 0.8f, 6000, 6000);
  const CadView before = view;
  const float base = CAD_Marks.base, size = CAD_Marks.size;
  Add_CAD_Line("M", 0.1f, 0.1f, 0, 1);
  testing::RecordingPrinter printer;
  view.Print_CAD(printer, 0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_FALSE(printer.log().empty());  // the lists went to the page
  expect_view(view, {before.View_X0, before.View_Y0, before.View_X1, before.View_Y1});
  EXPECT_FLOAT_EQ(view.Zoom, before.Zoom);
  EXPECT_FLOAT_EQ(CAD_Marks.base, base);
  EXPECT_FLOAT_EQ(CAD_Marks.size, size);
  EXPECT_EQ(view.picDraw.width, 7500);
  view.CAD_Mouse_Up(0.1f, 0.1f, 0.5f, 0.5f, 6000, 6000);
  EXPECT_EQ(view.picDraw.width, 15000);
}

// A frame of 1600 pixels and the smallest window, 0.02 wide, near the far
// corner: the picture grows to 50 times the frame, far past 16-bit twips.
TEST_F(CadViewTest, ADeepZoomGrowsThePictureAsFarAsTheWindowAsks) {
  view.Zoom_Out_CAD(24000, 24000);
  view.CAD_Mouse_Up(0.9f, 0.9f, 0.9f, 0.9f, 24000, 24000);
  expect_view(view, {0.89f, 0.89f, 0.91f, 0.91f});
  EXPECT_NEAR(view.Zoom, 50.0f, 1e-3);
  EXPECT_NEAR(view.picDraw.width, 1200000, 60);
  EXPECT_EQ(view.picDraw.height, view.picDraw.width);
  // The bars count pixels; the view's corner sits at the frame's corner.
  EXPECT_EQ(view.hsbControl.max, view.picDraw.width / 15);
  EXPECT_NEAR(view.hsbControl.value, 0.89 * view.hsbControl.max, 1.0);
  EXPECT_EQ(view.picDraw.left, -15 * view.hsbControl.value);
  EXPECT_EQ(view.picDraw.top, -15 * view.vsbControl.value);
}

TEST_F(CadViewTest, TheFirstZoomShowsTheScrollBarsAndSetsTheirRanges) {
  view.CAD_Mouse_Up(0.4f, 0.2f, 0.8f, 0.6f, 6000, 6000);  // zoom 2.5: 15000 twips, 1000 pixels
  ASSERT_TRUE(view.vsbControl.visible);
  ASSERT_TRUE(view.hsbControl.visible);
  EXPECT_EQ(view.picShade.width, 6000 - kCadScrollBarTwips);
  EXPECT_EQ(view.picShade.height, 6000 - kCadScrollBarTwips);
  EXPECT_EQ(view.vsbControl.rect.left, 6000 - kCadScrollBarTwips);
  EXPECT_EQ(view.hsbControl.rect.top, 6000 - kCadScrollBarTwips);
  EXPECT_EQ(view.hsbControl.max, 1000);
  EXPECT_EQ(view.hsbControl.step, 50);
  EXPECT_EQ(view.hsbControl.value, 400);
  EXPECT_EQ(view.vsbControl.value, 200);
  // The picture moved so that the view's corner sits at the frame's.
  EXPECT_EQ(view.picDraw.left, -6000);
  EXPECT_EQ(view.picDraw.top, -3000);
}

TEST_F(CadViewTest, ZoomOutShowsTheWholeSquareInTheSmallerSide) {
  view.CAD_Mouse_Up(0.4f, 0.2f, 0.8f, 0.6f, 6000, 6000);
  view.Zoom_Out_CAD(8000, 6000);
  EXPECT_FALSE(view.vsbControl.visible);
  EXPECT_FALSE(view.hsbControl.visible);
  EXPECT_EQ(view.picShade.left, 1000);
  EXPECT_EQ(view.picShade.top, 0);
  EXPECT_EQ(view.picShade.width, 6000);
  EXPECT_EQ(view.picDraw.left, 0);
  EXPECT_EQ(view.picDraw.width, 6000);
  EXPECT_FLOAT_EQ(view.Zoom, 1.0f);
  expect_view(view, {0.0f, 0.0f, 1.0f, 1.0f});
}

TEST(FitCadNodes, ScalesTheNodesWithAirwaysIntoTheMiddleWithoutDistortion) {
  testing::set_up_ring_plan();
  Network& net = the_network();
  net.NNode = 5;
  net.Node_Used(5) = 1;  // no airways: stays where it is
  net.CAD_X(5) = 0.95f;
  net.CAD_Y(5) = 0.05f;
  for (std::int16_t n = 1; n <= 4; ++n) net.CAD_Y(n) = 0.3f;  // all on one line
  Fit_CAD_Nodes(net);
  EXPECT_NEAR(net.CAD_X(1), 0.1f, 1e-4);
  EXPECT_NEAR(net.CAD_X(2), 0.9f, 1e-4);
  for (std::int16_t n = 1; n <= 4; ++n) EXPECT_NEAR(net.CAD_Y(n), 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(net.CAD_X(5), 0.95f);
  EXPECT_FLOAT_EQ(net.CAD_Y(5), 0.05f);

  net.NNode = 1;
  net.CAD_X(1) = 0.2f;
  Fit_CAD_Nodes(net);
  EXPECT_NEAR(net.CAD_X(1), 0.5f, 1e-6);
  EXPECT_NEAR(net.CAD_Y(1), 0.5f, 1e-6);
}

// The sample network (the chain 1-2-3-4-5) with positions a file written by
// another program may hold, beyond the -999.9999 .. 9999.999 the data file
// keeps: the other nodes keep their layout, fitted as without the far ones,
// and each far coordinate goes to the plan's edge on its side (0.1 or 0.9),
// moved along the edge where another node stands there.
class FitSampleNetwork : public ::testing::Test {
 protected:
  // The sample network, with CAD positions.
  Network& sample() {
    Network& net = the_network();
    Init_Data(net);
    net.CAD_Exist = -1;
    return net;
  }

  testing::TestServices services;  // the clock of the sample's date
};

TEST_F(FitSampleNetwork, ANodeTheFileCannotKeepCostsTheOthersNoLayout) {
  using XY = std::pair<float, float>;
  constexpr float kBig = std::numeric_limits<float>::max();
  constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
  // A box 1 wide and 0.75 high, made by nodes 1, 2 and 5: fitted 0.8 wide
  // about the middle. Nodes 3 and 4 lie inside it, so the box stays when they
  // move far; a sixth node has no airways.
  const std::vector<XY> plan = {{0.0f, 0.0f}, {0.25f, 0.75f}, {0.5f, 0.25f}, {0.75f, 0.5f}, {1.0f, 0.25f}};
  const std::vector<XY> fitted = {{0.1f, 0.2f}, {0.3f, 0.8f}, {0.5f, 0.4f}, {0.7f, 0.6f}, {0.9f, 0.4f}};
  struct Case {
    const char* what;
    std::map<std::int16_t, XY> moved;
    std::map<std::int16_t, XY> placed;
    std::vector<std::int16_t> far;
  };
  const Case cases[] = {
      {"every position kept", {}, {}, {}},
      {"node 3 at -2320.4 across", {{3, {-2320.4f, 0.25f}}}, {{3, {0.1f, 0.4f}}}, {3}},
      // Not on node 5 at (0.9, 0.4): three mark radii (0.025 each) along the edge.
      {"node 3 at the largest float across", {{3, {kBig, 0.25f}}}, {{3, {0.9f, 0.325f}}}, {3}},
      {"node 3 at -3.4e38 and node 4 at 3.4e38 across",
       {{3, {-3.4e38f, 0.25f}}, {4, {3.4e38f, 0.5f}}},
       {{3, {0.1f, 0.4f}}, {4, {0.9f, 0.6f}}},
       {3, 4}},
      {"node 3 with no number down", {{3, {0.5f, kNoNumber}}}, {{3, {0.5f, 0.1f}}}, {3}},
      {"node 3 at 20000 down, 0.5 across", {{3, {0.5f, 20000.0f}}}, {{3, {0.5f, 0.9f}}}, {3}},
      {"node 6 without airways at -5000 across", {{6, {-5000.0f, 0.3f}}}, {{6, {0.1f, 0.3f}}}, {6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Network& net = sample();
    for (std::int16_t n = 1; n <= 5; ++n) std::tie(net.CAD_X(n), net.CAD_Y(n)) = plan[n - 1];
    if (c.moved.count(6) != 0) net.NNode = 6;
    for (const auto& [n, at] : c.moved) std::tie(net.CAD_X(n), net.CAD_Y(n)) = at;

    EXPECT_EQ(Fit_CAD_Nodes(net).far, c.far);
    for (std::int16_t n = 1; n <= net.NNode; ++n) {
      const XY expected = c.placed.count(n) != 0 ? c.placed.at(n) : fitted[n - 1];
      EXPECT_NEAR(net.CAD_X(n), expected.first, 1e-5) << "node " << n;
      EXPECT_NEAR(net.CAD_Y(n), expected.second, 1e-5) << "node " << n;
    }
  }
}

// The sample network laid out on one line, as Create CAD Data lays it out,
// with nodes moved far across: each goes to the plan's left or right edge,
// where another node may stand already; it stands clear of every other
// node's mark there (two mark radii, 0.025 each with five nodes).
TEST_F(FitSampleNetwork, ANodePutAtTheEdgeStandsWhereNoOtherNodeStands) {
  using XY = std::pair<float, float>;
  const std::vector<XY> line = {{0.1f, 0.5f}, {0.3f, 0.5f}, {0.5f, 0.5f}, {0.7f, 0.5f}, {0.9f, 0.5f}};
  struct Case {
    const char* what;
    std::map<std::int16_t, float> moved_across;  // to the left edge when below the kept positions
  };
  const Case cases[] = {
      {"node 3 at -2320.4, onto node 1", {{3, -2320.4f}}},
      {"node 3 at 1e30, onto node 5", {{3, 1e30f}}},
      {"nodes 2 and 3 at -2320.4, onto node 1 and each other", {{2, -2320.4f}, {3, -2320.4f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Network& net = sample();
    for (std::int16_t n = 1; n <= 5; ++n) std::tie(net.CAD_X(n), net.CAD_Y(n)) = line[n - 1];
    for (const auto& [n, x] : c.moved_across) net.CAD_X(n) = x;

    Fit_CAD_Nodes(net);
    for (std::int16_t n = 1; n <= 5; ++n) {
      const auto far = c.moved_across.find(n);
      if (far == c.moved_across.end()) {
        EXPECT_NEAR(net.CAD_X(n), line[n - 1].first, 1e-5) << "node " << n << " keeps its place";
        EXPECT_NEAR(net.CAD_Y(n), line[n - 1].second, 1e-5) << "node " << n << " keeps its place";
        continue;
      }
      EXPECT_FLOAT_EQ(net.CAD_X(n), far->second < 0.0f ? 0.1f : 0.9f) << "node " << n << " at its edge";
      EXPECT_GE(net.CAD_Y(n), 0.1f) << "node " << n << " on the plan's edge";
      EXPECT_LE(net.CAD_Y(n), 0.9f) << "node " << n << " on the plan's edge";
      for (std::int16_t m = 1; m <= 5; ++m) {
        if (m == n) continue;
        EXPECT_GE(std::hypot(net.CAD_X(n) - net.CAD_X(m), net.CAD_Y(n) - net.CAD_Y(m)), 0.05f)
            << "node " << n << " clear of node " << m;
      }
    }
  }
}

// The file keeps the position of no node of the plan: the plan is fitted
// over the positions as they are, measured in double, where they are numbers
// that it keeps apart; otherwise it is laid out as Create CAD Data lays it
// out, from the sample's coordinates: one line, 100 m from node to node.
TEST_F(FitSampleNetwork, WithNoPositionKeptThePlanIsFittedOverThemOrLaidOut) {
  using XY = std::pair<float, float>;
  constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
  const float next = std::nextafter(1e30f, 2e30f), after_next = std::nextafter(next, 2e30f);
  const std::vector<XY> laid_out = {{0.1f, 0.5f}, {0.3f, 0.5f}, {0.5f, 0.5f}, {0.7f, 0.5f}, {0.9f, 0.5f}};
  struct Case {
    const char* what;
    std::vector<XY> plan;
    CadPlanFit fit;
    std::vector<XY> placed;
  };
  const Case cases[] = {
      {"between 1e30 and 8e30",
       {{1e30f, 8e30f}, {2e30f, 7e30f}, {3e30f, 6e30f}, {4e30f, 5e30f}, {5e30f, 4e30f}},
       CadPlanFit::AsTheyAre,
       {{0.1f, 0.9f}, {0.3f, 0.7f}, {0.5f, 0.5f}, {0.7f, 0.3f}, {0.9f, 0.1f}}},
      {"across the whole range of the floats",
       {{-3e38f, 0.5f}, {-1.5e38f, 0.5f}, {1e30f, 0.5f}, {1.5e38f, 0.5f}, {3e38f, 0.5f}},
       CadPlanFit::AsTheyAre,
       laid_out},
      {"one with no number",
       {{1e30f, 8e30f}, {2e30f, kNoNumber}, {3e30f, 6e30f}, {4e30f, 5e30f}, {5e30f, 4e30f}},
       CadPlanFit::LaidOut,
       laid_out},
      {"four a float step apart, the fifth far off",
       {{1e30f, 1e30f}, {next, 1e30f}, {after_next, 1e30f}, {1e30f, next}, {8e30f, 8e30f}},
       CadPlanFit::LaidOut,
       laid_out},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Network& net = sample();
    for (std::int16_t n = 1; n <= 5; ++n) std::tie(net.CAD_X(n), net.CAD_Y(n)) = c.plan[n - 1];

    const FittedCadNodes fitted = Fit_CAD_Nodes(net);
    EXPECT_EQ(fitted.plan, c.fit);
    EXPECT_EQ(fitted.far, (std::vector<std::int16_t>{1, 2, 3, 4, 5}));
    for (std::int16_t n = 1; n <= 5; ++n) {
      EXPECT_NEAR(net.CAD_X(n), c.placed[n - 1].first, 1e-5) << "node " << n;
      EXPECT_NEAR(net.CAD_Y(n), c.placed[n - 1].second, 1e-5) << "node " << n;
    }
  }
}

// The box is measured in double: four thousandths of a metre near 10000 m
// have no middle in float, which put half the plan in the middle.
TEST_F(FitSampleNetwork, APlanFarFromTheOriginSpreadsOverThePicture) {
  Network& net = sample();
  const float xs[] = {0.0f, 9999.0f, 9999.0f, 9999.0f, 9999.001f, 9999.001f};
  for (std::int16_t n = 1; n <= 5; ++n) {
    net.CAD_X(n) = xs[n];
    net.CAD_Y(n) = 0.5f;
  }
  EXPECT_TRUE(Fit_CAD_Nodes(net).far.empty());
  // The box is one float step (1/1024) wide, plus the fit's 1e-5.
  const float half = 0.4f * (1.0f / 1024.0f) / (1.0f / 1024.0f + 1e-5f);
  for (std::int16_t n = 1; n <= 5; ++n) {
    EXPECT_NEAR(net.CAD_X(n), n <= 3 ? 0.5f - half : 0.5f + half, 1e-4) << "node " << n;
    EXPECT_NEAR(net.CAD_Y(n), 0.5f, 1e-6) << "node " << n;
  }
}

}  // namespace
}  // namespace zorvak
