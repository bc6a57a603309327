// The node information labels of the graphic views: which airways carry a
// node's label, at which angle, where and with which text.
#include "graphic/graph_node_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "graphic/graph_frame.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_projections.h"
#include "ring_mine.h"

namespace zorvak {
namespace {

constexpr float kHalfPi = 1.5707964f;

struct LabelCase {
  const char* name;
  float bx, by;            // node 2, with node 1 at (0.5, 0.5)
  std::int16_t junctions;  // of node 1
  std::int16_t type;       // Airway_Type of the junction
  bool labelled;
  float angle;
};

TEST(GraphNodeLabels, WhichAirwaysCarryTheLabelAndAtWhichAngle) {
  const LabelCase cases[] = {
      {"up and right, to the nearest 1/16 radian", 0.8f, 0.3f, 2, 0, true, 9.0f / 16.0f},
      {"up and left", 0.2f, 0.3f, 2, 0, true, -9.0f / 16.0f},
      {"level to the right", 0.8f, 0.5f, 2, 0, true, 0.0f},
      {"level to the left: not on a node with two airways", 0.2f, 0.5f, 2, 0, false, 0.0f},
      {"down: not on a node with two airways", 0.8f, 0.7f, 2, 0, false, 0.0f},
      {"down along the only airway of a dead end", 0.8f, 0.7f, 1, 0, true, -9.0f / 16.0f},
      {"straight up: a quarter turn", 0.503f, 0.2f, 2, 0, true, kHalfPi},
      {"straight down on a dead end", 0.497f, 0.8f, 1, 0, true, -kHalfPi},
      {"an assist fan", 0.8f, 0.3f, 2, -2, true, 9.0f / 16.0f},
      {"a regulator", 0.8f, 0.3f, 2, 3, true, 9.0f / 16.0f},
      {"a door: none", 0.8f, 0.3f, 2, 1, false, 0.0f},
      {"a stopping: none", 0.8f, 0.3f, 2, 5, false, 0.0f},
  };
  for (const LabelCase& c : cases) {
    testing::set_up_ring_mine({{0, 0, -120}, {10, 0, 0}});
    Network& net = the_network();
    net.Graph_Node_Info = 1;
    net.Node_Used(1) = net.Node_Used(2) = 1;
    net.Graph_X(1) = 0.5f;
    net.Graph_Y(1) = 0.5f;
    net.Graph_X(2) = c.bx;
    net.Graph_Y(2) = c.by;
    net.Node_NJunc(1) = c.junctions;
    net.Airway_Type(1, 1) = c.type;
    Make_Graph_Node_Label(1, 2, 1);
    ASSERT_EQ(Graph_Lists.labels.UBound(), c.labelled ? 1 : 0) << c.name;
    if (c.labelled) {
      EXPECT_NEAR(Graph_Lists.labels(1).Angle, c.angle, 1e-6f) << c.name;
    }
  }
}

// A quarter of the way along the airway, set off beside it by the base
// size, which Mark Attach does not change.
TEST(GraphNodeLabels, LabelSitsAtTheQuarterPointInTheBaseSize) {
  testing::set_up_ring_mine({{0, 0, -120}, {10, 0, 0}});
  Network& net = the_network();
  net.Graph_Node_Info = 1;
  net.Graph_X(1) = 0.2f;
  net.Graph_Y(1) = 0.6f;
  net.Graph_X(2) = 0.6f;
  net.Graph_Y(2) = 0.6f;
  Graph_Marks.base = 0.01f;
  Graph_Marks.size = 0.0f;
  Make_Graph_Node_Label(1, 2, 1);
  ASSERT_EQ(Graph_Lists.labels.UBound(), 1);
  const DrawLabel& l = Graph_Lists.labels(1);
  EXPECT_NEAR(l.X, 0.3f, 1e-6f);
  EXPECT_NEAR(l.Y, 0.6f - 1.25f * 0.01f, 1e-6f);
  EXPECT_FLOAT_EQ(l.CharWidth, 0.005f);
  EXPECT_FLOAT_EQ(l.CharHeight, 0.01f);
  EXPECT_EQ(l.Text.substr(0, static_cast<std::size_t>(l.Length)), "-120");
}

TEST(GraphNodeLabels, TextByLabelKind) {
  struct Case {
    std::int16_t kind;
    const char* text;
  };
  for (const Case c : {Case{1, "-120"}, Case{2, "250"}, Case{3, "1000"}, Case{0, ""}}) {
    testing::set_up_ring_mine({{1000, 250, -120}, {1010, 250, 0}});
    Network& net = the_network();
    net.Graph_Node_Info = c.kind;
    net.Graph_X(1) = 0.2f;
    net.Graph_X(2) = 0.6f;
    Make_Graph_Node_Label(1, 2, 1);
    ASSERT_EQ(Graph_Lists.labels.UBound(), 1);
    const DrawLabel& l = Graph_Lists.labels(1);
    EXPECT_EQ(l.Text.substr(0, static_cast<std::size_t>(l.Length)), c.text) << c.kind;
  }
}

// On the ring's plan every node has two airways: each is labelled along
// the airways that lead up the picture or level to the right.
TEST(GraphNodeLabels, AllLabelsOfThePlanAreMadeAfresh) {
  testing::set_up_ring_mine();
  Set_Graphic_Frame();
  Set_Graphic_2DH();
  the_network().Graph_Node_Info = 1;
  Add_Graphic_Label(0.0f, 0.0f, 1, 0.0f, 0.01f, 0.01f, "x");
  Draw_Graphic_Node_Info();
  // The plan lifts the deeper nodes a little: 1 -> 4, 2 -> 3, 2 -> 1 and
  // 4 -> 3 lead up; 1 -> 2, 3 -> 4, 3 -> 2 and 4 -> 1 down. The stale label
  // is gone.
  ASSERT_EQ(Graph_Lists.labels.UBound(), 4);
  EXPECT_EQ(Graph_Lists.labels(1).Text.substr(0, 1), "0");
}

}  // namespace
}  // namespace zorvak
