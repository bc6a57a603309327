// The frame of the graphic drawings and the camera defaults it proposes, on
// the four-node ring and on networks chosen for one rule each.
#include "graphic/graph_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ring_mine.h"

namespace zorvak {
namespace {

using testing::set_up_ring_mine;

TEST(GraphFrame, RingGetsItsStepCentresLimitsFarLengthTicksAndBand) {
  set_up_ring_mine();
  Set_Graphic_Frame();
  const Network& net = the_network();
  EXPECT_EQ(Grid_Step, 100);
  EXPECT_FLOAT_EQ(net.Graph_Mid_1, 500.0f);
  EXPECT_FLOAT_EQ(net.Graph_Mid_2, 250.0f);
  EXPECT_FLOAT_EQ(net.Graph_Mid_3, -150.0f);
  EXPECT_EQ(net.Elev_Max, 100);
  EXPECT_EQ(net.Elev_Min, -300);
  EXPECT_EQ(Frame_EW_Min, 0);
  EXPECT_EQ(Frame_EW_Max, 1100);
  EXPECT_EQ(Frame_SN_Min, 0);
  EXPECT_EQ(Frame_SN_Max, 600);
  EXPECT_NEAR(net.Far_Length, 3055.6, 0.05);
  EXPECT_EQ(Tick_EW_Hi, 11);
  EXPECT_EQ(Tick_NS_Hi, 6);
  EXPECT_EQ(Tick_Elev_Hi, 4);
  // Centred on half the tick run, the elevation on half the range.
  EXPECT_EQ(Tick_EW.front(), -550);
  EXPECT_EQ(Tick_EW.back(), 550);
  EXPECT_EQ(Tick_NS.front(), -300);
  EXPECT_EQ(Tick_Elev.front(), -200);
  EXPECT_EQ(Tick_Elev.back(), 200);
  EXPECT_EQ(Level_Low, -310);
  EXPECT_EQ(Level_High, 110);
}

// Two nodes S m apart E-W: the sum of the extents is S.
TEST(GraphFrame, GridStepIsThePowerOfTenOfTheSummedExtents) {
  struct Case {
    std::int32_t S, step;
  };
  for (const Case c : {Case{2000, 100}, Case{6000, 100}, Case{7000, 1000}}) {
    set_up_ring_mine({{0, 0, 0}, {c.S, 0, 0}});
    Set_Graphic_Frame();
    EXPECT_EQ(Grid_Step, c.step) << "S = " << c.S;
  }
}

TEST(GraphFrame, UpperLimitOnAStepMovesUpOneStepLowerLimitStays) {
  set_up_ring_mine({{0, 0, -500}, {1000, 0, 200}});
  Set_Graphic_Frame();
  ASSERT_EQ(Grid_Step, 100);
  EXPECT_EQ(the_network().Elev_Max, 300);
  EXPECT_EQ(the_network().Elev_Min, -500);
}

TEST(GraphFrame, ACentreAtTheOriginShiftsAllThreeCentres) {
  set_up_ring_mine({{-500, 0, -100}, {500, 400, -300}});
  Set_Graphic_Frame();
  const Network& net = the_network();
  EXPECT_FLOAT_EQ(net.Graph_Mid_1, 0.22f);
  EXPECT_FLOAT_EQ(net.Graph_Mid_2, 200.22f);
  EXPECT_FLOAT_EQ(net.Graph_Mid_3, -200.22f);
}

// A network without airways, or all at one point, once gave a step of 0 and
// left the frame with stale values; it gets a step of 1 m and a frame of at
// least one step each way.
TEST(GraphFrame, DegenerateNetworksGetAStepOfAtLeastOneMetreAndAFrameOfOneStep) {
  const std::vector<std::vector<testing::NodePlace>> networks = {
      {{100, 200, -50}},                   // one node, no airway
      {{100, 200, -50}, {100, 200, -50}},  // two nodes at one point
      {{100, 200, -50}, {101, 201, -49}},  // a network 3 m across
  };
  for (const auto& places : networks) {
    Grid_Step = 0;
    set_up_ring_mine(places);
    Set_Graphic_Frame();
    const Network& net = the_network();
    EXPECT_GE(Grid_Step, 1);
    EXPECT_GE(Frame_EW_Max - Frame_EW_Min, Grid_Step);
    EXPECT_GE(Frame_SN_Max - Frame_SN_Min, Grid_Step);
    EXPECT_GE(net.Elev_Max - net.Elev_Min, Grid_Step);
    EXPECT_EQ(Tick_EW.size(), static_cast<std::size_t>(Tick_EW_Hi) + 1);
    EXPECT_GE(Tick_EW_Hi, 3);
    EXPECT_GE(Tick_Elev_Hi, 3);
    EXPECT_LT(Level_Low, net.Elev_Min);
    EXPECT_GT(Level_High, net.Elev_Max);
  }
}

// The elevation table once held 51 values: a steep network needs more.
TEST(GraphFrame, SteepNetworkGetsAnElevationTickForEveryStep) {
  set_up_ring_mine({{0, 0, 0}, {10, 10, -600}});
  Set_Graphic_Frame();
  ASSERT_EQ(Grid_Step, 10);
  EXPECT_EQ(Tick_Elev_Hi, 61);
  ASSERT_EQ(Tick_Elev.size(), 62u);
  EXPECT_EQ(Tick_Elev.back() - Tick_Elev.front(), 610);
}

struct CameraCase {
  const char* name;
  std::int32_t ew_span, sn_span;
  std::int16_t depth;
  std::int32_t ew_range, ns_range, elev_range;
  std::int16_t ew_step, ns_step, elev_step;
  double far;
};

TEST(GraphFrame, CameraDefaultsFromTheFrame) {
  const CameraCase cases[] = {
      {"ring", 1100, 600, 400, 550, 300, 550, 30, 30, 30, 1619.9},
      {"2000 x 600 x 300", 2000, 600, 300, 1000, 300, 1000, 30, 30, 30, 2945.2},
      {"100 x 100 x 20", 100, 100, 20, 100, 100, 100, 20, 20, 20, 294.5},
      {"20000 wide", 20000, 600, 300, 10000, 300, 3000, 40, 30, 40, 6000.0},
  };
  for (const CameraCase& c : cases) {
    set_up_ring_mine();
    Network& net = the_network();
    Frame_EW_Min = 0;
    Frame_EW_Max = c.ew_span;
    Frame_SN_Min = -100;
    Frame_SN_Max = c.sn_span - 100;
    net.Elev_Min = -100;
    net.Elev_Max = static_cast<std::int16_t>(c.depth - 100);
    std::int32_t ew = 0, ns = 0, elev = 0;
    std::int16_t ew_step = 0, ns_step = 0, elev_step = 0, dia = 0;
    double far = 0.0;
    Set_Camera_Default(ew, ew_step, ns, ns_step, elev, elev_step, far, dia);
    EXPECT_EQ(ew, c.ew_range) << c.name;
    EXPECT_EQ(ns, c.ns_range) << c.name;
    EXPECT_EQ(elev, c.elev_range) << c.name;
    EXPECT_EQ(ew_step, c.ew_step) << c.name;
    EXPECT_EQ(ns_step, c.ns_step) << c.name;
    EXPECT_EQ(elev_step, c.elev_step) << c.name;
    EXPECT_NEAR(far, c.far, 0.1) << c.name;
    EXPECT_EQ(dia, 2) << c.name;
  }
}

}  // namespace
}  // namespace zorvak
