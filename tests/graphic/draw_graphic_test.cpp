// The rebuild of the graphic lists on the four-node ring: the grid, the
// band of elevations drawn, and frames that once broke the drawing.
#include "graphic/draw_graphic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphic/graph_frame.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_projections.h"
#include "graphic/graph_symbol_size.h"
#include "ring_mine.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

void project_plan() { testing::project_view(2); }

// The node circles appended: one per node drawn.
std::int16_t circles() { return Graph_Lists.circles.UBound(); }

TEST(DrawGraphic, NodesOnABandLimitAreDrawnAsIn3D) {
  testing::TestServices services;
  testing::set_up_ring_mine();
  project_plan();
  // Node 1 lies at 0 m, node 4 at -300 m: both on the limits.
  Level_Low = -300;
  Level_High = 0;
  Draw_Graphic();
  EXPECT_EQ(circles(), 4);
  EXPECT_TRUE(In_Level_Band(-300));
  EXPECT_TRUE(In_Level_Band(0));
  EXPECT_FALSE(In_Level_Band(1));
}

TEST(DrawGraphic, OnlyTheNodeAnAirwayIsListedUnderHasToBeInside) {
  testing::TestServices services;
  testing::set_up_ring_mine();
  project_plan();
  const std::int16_t grid_records = static_cast<std::int16_t>(2 * (Grid_Line_Count + 3));
  // Only node 1 (0 m) inside: its mark and its two airways 1-2 and 1-4.
  Level_Low = -50;
  Level_High = 50;
  Draw_Graphic();
  EXPECT_EQ(circles(), 1);
  EXPECT_EQ(Graph_Lists.lines.UBound(), grid_records + 2 * 2);
}

TEST(DrawGraphic, MarkAttachOffDrawsNoMarksAndBareLines) {
  testing::TestServices services;
  testing::set_up_ring_mine();
  project_plan();
  Graph_Marks.on = 0;
  Draw_Graphic();
  EXPECT_EQ(circles(), 0);
  EXPECT_EQ(Graph_Lists.texts.UBound(), 0) << "no grid numbers, no node numbers";
  EXPECT_EQ(Graph_Lists.lines.UBound(), 2 * (Grid_Line_Count + 3) + 4 * 2);
}

// A one-node frame and a steep network in each view: every grid line is
// drawn and nothing fails.
TEST(DrawGraphic, DegenerateAndSteepNetworksAreDrawnWhole) {
  testing::TestServices services;
  const std::vector<std::vector<testing::NodePlace>> networks = {{{100, 200, -50}}, {{0, 0, 0}, {10, 10, -600}}};
  for (const auto& places : networks) {
    for (std::int16_t dim = 2; dim <= 4; ++dim) {
      testing::set_up_ring_mine(places);
      testing::project_view(dim);
      Draw_Graphic();
      EXPECT_GE(Graph_Lists.lines.UBound(), 2 * (Grid_Line_Count + 3)) << places.size() << " nodes, view " << dim;
      EXPECT_EQ(circles(), places.size() > 1 ? 2 : 0) << places.size() << " nodes, view " << dim;
    }
  }
}

}  // namespace
}  // namespace zorvak
