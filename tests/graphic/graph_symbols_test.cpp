// The graphic painters against the CAD painters on one geometry: the airway
// 1->2 of the ring laid out as the CAD ring plan (L = 0.8), s = 0.025 in
// both pictures. What the graphic symbols share is the CAD painters' own
// code; these cases hold the differences.
#include "graphic/graph_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "cad/airway_symbols.h"
#include "cad/cad_lists.h"
#include "cad/symbol_size.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_symbol_size.h"
#include "ring_mine.h"
#include "tests/cad/ring_plan.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

constexpr float kS = 0.025f;

class GraphSymbols : public ::testing::Test {
 protected:
  GraphSymbols() {
    testing::set_up_ring_plan();
    Network& net = the_network();
    for (std::int16_t n = 1; n <= 4; ++n) {
      net.Graph_X(n) = net.CAD_X(n);
      net.Graph_Y(n) = net.CAD_Y(n);
    }
    for (int k = 1; k <= 10; ++k) net.Graph_Color(k) = testing::colour_item(k);
    CAD_Marks.size = kS;
    Graph_Marks.size = kS;
    Empty_Graph_Lists();
  }

  // The distance between records i and j of a line list.
  static float gap(const DisplayList<DrawLine>& list, std::int16_t i, std::int16_t j) {
    return std::hypot(list(i).X - list(j).X, list(i).Y - list(j).Y);
  }

  testing::TestServices services;
};

TEST_F(GraphSymbols, TheLineEndsMoveInBySNotOnePointOhFiveS) {
  float L = 0.0f;
  Draw_CAD_Airway_Line(1, 2, 1, L, 1, 1);
  Draw_Graph_Airway_Line(1, 2, 1);
  EXPECT_NEAR(CAD_Lists.lines(1).X, 0.1f + 1.05f * kS, 1e-6f);
  EXPECT_NEAR(Graph_Lists.lines(1).X, 0.1f + kS, 1e-6f);
  EXPECT_NEAR(Graph_Lists.lines(2).X, 0.9f - kS, 1e-6f);
  EXPECT_EQ(Graph_Lists.lines(2).Color, testing::colour_item(2));
  EXPECT_FLOAT_EQ(Graph_Airway_Mark3(1, 1), 0.8f);
}

// The width is the area term plus 1, to the nearest integer, halves to even.
TEST_F(GraphSymbols, TheLineWidthIsTheAreaTermPlusOne) {
  struct Case {
    float term;
    std::int16_t width;
  };
  for (const Case c : {Case{0.4f, 1}, Case{1.5f, 2}, Case{2.0f, 3}}) {
    Empty_Graph_Lists();
    the_network().Airway_Area(1, 1) = c.term * 44.0f / 10.0f;  // NNode + 40 = 44
    Draw_Graph_Airway_Line(1, 2, 1);
    EXPECT_EQ(Graph_Lists.lines(2).Width, c.width) << c.term;
  }
}

// Each symbol of the kind, drawn alone on the airway 1->2, in both pictures:
// the width of its bar across the airway (records i and j), in s.
struct SpreadCase {
  const char* name;
  std::function<void()> cad, graph;
  std::int16_t i, j;
  float cad_width, graph_width;
};

TEST_F(GraphSymbols, RegulatorAndStoppingAreWiderThanOnTheCadPlan) {
  const SpreadCase cases[] = {
      {"regulator", [] { Draw_CAD_Regulator(1, 2, 1, 7); }, [] { Draw_Graph_Regulator(1, 2, 1); }, 1, 2, 0.6f, 0.8f},
      {"stopping", [] { Draw_CAD_Stopping(1, 2, 1, 7); }, [] { Draw_Graph_Stopping(1, 2, 1); }, 1, 2, 0.5f, 0.6f},
  };
  for (const SpreadCase& c : cases) {
    Empty_CAD_Lists();
    Empty_Graph_Lists();
    c.cad();
    c.graph();
    EXPECT_NEAR(gap(CAD_Lists.lines, c.i, c.j) / kS, c.cad_width, 1e-3f) << c.name;
    EXPECT_NEAR(gap(Graph_Lists.lines, c.i, c.j) / kS, c.graph_width, 1e-3f) << c.name;
    EXPECT_EQ(Graph_Lists.lines(1).Color, testing::colour_item(7)) << c.name;
  }
}

// The chevron: from 3s (not 4s), whether or not results exist, 0.8 s off
// the middle against the flow.
TEST_F(GraphSymbols, TheFlowChevronNeedsThreeSAndNoResults) {
  Network& net = the_network();
  testing::set_ring_flows(1.0f);
  net.Result_Exist = 0;
  Draw_CAD_Flow_Arrow(1, 1, 3);
  EXPECT_EQ(CAD_Lists.lines.UBound(), 0) << "the CAD chevron waits for results";
  Draw_Graph_Flow_Arrow(1, 1, 1);
  ASSERT_EQ(Graph_Lists.lines.UBound(), 3);
  EXPECT_NEAR(Graph_Lists.lines(2).X, 0.5f, 1e-6f) << "the tip at the middle";
  EXPECT_NEAR(0.5f - Graph_Lists.lines(1).X, 0.8f * kS, 1e-4f);

  // An airway 3.5 s long: a graphic chevron, no CAD one.
  net.Result_Exist = -1;
  net.CAD_X(2) = net.Graph_X(2) = 0.1f + 3.5f * kS;
  Empty_CAD_Lists();
  Empty_Graph_Lists();
  Draw_CAD_Flow_Arrow(1, 1, 3);
  Draw_Graph_Flow_Arrow(1, 1, 1);
  EXPECT_EQ(CAD_Lists.lines.UBound(), 0);
  EXPECT_EQ(Graph_Lists.lines.UBound(), 3);
}

// A plain door on the CAD plan hides while it would be under 6 twips on
// the screen; the graphic one is drawn at every zoom.
TEST_F(GraphSymbols, APlainDoorIsDrawnAtEveryZoom) {
  the_cad_view().picDraw.width = 100;
  Draw_CAD_Door(1, 2, 1, 7, 1);
  Draw_Graph_Door(1, 2, 1, 1);
  EXPECT_EQ(CAD_Lists.lines.UBound(), 0);
  EXPECT_EQ(Graph_Lists.lines.UBound(), 2);
}

TEST_F(GraphSymbols, AnAirwayShorterThanTwoSIsNotDrawnAtAll) {
  Network& net = the_network();
  net.Graph_X(2) = 0.1f + 1.9f * kS;
  net.Airway_Type(1, 1) = 3;
  Draw_Graphic_Airway(1, 2, 1);
  EXPECT_EQ(Graph_Lists.lines.UBound(), 0);
  net.Graph_X(2) = 0.1f + 2.1f * kS;
  Draw_Graphic_Airway(1, 2, 1);
  EXPECT_EQ(Graph_Lists.lines.UBound(), 2 + 5) << "line and regulator; its chevron needs 3s";
}

TEST_F(GraphSymbols, TheMainFanIsDrawnInTheMainFanColour) {
  Network& net = the_network();
  net.NMain_Fan = 1;
  net.MFan_Suction(1) = 1;
  net.MFan_Discharge(1) = 2;
  net.Node_Kind(1) = 3;
  Draw_Graphic_Node_Mark(1);
  ASSERT_GE(Graph_Lists.circles.UBound(), 1);
  EXPECT_EQ(Graph_Lists.circles(1).Color, testing::colour_item(5));
  EXPECT_EQ(Graph_Lists.lines(1).Color, testing::colour_item(5));
  EXPECT_EQ(Graph_Lists.texts(1).Color, testing::colour_item(3)) << "the node number";

  Empty_Graph_Lists();
  Graph_Marks.size = 0.0f;
  Draw_Graphic_Node_Mark(1);
  EXPECT_EQ(Graph_Lists.circles.UBound() + Graph_Lists.texts.UBound() + Graph_Lists.lines.UBound(), 0);
}

}  // namespace
}  // namespace zorvak
