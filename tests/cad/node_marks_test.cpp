// The node painters, the grid and the symbol size on the four-node ring.
#include "cad/node_marks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/cad/ring_plan.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

using testing::colour_item;

class NodeMarks : public ::testing::Test {
 protected:
  NodeMarks() { testing::set_up_ring_plan(); }
  // The drawing lists are global and outlive the test, so they are emptied here. Otherwise the
  // next test would count these records too.
  ~NodeMarks() override { Empty_CAD_Lists(); }

  testing::TestServices services;
};

TEST(CadMarkBase, FollowsTheNodeCountUpToItsCap) {
  struct Case {
    std::int16_t nodes;
    float base;
  };
  // Small networks stay at the cap of 0.025. Beyond it the size falls roughly with the square root
  // of the count: from 100 to 550 nodes it shrinks 2.35 times, and the root of 5.5 is 2.345.
  for (const Case& c : {Case{4, 0.025f}, Case{10, 0.025f}, Case{100, 0.0119207f}, Case{550, 0.0050668f}}) {
    the_network().NNode = c.nodes;
    float base = 0.0f;
    Get_CAD_Mark_Base(base);
    EXPECT_NEAR(base, c.base, 1e-7) << c.nodes << " nodes";
  }
}

TEST_F(NodeMarks, AnOrdinaryNodeGetsACircleOfRadiusSAndItsNumberAbove) {
  Draw_CAD_Node(4, "draw");
  ASSERT_EQ(CAD_Lists.circles.UBound(), 1);
  const DrawCircle& circle = CAD_Lists.circles(1);
  EXPECT_EQ(circle.Cmd, "C");
  EXPECT_FLOAT_EQ(circle.X, 0.1f);
  EXPECT_FLOAT_EQ(circle.Y, 0.7f);
  EXPECT_FLOAT_EQ(circle.Radius, 0.025f);
  EXPECT_EQ(circle.Color, colour_item(1));
  ASSERT_EQ(CAD_Lists.texts.UBound(), 1);
  const DrawText& number = CAD_Lists.texts(1);
  // The text is padded with blanks to six characters, so Length tells how many of them belong to
  // the number.
  EXPECT_EQ(number.Text, "4     ");
  EXPECT_EQ(number.Length, 1);
  EXPECT_EQ(number.Color, colour_item(3));
  // One character: 1.75 character widths of 0.4s to the left, 0.15 of the
  // height above.
  EXPECT_NEAR(number.X, 0.1f - 1.75f * 0.01f / 2.0f, 1e-6);
  // With s = 0.025 a character is 0.4 * 0.025 = 0.01 wide and 0.025 high, which puts the number at
  // x = 0.1 - 0.00875 = 0.09125 and y = 0.7 - 0.00375 = 0.69625.
  EXPECT_NEAR(number.Y, 0.7f - 0.15f * 0.025f, 1e-6);
  EXPECT_NEAR(number.CharWidth, 0.01f, 1e-7);
  EXPECT_NEAR(number.CharHeight, 0.025f, 1e-7);
}

TEST_F(NodeMarks, EachKindDrawsItsMarkAndMarksOffDrawNoNumber) {
  struct Case {
    const char* name;
    std::int16_t kind;
    float resist;  // of the node's first airway
    float s;
    std::int16_t lines, circles, texts;
    int item;  // colour item of the mark
  };
  // The two intake rows enclose the limit: a resistance of 1999.9 leaves the box plain, while 2000
  // itself already crosses it. The cross is two lines of two records each, hence 10 instead of 6.
  const Case cases[] = {
      {"ordinary", 0, 1.0f, 0.025f, 0, 1, 1, 1},
      {"intake", 1, 1999.9f, 0.025f, 6, 0, 1, 4},
      {"intake with a crossed box", 1, 2000.0f, 0.025f, 10, 0, 1, 4},
      {"surface fan", 2, 1.0f, 0.025f, 4, 1, 1, 5},
      {"main fan suction node", 3, 1.0f, 0.025f, 4, 1, 1, 3},
      {"unknown kind: number only", 7, 1.0f, 0.025f, 0, 0, 1, 3},
      {"marks off: no number", 0, 1.0f, 0.0f, 0, 1, 0, 1},
  };
  Network& net = the_network();
  net.NMain_Fan = 1;
  // The main fan kind takes its direction from the fan entry whose suction node is the node drawn,
  // so node 1 needs one before its case runs.
  net.MFan_Suction(1) = 1;
  net.MFan_Discharge(1) = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drawing only appends, so the lists are emptied for the counts to belong to this case alone.
    Empty_CAD_Lists();
    net.Node_Kind(1) = c.kind;
    net.Airway_Resist(1, 1) = c.resist;
    CAD_Marks.size = c.s;
    Draw_CAD_Node(1, "draw");
    EXPECT_EQ(CAD_Lists.lines.UBound(), c.lines);
    EXPECT_EQ(CAD_Lists.circles.UBound(), c.circles);
    EXPECT_EQ(CAD_Lists.texts.UBound(), c.texts);
    if (c.lines > 0) {
      EXPECT_EQ(CAD_Lists.lines(2).Color, colour_item(c.item));
    }
    if (c.circles > 0) {
      EXPECT_EQ(CAD_Lists.circles(1).Color, colour_item(c.item));
    }
  }
}

TEST_F(NodeMarks, TheIntakeBarStandsAcrossItsAirwayWithTheBoxTowardTheNetwork) {
  Network& net = the_network();
  net.Node_Kind(1) = 1;  // its first airway runs to node 2, to the right
  Draw_CAD_Node(1, "draw");
  ASSERT_EQ(CAD_Lists.lines.UBound(), 6);
  // The bar 0.5s left of the node, the box reaching s to its right.
  EXPECT_NEAR(CAD_Lists.lines(1).X, 0.1f - 0.0125f, 1e-6);
  // The bar reaches 1.5s = 0.0375 above and below the node, from y = 0.2625 to 0.3375 at x =
  // 0.0875.
  EXPECT_NEAR(CAD_Lists.lines(1).Y, 0.3f - 0.0375f, 1e-6);
  EXPECT_NEAR(CAD_Lists.lines(3).X, 0.1f + 0.025f, 1e-6);
  EXPECT_NEAR(CAD_Lists.lines(6).Y, 0.3f + 0.0375f, 1e-6);
}

TEST_F(NodeMarks, TheMainFanFunnelOpensTowardItsDischargeNode) {
  Network& net = the_network();
  net.NMain_Fan = 1;
  net.MFan_Suction(1) = 2;
  net.MFan_Discharge(1) = 3;  // straight below node 2
  net.Node_Kind(2) = 3;
  Draw_CAD_Node(2, "draw");
  ASSERT_EQ(CAD_Lists.lines.UBound(), 4);
  // The funnel's sides are 3s = 0.075 long and open 22.5 degrees to either side of the direction
  // to node 3. That direction is straight down, so the sine goes to x and the cosine to y: the
  // ends are near (0.9287, 0.3693) and (0.8713, 0.3693).
  const float ray = 3.0f * 0.025f, spread = 3.1415927f / 8.0f;
  EXPECT_NEAR(CAD_Lists.lines(2).X, 0.9f + ray * std::sin(spread), 1e-5);
  EXPECT_NEAR(CAD_Lists.lines(2).Y, 0.3f + ray * std::cos(spread), 1e-5);
  EXPECT_NEAR(CAD_Lists.lines(3).X, 0.9f - ray * std::sin(spread), 1e-5);
}

TEST_F(NodeMarks, EraseUsesTheBackgroundColourForMarkAndNumber) {
  // Erasing removes no records. It appends the same mark and number again in colour item 10, so
  // the lists grow here too.
  Draw_CAD_Node(1, "erase");
  EXPECT_EQ(CAD_Lists.circles(1).Color, colour_item(10));
  EXPECT_EQ(CAD_Lists.texts(1).Color, colour_item(10));
}

TEST_F(NodeMarks, TheGridIsElevenLinesEachWayInTheGridColour) {
  Draw_CAD_Grid();
  // Eleven lines in two directions with two records each make 44. Both halves end at the same
  // corner, (0.96, 0.95).
  ASSERT_EQ(CAD_Lists.lines.UBound(), 44);
  EXPECT_FLOAT_EQ(CAD_Lists.lines(1).X, 0.04f);
  EXPECT_FLOAT_EQ(CAD_Lists.lines(1).Y, 0.05f);
  EXPECT_FLOAT_EQ(CAD_Lists.lines(22).X, 0.96f);
  EXPECT_FLOAT_EQ(CAD_Lists.lines(22).Y, 0.95f);
  EXPECT_FLOAT_EQ(CAD_Lists.lines(44).X, 0.96f);
  EXPECT_FLOAT_EQ(CAD_Lists.lines(44).Y, 0.95f);
  for (std::int16_t i = 1; i <= 44; ++i) EXPECT_EQ(CAD_Lists.lines(i).Color, colour_item(9));
}

}  // namespace
}  // namespace zorvak
