// The plan and the two sections of the four-node ring: where each node lands
// in the unit square, and the grid lines laid out with them.
#include "graphic/graph_projections.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "graphic/graph_frame.h"
#include "ring_mine.h"

namespace zorvak {
namespace {

struct Place {
  float x, y;
};

void expect_places(const Place (&want)[5], const char* view) {
  const Network& net = the_network();
  for (std::int16_t n = 1; n <= 4; ++n) {
    EXPECT_NEAR(net.Graph_X(n), want[n].x, 0.00001f) << view << " node " << n;
    EXPECT_NEAR(net.Graph_Y(n), want[n].y, 0.00001f) << view << " node " << n;
    EXPECT_EQ(net.Node_Used(n), 1) << view << " node " << n;
  }
}

class GraphProjections : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::set_up_ring_mine();
    Set_Graphic_Frame();
  }
};

TEST_F(GraphProjections, PlanPutsNorthUpAndLiftsANodeByItsElevation) {
  Set_Graphic_2DH();
  const Place want[5] = {{}, {0.13636f, 0.68160f}, {0.86364f, 0.68175f}, {0.86364f, 0.31825f}, {0.13636f, 0.31840f}};
  expect_places(want, "plan");
  // One vertical line a tick E-W, one horizontal a tick S-N, then the north
  // arrow.
  EXPECT_EQ(Grid_Line_Count, 12 + 7);
  EXPECT_EQ(Grid_Line_X0.size(), static_cast<std::size_t>(Grid_Line_Count) + 4);
  const auto arrow = static_cast<std::size_t>(Grid_Line_Count) + 1;
  EXPECT_FLOAT_EQ(Grid_Line_X0[arrow], Grid_Line_X1[arrow]);
  EXPECT_LT(Grid_Line_Y0[arrow], Grid_Line_Y1[arrow]);  // the shaft hangs from the top line
}

TEST_F(GraphProjections, SectionsShareOneScaleOnBothAxes) {
  Set_Graphic_2DEW();
  const Place ew[5] = {{}, {0.13636f, 0.39091f}, {0.86364f, 0.46364f}, {0.86364f, 0.53636f}, {0.13636f, 0.60909f}};
  expect_places(ew, "east-west");
  EXPECT_EQ(Grid_Line_Count, 5 + 12);

  Set_Graphic_2DNS();
  const Place ns[5] = {{}, {0.31818f, 0.39091f}, {0.31818f, 0.46364f}, {0.68182f, 0.53636f}, {0.68182f, 0.60909f}};
  expect_places(ns, "north-south");
  EXPECT_EQ(Grid_Line_Count, 5 + 7);
  // The marker lies two steps from the right end of the lowest line.
  const auto marker = static_cast<std::size_t>(Grid_Line_Count) + 1;
  EXPECT_FLOAT_EQ(Grid_Line_Y0[marker], Grid_Line_Y1[marker]);
  EXPECT_NEAR(Grid_Line_X0[marker] - Grid_Line_X1[marker], 2 * 100 * 0.8f / 1100, 1e-6f);
}

TEST_F(GraphProjections, NodesWithoutAirwaysAreNotInUse) {
  Network& net = the_network();
  net.NNode = 5;
  net.Node_Used(5) = 1;
  Set_Graphic_2DH();
  EXPECT_EQ(net.Node_Used(5), 0);
  net.Node_Used(5) = 1;
  Set_Graphic_2DEW();
  EXPECT_EQ(net.Node_Used(5), 0);
}

}  // namespace
}  // namespace zorvak
