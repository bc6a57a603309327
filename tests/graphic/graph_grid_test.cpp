// The grid of the 2D views as display-list records: every line of the view
// last projected, its number, and the marker.
#include "graphic/graph_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "graphic/graph_frame.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_projections.h"
#include "ring_mine.h"

namespace zorvak {
namespace {

using testing::graph_colour_item;

std::string text_of(std::int16_t i) {
  const DrawText& t = Graph_Lists.texts(i);
  return t.Text.substr(0, static_cast<std::size_t>(t.Length));
}

TEST(GraphGrid, PlanLinesAreNumberedWithTheCoordinateTheyMark) {
  testing::set_up_ring_mine();
  Set_Graphic_Frame();
  Set_Graphic_2DH();
  Graph_Dim = 2;
  Draw_Graphic_Grid();
  const std::int16_t lines = Grid_Line_Count;
  ASSERT_EQ(Graph_Lists.lines.UBound(), 2 * (lines + 3));
  ASSERT_EQ(Graph_Lists.texts.UBound(), lines);
  EXPECT_EQ(Graph_Lists.lines(1).Color, graph_colour_item(9));
  EXPECT_EQ(Graph_Lists.lines(2 * lines + 1).Color, graph_colour_item(3));  // the north arrow
  // E-W lines from 500 - 550 to 500 + 550, then S-N lines from 250 - 300.
  EXPECT_EQ(text_of(1), "-50");
  EXPECT_EQ(text_of(12), "1050");
  EXPECT_EQ(text_of(13), "-50");
  EXPECT_EQ(text_of(19), "550");
  // A vertical line drawn upward is numbered running down the screen, a
  // horizontal one level.
  EXPECT_GT(Graph_Lists.texts(1).Angle, -static_cast<float>(M_PI) / 2.0f);
  EXPECT_NEAR(Graph_Lists.texts(1).Angle, -static_cast<float>(M_PI) / 2.0f, 0.00001f);
  EXPECT_FLOAT_EQ(Graph_Lists.texts(13).Angle, 0.0f);
  EXPECT_FLOAT_EQ(Graph_Lists.texts(13).CharHeight, Graph_Marks.size);
}

TEST(GraphGrid, SectionLinesAreNumberedElevationFirst) {
  testing::set_up_ring_mine();
  Set_Graphic_Frame();
  Set_Graphic_2DEW();
  Graph_Dim = 3;
  Draw_Graphic_Grid();
  // -150 - 200 to -150 + 200, then the E-W lines.
  EXPECT_EQ(text_of(1), "-350");
  EXPECT_EQ(text_of(5), "50");
  EXPECT_EQ(text_of(6), "-50");
}

TEST(GraphGrid, WithoutSymbolsTheLinesHaveNoNumbers) {
  testing::set_up_ring_mine();
  Set_Graphic_Frame();
  Set_Graphic_2DH();
  Graph_Dim = 2;
  Graph_Marks.size = 0.0f;
  Draw_Graphic_Grid();
  EXPECT_EQ(Graph_Lists.lines.UBound(), 2 * (Grid_Line_Count + 3));
  EXPECT_EQ(Graph_Lists.texts.UBound(), 0);
}

// A coordinate of a national grid passes the 16-bit range and still gets its
// number.
TEST(GraphGrid, CoordinatesBeyond32767AreNumbered) {
  testing::set_up_ring_mine({{450000, 5200000, 0}, {451000, 5200500, -300}});
  Set_Graphic_Frame();
  Set_Graphic_2DH();
  Graph_Dim = 2;
  Draw_Graphic_Grid();
  EXPECT_EQ(text_of(1), "449950");
}

// A one-node frame and a steep network, in all three views: every grid line
// and the marker are appended.
TEST(GraphGrid, DegenerateAndSteepNetworksDrawEveryGridLine) {
  const std::vector<std::vector<testing::NodePlace>> networks = {{{100, 200, -50}}, {{0, 0, 0}, {10, 10, -600}}};
  for (const auto& places : networks) {
    for (std::int16_t dim = 2; dim <= 4; ++dim) {
      testing::set_up_ring_mine(places);
      testing::project_view(dim);
      Draw_Graphic_Grid();
      const int horizontal = dim == 4 ? Tick_NS_Hi : Tick_EW_Hi;
      const int expected = dim == 2 ? Tick_EW_Hi + Tick_NS_Hi + 2 : Tick_Elev_Hi + 1 + horizontal + 1;
      EXPECT_EQ(Grid_Line_Count, expected) << "view " << dim;
      EXPECT_EQ(Graph_Lists.lines.UBound(), 2 * (expected + 3)) << "view " << dim;
      EXPECT_EQ(Graph_Lists.texts.UBound(), expected) << "view " << dim;
      for (std::int16_t i = 1; i <= Graph_Lists.lines.UBound(); ++i) {
        EXPECT_TRUE(std::isfinite(Graph_Lists.lines(i).X) && std::isfinite(Graph_Lists.lines(i).Y)) << "view " << dim;
      }
    }
  }
}

}  // namespace
}  // namespace zorvak
