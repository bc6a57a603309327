// The pick of the graphic "view" mode on the four-node ring in plan, with the
// marks on: node marks first (strictly inside, the lowest number winning),
// then the airway nearest the click within the tolerance.
#include "graphic/graph_pick.h"

#include <gtest/gtest.h>

#include <string>

#include "graphic/draw_graphic.h"
#include "graphic/graph_symbol_size.h"
#include "ring_mine.h"
#include "shell/app_state.h"

namespace zorvak::testing {
namespace {

struct PickCase {
  const char* what;
  std::int16_t from, to;  // the click lies at the fraction along from -> to ...
  float along;
  float off_x, off_y;  // ... moved by these many mark sizes
  GraphPick expected;
};

class GraphPickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(GraphPickTest, PicksTheMarkOrTheNearestAirway) {
  const PickCase& c = GetParam();
  set_up_ring_mine();
  project_view(2);
  Draw_Graphic();
  const Network& net = the_network();
  const float M = Graph_Marks.size;
  ASSERT_GT(M, 0.0f);
  const float X = net.Graph_X(c.from) + c.along * (net.Graph_X(c.to) - net.Graph_X(c.from)) + c.off_x * M;
  const float Y = net.Graph_Y(c.from) + c.along * (net.Graph_Y(c.to) - net.Graph_Y(c.from)) + c.off_y * M;
  const GraphPick pick = Pick_Graph_Item(net, X, Y, M);
  EXPECT_EQ(pick.node, c.expected.node);
  EXPECT_EQ(pick.slot, c.expected.slot);
}

INSTANTIATE_TEST_SUITE_P(Ring, GraphPickTest,
                         ::testing::Values(PickCase{"OnANodeMark", 2, 3, 0.0f, 0.5f, 0.5f, {2, 0}},
                                           // On the border of node 1's mark, along its airway to node 2: the airway.
                                           PickCase{"OnAMarkBorder", 1, 2, 0.0f, 1.0f, 0.0f, {1, 1}},
                                           PickCase{"MidwayAlongAnAirway", 2, 3, 0.5f, 0.0f, 0.0f, {2, 1}},
                                           PickCase{"BesideAnAirwayWithinTheTolerance", 3, 4, 0.5f, 0.0f, 1.5f, {3, 1}},
                                           PickCase{"BesideAnAirwayBeyondTheTolerance", 3, 4, 0.5f, 0.0f, 2.5f, {0, 0}},
                                           PickCase{"PastTheFarEnd", 1, 2, 1.0f, 3.0f, 0.0f, {0, 0}}),
                         [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.what); });

TEST(GraphPick, OverlappingMarksPickTheLowerNode) {
  set_up_ring_mine({{0, 0, 0}, {1, 0, 0}, {1000, 500, 0}, {0, 500, 0}});
  project_view(2);
  const Network& net = the_network();
  const float X = (net.Graph_X(1) + net.Graph_X(2)) / 2.0f;
  const float Y = (net.Graph_Y(1) + net.Graph_Y(2)) / 2.0f;
  EXPECT_EQ(Pick_Graph_Item(net, X, Y, Graph_Marks.size).node, 1);
}

TEST(GraphPick, WithoutMarksNothingIsHit) {
  set_up_ring_mine();
  project_view(2);
  Draw_Graphic();
  const Network& net = the_network();
  EXPECT_FALSE(Pick_Graph_Item(net, net.Graph_X(2), net.Graph_Y(2), 0.0f).found());
}

}  // namespace
}  // namespace zorvak::testing
