// Starting values of the flow calculation: fan limit flows, starting
// pressures and their labels, and the constant intake air state.
#include "engine/flow_start.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/formulas/moist_air.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::FlowFixture;
using testing::RecordingDisplay;
using testing::TestServices;

// Head 100 (1 - (Q / 7500)^2): 0 at 7500 m3/min, negative beyond.
float falling_head(float q) { return 100.0f * (1.0f - (q / 7500.0f) * (q / 7500.0f)); }

struct LimitCase {
  const char* name;
  float largest_point;  // m3/min
  float limit;          // after the search
};

class LimitFlow : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitFlow, IsLoweredByGrowingStepsUntilTheHeadIsNotNegative) {
  TestServices services;
  RecordingDisplay display;
  FlowFixture f(2);
  f.airway(1, 2, 1000).intake(1).main_fan(2, 2, 0, 0, 0, 0, 0);
  const float top = GetParam().largest_point;
  f.fan_points({{0, falling_head(0)},
                {top / 3, falling_head(top / 3)},
                {top * 2 / 3, falling_head(top * 2 / 3)},
                {top, falling_head(top)}});
  Init_Fan_Point(f.net(), display, 1);
  EXPECT_EQ(f.net().MFan_Limit_Flow(1), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(FlowStart, LimitFlow,
                         ::testing::Values(LimitCase{"HeadPositiveAtTheLargestPoint", 7000, 7000},
                                           // 8000, 7900, 7700 are negative; 7400 is the first not.
                                           LimitCase{"LoweredByCumulativeSteps", 8000, 7400},
                                           // 9100, 9000, 8800, 8500, 8100, 7600, then 7000.
                                           LimitCase{"LoweredFurther", 9100, 7000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fan whose curve reaches 0 at `zero` m3/min, its last point at `top`,
// beyond it: the steps of 100 m3/min would pass flow 0, and the limit is the
// highest flow below the last one tried where the head is not negative.
struct SmallFanCase {
  const char* name;
  float zero;         // m3/min where 30 (1 - (Q / zero)^2) is 0
  float top;          // m3/min of the last point
  float least, most;  // the limit lies in [least, most]
};

class SmallFanLimit : public ::testing::TestWithParam<SmallFanCase> {};

TEST_P(SmallFanLimit, IsTheHighestFlowBelowTheLastTriedWithAHeadOfZeroOrMore) {
  TestServices services;
  RecordingDisplay display;
  FlowFixture f(2);
  const SmallFanCase& c = GetParam();
  const auto head = [&c](float q) { return 30.0f * (1.0f - (q / c.zero) * (q / c.zero)); };
  f.airway(1, 2, 20000).intake(1).main_fan(2, 2, 0, 0, 0, 0, 0);
  Network& net = f.net();
  for (std::int16_t p = 1; p <= 12; ++p) {
    net.MFan_Q(1, p) = c.top * static_cast<float>(p - 1) / 11.0f;
    net.MFan_H(1, p) = head(net.MFan_Q(1, p));
  }
  net.MFan_NPoint(1) = 12;
  Init_Fan_Point(net, display, 1);
  const float limit = net.MFan_Limit_Flow(1);
  EXPECT_GE(limit, c.least);
  EXPECT_LE(limit, c.most);
  // The fit is not negative at the limit.
  const double q = limit / 60.0;
  const double fit =
      net.MFan_Coef(1, 0) + net.MFan_Coef(1, 1) * q + net.MFan_Coef(1, 2) * q * q + net.MFan_Coef(1, 3) * q * q * q;
  EXPECT_GE(fit, 0.0);
}

INSTANTIATE_TEST_SUITE_P(FlowStart, SmallFanLimit,
                         ::testing::Values(
                             // Points to 57.8 m3/min, the fit just below 0 there: its root.
                             SmallFanCase{"PointsEndBelowAHundred", 57.78f, 57.8f, 57.0f, 57.8f},
                             // Points to 250 m3/min, the head negative at 250 and 150: below 150.
                             SmallFanCase{"CurveFallsBelowZeroEarly", 120.0f, 250.0f, 100.0f, 150.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FlowStart, ACurveNegativeAtEveryPositiveFlowStopsAtFlowZeroWithAFailure) {
  TestServices services;
  RecordingDisplay display;
  FlowFixture f(2);
  f.airway(1, 2, 1000)
      .intake(1)
      .main_fan(2, 2, 0, 0, 0, 0, 0)
      .fan_points({{0, -10}, {3000, -20}, {6000, -40}, {9000, -70}});
  try {
    Init_Fan_Point(f.net(), display, 1);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::CalculationError);
  }
  EXPECT_EQ(f.net().MFan_Limit_Flow(1), 0.0f);
}

TEST(FlowStart, SetsEveryNodeTheFansAndTheIntakesAndShowsTheHeads) {
  TestServices services;
  RecordingDisplay display;
  FlowFixture f(4);
  f.airway(1, 2, 10).airway(2, 3, 10).airway(3, 4, 10).intake(1);
  // Shut-off heads N^2 a0: 100, and 200 x 0.8^2 = 128.
  f.main_fan(3, 4, 0, 0, 0, 0, 0).fan_points({{0, 100}, {3000, 100}, {6000, 100}, {9000, 100}});
  f.main_fan(4, 4, 0, 0, 0, 0, 0, 0.8f).fan_points({{0, 200}, {3000, 200}, {6000, 200}, {9000, 200}});
  Init_Fan_Point(f.net(), display, 1);
  Network& net = f.net();
  const double hm = (100.0 + 200.0 * 0.8 * 0.8) / 2;  // 114
  EXPECT_NEAR(net.Node_Press(2), -0.3 * hm, 1e-3);
  EXPECT_EQ(net.Node_Press(2), net.Node_Press_Old(2));
  EXPECT_NEAR(net.MFan_Press(1), 70.0, 1e-3);
  EXPECT_NEAR(net.MFan_Press(2), 0.7 * 128.0, 1e-3);
  EXPECT_EQ(net.Node_Press(3), -net.MFan_Press(1));
  EXPECT_EQ(net.Node_Press_Old(4), -net.MFan_Press(2));
  EXPECT_EQ(net.Node_Press(1), 0.0);
  EXPECT_EQ(display.log(), (std::vector<std::string>{"lblTitle(1) = 114.0mmH2O", "repaint lblTitle(1)",
                                                     "lblTitle(3) = -34.2mmH2O", "repaint lblTitle(3)"}));
}

TEST(FlowStart, FlagZeroLeavesTheOtherNodesAlone) {
  TestServices services;
  RecordingDisplay display;
  FlowFixture f(3);
  f.airway(1, 2, 10).airway(2, 3, 10).intake(1);
  f.main_fan(3, 3, 0, 0, 0, 0, 0).fan_points({{0, 100}, {3000, 100}, {6000, 100}, {9000, 100}});
  f.pressures({5.0, -42.0, -88.0});
  Init_Fan_Point(f.net(), display, 0);
  EXPECT_EQ(f.net().Node_Press(1), 0.0);
  EXPECT_EQ(f.net().Node_Press(2), -42.0);
  EXPECT_NEAR(f.net().Node_Press(3), -70.0, 1e-3);
  EXPECT_EQ(display.caption(LabelArray::lblTitle, 3), "-30.0mmH2O");  // shown whatever the flag
}

TEST(FlowStart, WithoutMainFansEveryNodeStartsAtZero) {
  TestServices services;
  RecordingDisplay display;
  FlowFixture f(2);
  f.airway(1, 2, 10).intake(1).pressures({3.0, -4.0});
  Init_Fan_Point(f.net(), display, 1);
  EXPECT_EQ(f.net().Node_Press(2), 0.0);
  EXPECT_EQ(display.caption(LabelArray::lblTitle, 1), "0.0mmH2O");
  EXPECT_EQ(display.caption(LabelArray::lblTitle, 3), "0.0mmH2O");
}

// The intake air everywhere, each node's wet bulb that of this air at the
// node's own pressure, whatever wet bulb the parameters still hold.
TEST(ConstTemp, FlagOneGivesEveryNodeAndSlotTheIntakeAir) {
  FlowFixture f(4, {0, -400, -900, -400});
  f.airway(1, 2, 10, 0, 25).airway(2, 3, 10, 0, 30).airway(3, 4, 10, 0, 30).intake(1);
  Network& net = f.net();
  net.Intake_Temp = 12.0f;
  net.Intake_Hum = 70.0f;
  net.Intake_WBT = 9.5f;
  net.Annual_Mode = 1;
  auto before = net.clone();
  Set_Const_Temp(net, 0);
  EXPECT_TRUE(net == *before);

  Set_Const_Temp(net, 1);
  const float rho = static_cast<float>(1.293 / (1.0 + 0.00366 * 12.0));
  for (std::int16_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(net.Node_Temp(n), 12.0f);
    EXPECT_EQ(net.Node_Temp_Annual(n), 12.0f);
    EXPECT_FLOAT_EQ(net.Node_Hum(n), 0.7f);
    const float P = Elevation_Pressure(net.Node_Elev(n));
    EXPECT_EQ(net.Node_WBT(n),
              Solve_Wet_Bulb(P, 12.0f, Humid_Ratio_Of_Relative(0.7f, Humid_Ratio(P, Sat_Vapor_Press(12.0f)))))
        << n;
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      EXPECT_EQ(net.Airway_Temp(n, k), 12.0f);
      EXPECT_EQ(net.Airway_Temp_Annual(n, k), 12.0f);
      EXPECT_FLOAT_EQ(net.Airway_Density(n, k), rho);
      EXPECT_FLOAT_EQ(net.Airway_Hum(n, k), 0.7f);
    }
  }
  EXPECT_EQ(net.Airway_Temp(1, 2), 0.0f);  // above the node's slots
  EXPECT_EQ(net.Annual_Mode, 1);
}

}  // namespace
}  // namespace zorvak
