// The seasonal temperature calculation on small networks with flows set by
// hand: the intake wave of each month, the damping fits, the march through
// the nodes, the recorded curves, the recirculation list, and the faults it
// no longer has.
#include "engine/seasonal_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/annual_solver.h"
#include "engine/formulas/moist_air.h"
#include "engine/result_panels.h"
#include "model/conversions/number_format.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/panel_checks.h"
#include "tests/engine/seasonal_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/support/recording_display.h"
#include "tests/support/wet_bulb_faults.h"

namespace zorvak {
namespace {

using testing::every_caption_repainted_at_once;
using testing::RecordingDisplay;
using testing::seasonal_chain;
using testing::set_flow;
using testing::TestServices;

const std::string seasonal_failure = "Calculation Error about Seasonal Temp. Var. occurred";

// ---- The intake wave and the fits -----------------------------------------

// The intake air of each month as a share of Temp_Diff: lowest in mid winter
// (month 1), highest in mid summer (7), months 0 and 12 alike.
TEST(SeasonalIntakeTemp, FollowsTheAnnualWaveMonthByMonth) {
  const std::pair<std::int16_t, double> months[] = {
      {0, -0.42632}, {1, -0.49983}, {2, -0.43941}, {3, -0.26125}, {4, -0.01309},  {5, 0.23858},   {6, 0.42632},
      {7, 0.49983},  {8, 0.43941},  {9, 0.26125},  {10, 0.01309}, {11, -0.23858}, {12, -0.42632},
  };
  TestServices services;
  for (auto [month, share] : months) {
    const float Tm = Seasonal_Intake_Temp(15.0f, 20.0f, month);
    EXPECT_NEAR(Tm, 15.0 + share * 20.0, 2e-4) << "month " << month;
    // The seasonal panel shows the same intake air.
    auto net = seasonal_chain(2, 100.0f);
    net->Intake_Temp = 15.0f;
    net->Month_Index = month;
    RecordingDisplay display;
    Show_Seasonal_Result(*net, display);
    EXPECT_EQ(display.caption(LabelArray::lblDisp, 10), format_number(Tm, "##0.00")) << "month " << month;
  }
  EXPECT_NEAR(Seasonal_Intake_Temp(15.0f, 20.0f, 0), Seasonal_Intake_Temp(15.0f, 20.0f, 12), 1e-5f);
  EXPECT_EQ(Seasonal_Intake_Temp(9.0f, 0.0f, 7), 9.0f);
}

TEST(SeasonalWaveFit, TakesBiotNumbersOfOneOrLessAsTheFloorAndNoFrequencyAsNoDamping) {
  // Every Bi of 1 or less gives B = 0.000001: at X = 1 the coefficients are
  // the fits' A1 = 0.571 + 0.515 x 0.000001^0.2416 and A2 alike.
  for (float Bi : {0.0001f, 0.5f, 1.0f}) {
    const SeasonalWave wave = Seasonal_Wave_Fit(Bi, 1.0f);
    EXPECT_NEAR(wave.D1, 0.5892897f, 1e-6f) << Bi;
    EXPECT_NEAR(wave.D2, 0.1220505f, 1e-6f) << Bi;
  }
  // Bi = 10 (B = 1) at X = 4: 1.086 x 4^0.285 and 0.51 x 4^0.358.
  const SeasonalWave ten = Seasonal_Wave_Fit(10.0f, 4.0f);
  EXPECT_NEAR(ten.D1, 1.6121926f, 1e-5f);
  EXPECT_NEAR(ten.D2, 0.8377369f, 1e-5f);
  // An airway without area has X = 0: the wave passes undamped and undelayed.
  const SeasonalWave none = Seasonal_Wave_Fit(100.0f, 0.0f);
  EXPECT_EQ(none.D1, 0.0f);
  EXPECT_EQ(none.D2, 0.0f);
}

// ---- The march through the network ----------------------------------------

class SeasonalSolver : public testing::EngineTest {
 protected:
  std::int16_t solve(Network& net, std::int16_t month) {
    abort = 0;
    return Solve_Seasonal_Temp(net, display, month, factors, abort);
  }

  KindFactorTable factors = Standard_Kind_Factor();
  std::int16_t abort = 0;
};

TEST_F(SeasonalSolver, NumberedAlongTheFlowOnePassComputesEveryNodeAgainstItEachPassOneMore) {
  auto along = seasonal_chain(6, 300.0f, true);
  EXPECT_EQ(solve(*along, 7), 1);
  auto against = seasonal_chain(6, 300.0f, false);
  EXPECT_EQ(solve(*against, 7), 5);
  ASSERT_EQ(abort, 0);
  for (std::int16_t n = 1; n <= 6; ++n) {
    const auto twin = static_cast<std::int16_t>(7 - n);
    EXPECT_NEAR(along->Node_Temp(n), against->Node_Temp(twin), 1e-5f) << n;
    EXPECT_NEAR(along->Node_TLeng(n), against->Node_TLeng(twin), 1e-3f) << n;
  }
}

// Eight nodes 400 m apart, in mid summer: the intake takes the month's
// warmest air, the swing shrinks along the flow (deep in the mine the lagging
// wave has already turned), and the six curves go to the
// first airways whose midpoints lie beyond 0, 500, 1000, 1500, 2000 and
// 2500 m (at 200, 600, 1400, 1800, 2200 and 2600 m).
// The seconds label reads the clock once a pass, as the annual passes do.
TEST_F(SeasonalSolver, ReadsTheClockOnceAPass) {
  auto net = testing::seasonal_chain(12, 300.0f, false);
  testing::CountingClock clock(0.5);
  ScopedServices scope{Services{nullptr, nullptr, nullptr, &clock, nullptr}};
  const std::int16_t passes = solve(*net, 7);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(passes, 11);
  EXPECT_EQ(clock.readings(), passes + 1);
  EXPECT_EQ(disp(8), format_number(0.5f * static_cast<float>(passes), "##0.0"));
}

TEST_F(SeasonalSolver, DampsTheWaveAlongTheFlowAndRecordsSixCurves) {
  auto net = seasonal_chain(8, 400.0f);
  const Network& w = *net;
  solve(*net, 7);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(w.Season_Mode, 1);
  EXPECT_EQ(w.Annual_Mode, 0);

  // The intake's air is 9 degrees in the annual mean, the mine's 15.
  EXPECT_NEAR(w.Node_Temp(1), 9.0f + 0.49983f * 20.0f, 1e-4f);
  float swing = w.Node_Temp(1) - 9.0f;
  for (std::int16_t n = 2; n <= 8; ++n) {
    EXPECT_NEAR(w.Node_TLeng(n), 400.0f * (n - 1), 0.05f) << n;
    const float deviation = w.Node_Temp(n) - 15.0f;
    EXPECT_LT(std::fabs(deviation), swing) << n;
    swing = std::fabs(deviation);
    // Both copies of the airway from n - 1 carry its month's temperature.
    EXPECT_EQ(w.Airway_Temp(n, 1), w.Airway_Temp(static_cast<std::int16_t>(n - 1), n == 2 ? 1 : 2)) << n;
  }

  ASSERT_EQ(w.NTemp_Curve, 6);
  const std::int16_t downstream[] = {2, 3, 5, 6, 7, 8};
  for (std::int16_t c = 1; c <= 6; ++c) {
    EXPECT_EQ(w.Curve_Node1(c), downstream[c - 1]) << c;
    EXPECT_EQ(w.Curve_Node2(c), downstream[c - 1] - 1) << c;
    // Twelve months on, the curve is back at the month's air at the airway's
    // end, which is its downstream node's; six months on it is the mirror.
    const float at_end = w.Node_Temp(w.Curve_Node1(c));
    EXPECT_NEAR(w.Curve_Temp(c, 60), at_end, 1e-3f) << c;
    EXPECT_NEAR(w.Curve_Temp(c, 30) - 15.0f, 15.0f - at_end, 1e-3f) << c;
  }

  EXPECT_EQ(disp(7), "No Recirculate");
  EXPECT_EQ(disp(9), " 0");
  EXPECT_EQ(disp(11), " 8");
  EXPECT_EQ(disp(12), " 2800");
  EXPECT_EQ(disp(13), format_number(w.Node_Temp(8), " ##0.0#"));
  EXPECT_EQ(disp(14), " 60.0");
  EXPECT_EQ(display.percent(1), 100);
  EXPECT_TRUE(every_caption_repainted_at_once(display));
}

TEST_F(SeasonalSolver, WithFewerDistantAirwaysFewerCurvesAreRecorded) {
  auto net = seasonal_chain(4, 400.0f);  // midpoints at 200, 600 and 1000 m
  solve(*net, 3);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(net->NTemp_Curve, 2);
}

TEST_F(SeasonalSolver, WithoutATemperatureDifferenceEveryTemperatureIsItsAnnualMean) {
  auto net = seasonal_chain(5, 700.0f);
  net->Temp_Diff = 0.0f;
  net->Node_Temp_Annual(3) = 18.0f;
  solve(*net, 1);
  ASSERT_EQ(abort, 0);
  const Network& w = *net;
  EXPECT_EQ(w.Node_Temp(1), 9.0f);
  for (std::int16_t n = 2; n <= 5; ++n) {
    EXPECT_EQ(w.Node_Temp(n), w.Node_Temp_Annual(n)) << n;
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) EXPECT_EQ(w.Airway_Temp(n, k), 15.0f) << n;
  }
  ASSERT_GT(w.NTemp_Curve, 0);
  for (std::int16_t c = 1; c <= w.NTemp_Curve; ++c)
    for (std::int16_t j = 1; j <= 60; ++j) ASSERT_EQ(w.Curve_Temp(c, j), 15.0f) << c << " " << j;
}

TEST_F(SeasonalSolver, MonthsZeroAndTwelveGiveTheSameResults) {
  auto first = seasonal_chain(5, 500.0f);
  auto last = seasonal_chain(5, 500.0f);
  solve(*first, 0);
  solve(*last, 12);
  ASSERT_EQ(abort, 0);
  for (std::int16_t n = 1; n <= 5; ++n) EXPECT_NEAR(first->Node_Temp(n), last->Node_Temp(n), 1e-5f) << n;
}

// The worked cases of single airways: no area passes the wave undamped; a
// node that receives no air keeps its annual mean at 0 m; the downstream
// copy of an airway takes the density of its previous air at the upstream
// node's elevation.
TEST_F(SeasonalSolver, AnAirwayWithoutAreaPassesTheIntakeWaveUndamped) {
  auto net = seasonal_chain(2, 800.0f);
  net->Airway_Area(1, 1) = net->Airway_Area(2, 1) = 0.0f;
  solve(*net, 1);
  ASSERT_EQ(abort, 0);
  EXPECT_NEAR(net->Airway_Temp(2, 1), net->Node_Temp(1) - 9.0f + 15.0f, 1e-5f);
  EXPECT_NEAR(net->Node_Temp(2), net->Node_Temp(1) - 9.0f + 15.0f, 1e-4f);
}

TEST_F(SeasonalSolver, ANodeReceivingNoAirKeepsItsAnnualMeanAtNoDistance) {
  auto net = seasonal_chain(3, 300.0f);
  set_flow(*net, 2, 3, 0.0f);
  net->Node_Temp_Annual(3) = 22.0f;
  net->Node_TLeng(3) = 999.0f;
  solve(*net, 7);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(net->Node_TLeng(3), 0.0f);
  EXPECT_EQ(net->Node_Temp(3), 22.0f);
}

// The month moves the dry bulbs and keeps the humidities: every node ends
// with the wet bulb of its month's dry bulb and its humidity, in the coldest
// and the warmest month, also where its humidity was near saturation.
TEST_F(SeasonalSolver, EveryNodeEndsWithTheWetBulbOfItsMonthsAir) {
  for (std::int16_t month : {std::int16_t{1}, std::int16_t{7}}) {
    SCOPED_TRACE(month);
    auto net = seasonal_chain(6, 300.0f, false);
    for (std::int16_t n = 1; n <= net->NNode; ++n) net->Node_Hum(n) = 0.97f;
    solve(*net, month);
    ASSERT_EQ(abort, 0);
    EXPECT_EQ(testing::wet_bulb_faults(*net), std::vector<std::string>{});
  }
}

// Air that leaves the mine through an intake node is followed like the air
// reaching any node: the airway into that node and the node itself get the
// month that the same call gives them where the node is no intake. An intake
// node that also takes air in keeps the month's outside air, and the airway
// whose air leaves through it is computed all the same.
TEST_F(SeasonalSolver, AirLeavingThroughAnIntakeNodeIsComputedAsAtAnyNode) {
  for (bool takes_in : {false, true}) {
    SCOPED_TRACE(takes_in ? "the node takes air in as well" : "air only leaves through the node");
    auto net = testing::chain_out_through_intake(takes_in);
    testing::seasonal_parameters(*net);
    auto ordinary = testing::without_intake_node(*net, 3);
    solve(*ordinary, 1);
    ASSERT_EQ(abort, 0);
    solve(*net, 1);
    ASSERT_EQ(abort, 0);
    const Network& w = *net;
    const std::int16_t k = testing::slot_of(w, 3, 2);
    EXPECT_EQ(w.Airway_Temp(3, k), ordinary->Airway_Temp(3, k));
    EXPECT_EQ(w.Airway_Temp(2, testing::slot_of(w, 2, 3)), w.Airway_Temp(3, k));
    EXPECT_EQ(w.Airway_Density(3, k), ordinary->Airway_Density(3, k));
    const float month_intake = Seasonal_Intake_Temp(w.Intake_Temp, w.Temp_Diff, 1);
    EXPECT_EQ(w.Node_Temp(1), month_intake);
    if (takes_in) {
      EXPECT_EQ(w.Node_Temp(3), month_intake);
      EXPECT_EQ(w.Node_TLeng(3), 0.0f);
    } else {
      EXPECT_EQ(w.Node_Temp(3), ordinary->Node_Temp(3));
      EXPECT_EQ(w.Node_TLeng(3), ordinary->Node_TLeng(3));
      EXPECT_GT(w.Node_TLeng(3), 0.0f);
    }
  }
}

TEST_F(SeasonalSolver, GivesTheDownstreamCopyTheDensityOfItsPreviousAirAtTheUpstreamElevation) {
  auto net = seasonal_chain(3, 300.0f);
  net->Node_Elev(1) = 100;
  net->Node_Elev(2) = -200;
  net->Airway_Temp(2, 1) = 21.0f;
  const float upstream_copy = net->Airway_Density(1, 1);
  solve(*net, 7);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(net->Airway_Density(2, 1), Air_Density(21.0f, 100));
  EXPECT_EQ(net->Airway_Density(3, 1), Air_Density(15.0f, -200));
  EXPECT_EQ(net->Airway_Density(1, 1), upstream_copy);
}

// The airway's age takes no part in the wave: ages below 0.3 year stay in the
// data as they were (the calculation used to raise them to 0.3).
TEST_F(SeasonalSolver, LeavesTheAirwayAgesAlone) {
  auto net = seasonal_chain(3, 300.0f);
  net->Airway_Time(2, 1) = 0.1f;
  net->Airway_Time(1, 1) = 0.0f;
  solve(*net, 7);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(net->Airway_Time(2, 1), 0.1f);
  EXPECT_EQ(net->Airway_Time(1, 1), 0.0f);
}

// ---- Recirculations ---------------------------------------------------------

// A return of 0.5 percent is left out at 1 percent, one of about 9 percent at
// 10 percent; the list keeps its own layout, four blanks before the share and
// the share by "0.0#" (the annual list has three blanks and "0.00").
TEST_F(SeasonalSolver, ListsEachReturnLeftOutByEpisodeNodeAndShare) {
  struct Case {
    float back;
    const char* seasonal;
    const char* annual;
  };
  const Case cases[] = {
      {0.05f, "  1     2    0.01\r", "  1     2   0.01\r"},
      {1.0f, "  1     2    0.1\r", "  1     2   0.10\r"},
  };
  for (const Case& c : cases) {
    auto net = testing::return_loop(c.back);
    testing::seasonal_parameters(*net);
    solve(*net, 7);
    ASSERT_EQ(abort, 0) << c.back;
    EXPECT_EQ(disp(7), c.seasonal);
    EXPECT_EQ(disp(9), " 0");
    // Node 2 was computed again with every inflow once node 4 was known.
    EXPECT_GT(net->Node_TLeng(2), 0.0f);

    float dTmax = 0.0f;
    std::int16_t annual_abort = 0;
    RecordingDisplay annual_display;
    Solve_Annual_Temp(*net, annual_display, dTmax, factors, annual_abort);
    ASSERT_EQ(annual_abort, 0);
    EXPECT_EQ(annual_display.caption(LabelArray::lblDisp, 7), c.annual);
  }
}

// A loop 2 -> 3 -> 4 -> 2 carrying 6 m3/s while each node of it receives only
// 4 m3/s of fresh air: lowering the threshold alone never breaks it. The
// annual passes' stall rule breaks it here too instead of running into the
// pass limit.
TEST_F(SeasonalSolver, BreaksALoopWhoseReturnExceedsTheFreshAirLikeTheAnnualPasses) {
  auto net = testing::recirculating_loop();
  Network& w = *net;
  testing::seasonal_parameters(w);

  const std::int16_t passes = solve(w, 7);
  ASSERT_EQ(abort, 0) << "the passes never ended";
  EXPECT_LT(passes, 200);
  EXPECT_EQ(disp(7).substr(0, 16), "  1     2    1.0");
  EXPECT_EQ(w.Season_Mode, 1);
  // Summer air everywhere: warmer than the annual base, by less than the
  // intake wave's amplitude.
  for (std::int16_t n : {2, 3, 4, 5}) {
    EXPECT_GT(w.Node_Temp(n), 20.0f) << n;
    EXPECT_LT(w.Node_Temp(n), 20.0f + 0.5f * w.Temp_Diff) << n;
  }
}

// In a recirculation the month computes airways again until their nodes
// settle; each keeps the densities it found at the start of the call: the
// density it divides by, and the one it leaves (its temperature before the
// month at its upstream node's elevation), not those of its own month's
// temperature from an earlier computation.
TEST_F(SeasonalSolver, AnAirwayComputedAgainKeepsTheDensitiesOfTheStartOfTheCall) {
  auto net = testing::recirculating_loop();
  Network& w = *net;
  testing::seasonal_parameters(w);
  solve(w, 7);
  ASSERT_EQ(abort, 0);
  for (std::int16_t n = 2; n <= 5; ++n)
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) {
      if (!(w.Airway_Flow(n, k) < 0.0f)) continue;
      const std::int16_t m = w.Junc_Node(n, k);
      EXPECT_NE(w.Airway_Temp(n, k), 20.0f) << m << " -> " << n;
      EXPECT_EQ(w.Airway_Density(n, k), Air_Density(20.0f, w.Node_Elev(m))) << m << " -> " << n;
    }
}

// Every pass computes a node, so a call fails at its pass limit only where the
// network needs more passes than the limit allows: a chain numbered against
// its flow, one pass a node, with the limit lowered to 3. The subject names
// the limit that ended the run, and the curve count is the number of curves
// recorded (it used to be one more).
TEST_F(SeasonalSolver, FailsAtItsPassLimitNamingThatLimit) {
  auto net = testing::seasonal_chain(6, 300.0f, false);
  Network& w = *net;
  w.Season_Mode = 1;
  services.boxes.expect_text_containing("Calculation Error about Seasonal Temp. Calc.Iteration#(> 3) occurred");
  abort = 0;
  EXPECT_EQ(Solve_Seasonal_Temp(w, display, 7, factors, abort, 3), 3);
  EXPECT_EQ(abort, 1);
  EXPECT_EQ(w.Season_Mode, 0);
  // The airways 6 -> 5 (its middle 150 m from the intake) and 4 -> 3 (750 m)
  // were the first beyond 0 and 500 m.
  EXPECT_EQ(w.NTemp_Curve, 2);
  EXPECT_EQ(w.Curve_Node1(1), 5);
  EXPECT_EQ(w.Curve_Node1(2), 3);
}

// A return from node 3, a number beyond the network's nodes, which no pass
// ever computes, is left out (it used to keep node 2 waiting until the
// thousandth pass ended the call).
TEST_F(SeasonalSolver, AReturnFromANodeBeyondTheNetworkIsLeftOut) {
  auto net = testing::return_from_node_3();
  Network& w = *net;
  testing::seasonal_parameters(w);
  w.NNode = 2;
  EXPECT_LT(solve(w, 7), 10);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(w.Season_Mode, 1);
}

// ---- Failures ---------------------------------------------------------------

struct FailureCase {
  const char* name;
  void (*spoil)(Network&);
};

class SeasonalSolverFailure : public SeasonalSolver, public ::testing::WithParamInterface<FailureCase> {};

// A division by zero, an overflow or a value that is not a number ends the
// call with the calculation error; nothing passes as a result.
TEST_P(SeasonalSolverFailure, EndsTheCallWithTheCalculationError) {
  auto net = seasonal_chain(4, 300.0f);
  net->Season_Mode = 1;
  net->Annual_Mode = 1;
  GetParam().spoil(*net);
  services.boxes.expect_text_containing(seasonal_failure);
  solve(*net, 7);
  EXPECT_EQ(abort, 1);
  EXPECT_EQ(net->Season_Mode, 0);
  EXPECT_EQ(net->Annual_Mode, 1);
  for (std::int16_t n = 1; n <= net->NNode; ++n) EXPECT_TRUE(std::isfinite(net->Node_Temp(n))) << n;
}

INSTANTIATE_TEST_SUITE_P(
    SeasonalSolver, SeasonalSolverFailure,
    ::testing::Values(FailureCase{"RockConductivityZero", [](Network& w) { w.Rock_Conduct = 0.0f; }},
                      FailureCase{"RockDiffusivityZero", [](Network& w) { w.Rock_Diffus = 0.0f; }},
                      FailureCase{"RockDiffusivityZeroWithoutArea",
                                  [](Network& w) {
                                    w.Rock_Diffus = 0.0f;
                                    w.Airway_Area(2, 1) = 0.0f;
                                  }},
                      FailureCase{"AirwayDensityZero", [](Network& w) { w.Airway_Density(3, 1) = 0.0f; }},
                      FailureCase{"SupportKindOutsideTheTable", [](Network& w) { w.Airway_Kind(2, 1) = 8; }},
                      FailureCase{
                          "AnnualAirwayTemperatureNotANumber",
                          [](Network& w) { w.Airway_Temp_Annual(3, 1) = std::numeric_limits<float>::quiet_NaN(); }},
                      FailureCase{"AnnualNodeTemperatureInfinite",
                                  [](Network& w) { w.Node_Temp_Annual(4) = std::numeric_limits<float>::infinity(); }},
                      FailureCase{"AirwayAirBelowAbsoluteZero", [](Network& w) { w.Airway_Temp(3, 1) = -300.0f; }},
                      FailureCase{"NoNodes", [](Network& w) { w.NNode = 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
