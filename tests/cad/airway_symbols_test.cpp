// The airway painters on the four-node ring, airway 1->2 (L = 0.8, s =
// 0.025): the records each element kind appends, the guards that leave a
// symbol out, the pick data, erasing, and the line width.
#include "cad/airway_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/cad/ring_plan.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

using testing::colour_item;

// One expected line record; `item` is the colour item of its colour.
struct Rec {
  // "M" starts a new stroke at the point and "L" draws to it from the point before, so the order
  // of the records matters as much as their places.
  const char* cmd;
  float x, y;
  int item;
  int width;
};

// Keeps the parts in drawing order, because expect_records compares by position. kSymbolCases is
// built from this and from the tables below during static initialisation, which runs from top to
// bottom, so they must stay above it.
std::vector<Rec> joined(std::initializer_list<std::vector<Rec>> parts) {
  std::vector<Rec> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The ends stop 1.05s short of the node centres at x = 0.1 and 0.9: with s = 0.025 that is 0.1 +
// 0.02625 = 0.12625 and 0.9 - 0.02625 = 0.87375.
const std::vector<Rec> kLine = {{"M", 0.12625f, 0.3f, 2, 1}, {"L", 0.87375f, 0.3f, 2, 1}};
// The apex lies on the middle and both tails about 0.7s back toward node 1, so the chevron points
// the way the air flows, to node 2.
const std::vector<Rec> kArrow = {
    {"M", 0.48253f, 0.29500f, 3, 1}, {"L", 0.5f, 0.3f, 3, 1}, {"L", 0.48253f, 0.30500f, 3, 1}};
// One stroke over the corners of a box 1.2s long and 0.6s high: the uprights have width 1, the
// crossing diagonals width 2.
const std::vector<Rec> kRegulator = {{"M", 0.48493f, 0.30750f, 7, 1},
                                     {"L", 0.48493f, 0.29250f, 7, 1},
                                     {"L", 0.51493f, 0.30750f, 7, 2},
                                     {"L", 0.51493f, 0.29250f, 7, 1},
                                     {"L", 0.48493f, 0.30750f, 7, 2}};
// One stroke gives a box of 1.2s by 0.5s and both its diagonals. Records 4 and 7 run over the same
// right side, which brings the pen to the start of the second diagonal without a new "M".
const std::vector<Rec> kStopping = {{"M", 0.48495f, 0.30625f, 7, 1}, {"L", 0.48495f, 0.29375f, 7, 1},
                                    {"L", 0.51495f, 0.29375f, 7, 2}, {"L", 0.51495f, 0.30625f, 7, 1},
                                    {"L", 0.48495f, 0.30625f, 7, 2}, {"L", 0.51495f, 0.29375f, 7, 1},
                                    {"L", 0.51495f, 0.30625f, 7, 1}, {"L", 0.48495f, 0.29375f, 7, 1}};
// The flow door: the bar 0.9s past the middle, the chevron's apex 0.5s back
// toward node 1, where the air comes from.
const std::vector<Rec> kFlowDoor = {{"M", 0.52223f, 0.31500f, 7, 1},
                                    {"L", 0.52223f, 0.28500f, 7, 1},
                                    {"M", 0.52223f, 0.30750f, 7, 1},
                                    {"L", 0.50973f, 0.30000f, 7, 1},
                                    {"L", 0.52223f, 0.29250f, 7, 1}};
// Two bars, each one s long, stand 0.5s apart: 0.51231 - 0.49981 = 0.0125.
const std::vector<Rec> kDoubleDoor = {{"M", 0.51231f, 0.31250f, 7, 1},
                                      {"L", 0.51231f, 0.28750f, 7, 1},
                                      {"M", 0.49981f, 0.31250f, 7, 1},
                                      {"L", 0.49981f, 0.28750f, 7, 1}};
// The assist fan seen from its suction end: the box, then the arrow toward
// node 2.
const std::vector<Rec> kAssistFan = {{"M", 0.51737f, 0.31000f, 6, 1}, {"L", 0.48237f, 0.31000f, 6, 2},
                                     {"L", 0.48237f, 0.29000f, 6, 2}, {"L", 0.51737f, 0.29000f, 6, 2},
                                     {"L", 0.51737f, 0.31000f, 6, 2}, {"M", 0.49987f, 0.31000f, 2, 1},
                                     {"L", 0.51737f, 0.30000f, 2, 2}, {"L", 0.49987f, 0.29000f, 2, 2},
                                     {"M", 0.51737f, 0.30000f, 2, 1}, {"L", 0.48237f, 0.30000f, 2, 2}};

struct SymbolCase {
  // Also becomes the test's name, so two cases must still differ once their spaces and punctuation
  // have turned into underscores.
  const char* name;
  std::int16_t type;
  // True sets a flow of 0.5 round the ring before drawing; without it no chevron is expected.
  bool results;
  std::int16_t stop;
  float s;
  // In drawing order. Empty means that not even the line is drawn and the pick data stay
  // untouched.
  std::vector<Rec> expected;
};

// The length guards are tried against L = 0.8. With s = 0.5, 2s = 1.0 and nothing is drawn; with s
// = 0.3, 3s = 0.9 and the fan is left out; with s = 0.25, 4s = 1.0 and the open airway loses its
// chevron.
const SymbolCase kSymbolCases[] = {
    {"open without results: line only", 0, false, 0, 0.025f, kLine},
    {"open with results: flow chevron", 0, true, 0, 0.025f, joined({kLine, kArrow})},
    {"door with results: bar and chevron", 1, true, 0, 0.025f, joined({kLine, kFlowDoor})},
    {"double door without results: two plain bars", 4, false, 0, 0.025f, joined({kLine, kDoubleDoor})},
    {"assist fan from its suction end", 2, false, 0, 0.025f, joined({kLine, kAssistFan})},
    {"regulator with results: bow tie and chevron", 3, true, 0, 0.025f, joined({kLine, kRegulator, kArrow})},
    {"regulator without results: no chevron", 3, false, 0, 0.025f, joined({kLine, kRegulator})},
    {"stopping", 5, false, 0, 0.025f, joined({kLine, kStopping})},
    {"closed airway: line only", 6, true, 0, 0.025f, kLine},
    {"shorter than 2s: nothing", 3, true, 0, 0.5f, {}},
    {"assist fan shorter than 3s: line only",
     2,
     false,
     0,
     0.3f,
     {{"M", 0.415f, 0.3f, 2, 1}, {"L", 0.585f, 0.3f, 2, 1}}},
    {"open shorter than 4s: line only", 0, true, 0, 0.25f, {{"M", 0.3625f, 0.3f, 2, 1}, {"L", 0.6375f, 0.3f, 2, 1}}},
    {"switched off: line and thin overlay, no symbol", 3, true, 1, 0.025f,
     joined({kLine, {{"M", 0.12625f, 0.3f, 6, 1}, {"L", 0.87375f, 0.3f, 6, 1}}})},
    {"marks off: centre to centre, symbols of no extent",
     3,
     true,
     0,
     0.0f,
     {{"M", 0.1f, 0.3f, 2, 1},
      {"L", 0.9f, 0.3f, 2, 1},
      {"M", 0.5f, 0.3f, 7, 1},
      {"L", 0.5f, 0.3f, 7, 1},
      {"L", 0.5f, 0.3f, 7, 2},
      {"L", 0.5f, 0.3f, 7, 1},
      {"L", 0.5f, 0.3f, 7, 2},
      {"M", 0.5f, 0.3f, 3, 1},
      {"L", 0.5f, 0.3f, 3, 1},
      {"L", 0.5f, 0.3f, 3, 1}}},
};

// GoogleTest finds this overload through the argument's type and shows the case's name in a
// failure instead of its bytes.
void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.name; }

class AirwaySymbols : public ::testing::TestWithParam<SymbolCase> {
 protected:
  AirwaySymbols() { testing::set_up_ring_plan(); }
  // The painters append to global lists, so records left behind would be counted by the next test.
  ~AirwaySymbols() override { Empty_CAD_Lists(); }

  testing::TestServices services;
};

// A failed ASSERT leaves this helper only: a wrong count stops the loop from indexing past the
// end, while the calling test still checks the pick data.
void expect_records(const std::vector<Rec>& expected) {
  ASSERT_EQ(CAD_Lists.lines.UBound(), static_cast<std::int16_t>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The display list counts from 1, the vector from 0.
    const DrawLine& got = CAD_Lists.lines(static_cast<std::int16_t>(i + 1));
    SCOPED_TRACE("record " + std::to_string(i + 1));
    EXPECT_EQ(got.Cmd, expected[i].cmd);
    // The expected places are rounded to five decimals and so can be off by 0.000005, which the
    // tolerance has to cover.
    EXPECT_NEAR(got.X, expected[i].x, 1e-5);
    EXPECT_NEAR(got.Y, expected[i].y, 1e-5);
    EXPECT_EQ(got.Color, colour_item(expected[i].item));
    EXPECT_EQ(got.Width, expected[i].width);
  }
}

TEST_P(AirwaySymbols, AppendsTheKindsRecordsAndPickData) {
  const SymbolCase& c = GetParam();
  Network& net = the_network();
  if (c.results) testing::set_ring_flows(0.5f);
  net.Airway_Type(1, 1) = c.type;
  net.Airway_Stop(1, 1) = c.stop;
  CAD_Marks.size = c.s;
  // No drawn case expects -1, so finding it afterwards shows that the painter left the entry
  // alone.
  CAD_Airway_Mark1(1, 1) = CAD_Airway_Mark2(1, 1) = CAD_Airway_Mark3(1, 1) = -1.0f;

  Draw_CAD_Airway(1, 2, 1, "draw");

  expect_records(c.expected);
  // The pick data follow the line: kept as they were when nothing is drawn.
  const bool drawn = !c.expected.empty();
  // These measures run from centre to centre, not along the visible line: with s = 0.3 the line is
  // only 0.17 long, yet 0.8 is expected.
  EXPECT_FLOAT_EQ(CAD_Airway_Mark1(1, 1), drawn ? 0.8f : -1.0f);
  EXPECT_FLOAT_EQ(CAD_Airway_Mark2(1, 1), drawn ? 0.0f : -1.0f);
  EXPECT_FLOAT_EQ(CAD_Airway_Mark3(1, 1), drawn ? 0.8f : -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AirwaySymbols, ::testing::ValuesIn(kSymbolCases),
                         [](const ::testing::TestParamInfo<SymbolCase>& info) {
                           std::string name;
                           // GoogleTest takes only letters, digits and underscores here:
                           // "stopping" stays, "4s: line" becomes "4s__line". The cast matters
                           // because isalnum is undefined for a negative char.
                           for (const char* p = info.param.name; *p != '\0'; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

class AirwayPainters : public ::testing::Test {
 protected:
  AirwayPainters() { testing::set_up_ring_plan(); }
  ~AirwayPainters() override { Empty_CAD_Lists(); }

  testing::TestServices services;
};

TEST_F(AirwayPainters, EraseDrawsEveryRecordInTheBackgroundColour) {
  testing::set_ring_flows(0.5f);
  the_network().Airway_Type(1, 1) = 3;
  Draw_CAD_Airway(1, 2, 1, "erase");
  ASSERT_EQ(CAD_Lists.lines.UBound(), 10);
  for (std::int16_t i = 1; i <= CAD_Lists.lines.UBound(); ++i) EXPECT_EQ(CAD_Lists.lines(i).Color, colour_item(10));
}

TEST_F(AirwayPainters, AssistFanGivesTheSamePictureFromEitherEnd) {
  Network& net = the_network();
  net.Airway_Type(1, 1) = 2;   // node 1 the suction end
  net.Airway_Type(2, 2) = -2;  // node 2 the discharge end of the same airway
  // Called directly, without the airway's line, so records 1 to 5 are the box, 6 to 8 the arrow's
  // head and 9 to 10 its shaft.
  Draw_CAD_AFan(1, 2, 1, 1, colour_item(2), colour_item(6));
  // This must be a copy: the global list is emptied and filled again before the two are compared.
  const DisplayList<DrawLine> from_suction = CAD_Lists.lines;
  Empty_CAD_Lists();
  Draw_CAD_AFan(2, 1, 2, 1, colour_item(2), colour_item(6));
  // The arrow's head (record 9 starts its shaft) lies on the side of node 2,
  // the discharge end, both times; the boxes agree to a fraction of s.
  ASSERT_EQ(CAD_Lists.lines.UBound(), from_suction.UBound());
  const DisplayList<DrawLine>& from_discharge = CAD_Lists.lines;
  for (const DisplayList<DrawLine>* list : {&from_suction, &from_discharge}) {
    EXPECT_GT((*list)(9).X, 0.5f);
    EXPECT_LT((*list)(10).X, 0.5f);
  }
  EXPECT_NEAR(CAD_Lists.lines(9).X, from_suction(9).X, 1e-3);
  EXPECT_NEAR(CAD_Lists.lines(10).X, from_suction(10).X, 1e-3);
}

TEST_F(AirwayPainters, PlainDoorsNeedSixTwipsOfBarOnTheScreen) {
  the_network().Airway_Type(1, 1) = 1;
  the_cad_view().picDraw.width = 599;  // 0.4s of the square is 5.99 twips
  Draw_CAD_Airway(1, 2, 1, "draw");
  // Just the line, as 0.4 x 0.025 x 599 = 5.99 falls short of six.
  EXPECT_EQ(CAD_Lists.lines.UBound(), 2);
  Empty_CAD_Lists();
  the_cad_view().picDraw.width = 600;
  Draw_CAD_Airway(1, 2, 1, "draw");
  // Exactly 6.00 twips is enough: the line's two records and the two of one bar.
  EXPECT_EQ(CAD_Lists.lines.UBound(), 4);
}

TEST(CadLineWidth, RoundsHalfToEvenAndStaysWithinOneToAHundredPixels) {
  struct Case {
    double term;
    std::int16_t width;
  };
  // 0.5 rounds to 0 and is raised to 1, while 2.5 goes down to 2 and 3.5 up to 4. 1e12 must be
  // limited before it is narrowed to 16 bits, and NaN, which compares false with both bounds,
  // still has to give 1.
  const Case cases[] = {{0.2, 1},
                        {0.5, 1},
                        {1.5, 2},
                        {2.5, 2},
                        {3.5, 4},
                        {99.5, 100},
                        {100.4, 100},
                        {250.0, 100},
                        {1e12, 100},
                        {-3.0, 1},
                        {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const Case& c : cases) EXPECT_EQ(CAD_Line_Width(c.term), c.width) << c.term;
}

TEST_F(AirwayPainters, AnAirwayTooBroadForASixteenBitWidthIsStillDrawn) {
  the_network().Airway_Area(1, 1) = 1e6f;  // 10 / 44 of it is far past 32767
  Draw_CAD_Airway(1, 2, 1, "draw");
  // 1e6 x 10 / 44 is about 227273, which the limit brings down to 100; the airway is open and has
  // no flow, so the line stands alone.
  ASSERT_EQ(CAD_Lists.lines.UBound(), 2);
  EXPECT_EQ(CAD_Lists.lines(2).Width, 100);
}

}  // namespace
}  // namespace zorvak
