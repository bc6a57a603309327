// The annual calculation command: its small rules (threshold, progress,
// tolerance, wet-surface model, temperature range), a whole run on a small
// mine, and every way a run ends without results.
#include "engine/annual_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/airway_climate.h"
#include "engine/annual_solver.h"
#include "engine/flow_calc.h"
#include "engine/flow_start.h"
#include "tests/engine/annual_fixtures.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_diff.h"
#include "tests/support/network_generator.h"
#include "tests/support/recording_display.h"
#include "tests/support/wet_bulb_faults.h"

namespace zorvak {
namespace {

using testing::FlowFixture;
using testing::inflow_outlets;
using testing::mine_node;
using testing::MinePlace;
using testing::RecordingDisplay;

const std::string push_button = "After confirmation, push button !";
const std::string save_annual = "Recommendation: Save Annual calculation results,";
const std::string iteration_limit = "interrupted by the number of iterations (>100)";

// ---- The small rules -------------------------------------------------------

TEST(AnnualPercent, IsTheSquareRootOfThresholdOverChangeAndFullOnceSettled) {
  struct Case {
    float threshold;
    float dTmax;
    std::int16_t percent;
  };
  const Case cases[] = {
      {annual_settled_change, 4.0f * annual_settled_change, 50},
      {annual_settled_change, annual_settled_change, 100},
      {1, 4.0f, 50},
      {2, 8.0f, 50},
      {1, 16.0f, 25},
      {1, 1e6f, 0},
      {1, 1.0f, 100},
      {1, 0.5f, 100},
      // No change at all, or one too small to divide by: settled, not a failure.
      {1, 0.0f, 100},
      {10, 1e-30f, 100},
      {10, std::numeric_limits<float>::denorm_min(), 100},
  };
  for (const Case& c : cases) EXPECT_EQ(annual_percent(c.threshold, c.dTmax), c.percent) << c.dTmax;
}

TEST(RunTolerance, IsTheUsersInItsRangeAndOtherwiseOneTenthForTheRunOnly) {
  const std::pair<float, float> cases[] = {
      {0.1f, 0.1f}, {0.001f, 0.001f}, {10.0f, 10.0f},
      {2.5f, 2.5f}, {0.0009f, 0.1f},  {10.5f, 0.1f},
      {0.0f, 0.1f}, {-1.0f, 0.1f},    {std::numeric_limits<float>::quiet_NaN(), 0.1f},
  };
  for (auto [user, run] : cases) {
    auto net = Network::create();
    net->Flow_Tolerance = user;
    EXPECT_EQ(run_tolerance(*net), run) << user;
  }
}

TEST(WetModelOfTag, TakesTheTwoWordsExactlyAndLeavesTheModelOtherwise) {
  EXPECT_EQ(wet_model_of_tag("evaporate", 2), 1);
  EXPECT_EQ(wet_model_of_tag("area", 1), 2);
  for (const char* other : {"", "Area", "evaporate ", "none"}) EXPECT_EQ(wet_model_of_tag(other, 2), 2) << other;
}

TEST(AnnualTempRange, SpansTheAirwayTemperaturesWithinItsStartingBounds) {
  struct Case {
    float low, high;
    std::int16_t temp_min, temp_max;
  };
  const Case cases[] = {
      {12.7f, 25.3f, 11, 25},
      {-7.5f, -3.5f, -9, -3},      // toward zero for the highest, down for the lowest
      {-80.0f, -60.0f, -81, -50},  // all below -50: Temp_Max stays -50
      {120.0f, 150.0f, 99, 150},   // all above 100: Temp_Min stays 99
  };
  for (const Case& c : cases) {
    FlowFixture f(3);
    f.airway(1, 2, 1, 0, c.low).airway(2, 3, 1, 0, c.high);
    annual_temp_range(f.net());
    EXPECT_EQ(f.net().Temp_Min, c.temp_min) << c.low;
    EXPECT_EQ(f.net().Temp_Max, c.temp_max) << c.high;
  }
}

// ---- Runs ------------------------------------------------------------------

// The bar that shows one value per turn.
constexpr int turn_bar = 1;

class CalcAnnual : public testing::EngineTest {
 protected:
  // The small mine with converged flows for its air at the intake's
  // temperature; the display and the pointer history start afresh.
  std::unique_ptr<Network> mine_with_flows(bool along_flow = true) {
    auto net = testing::small_mine(along_flow);
    services.boxes.expect_text_containing(push_button);
    Calc_Flow(*net, display);
    EXPECT_EQ(net->Result_Exist, -1);
    start_afresh();
    return net;
  }

  // What a run that ends without results leaves.
  void expect_no_results(const Network& net) {
    EXPECT_EQ(net.Annual_Done, 0);
    EXPECT_EQ(net.Result_Exist, 0);
    expect_no_success_shown();
  }

  // What a run that does not settle leaves: the network as it was before the
  // run, every member of it.
  void expect_results_of_before(const Network& net, const Network& before) {
    EXPECT_EQ(testing::network_differences(before, net), std::vector<std::string>{});
    expect_no_success_shown();
  }

  void expect_no_success_shown() {
    EXPECT_EQ(display.tag(), std::nullopt);
    EXPECT_EQ(display.enabled("mnuAnalysisComMonthly"), std::nullopt);
    EXPECT_EQ(pointer_since(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
  }
};

class SmallMine : public CalcAnnual, public ::testing::WithParamInterface<bool> {};

TEST_P(SmallMine, ConvergesWithTheAirWarmingAlongTheFlowAndMixingBetweenItsInflows) {
  const bool along = GetParam();
  auto net = mine_with_flows(along);
  const Network& w = *net;
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());

  EXPECT_EQ(w.Annual_Done, -1);
  EXPECT_EQ(w.Result_Exist, -1);
  EXPECT_EQ(w.Annual_Mode, 1);
  EXPECT_EQ(display.tag(), "Annual-Flow");
  EXPECT_EQ(display.enabled("mnuAnalysisComMonthly"), true);
  EXPECT_EQ(pointer_since(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
  const std::vector<int> percents = display.percents_written(turn_bar);
  ASSERT_GE(percents.size(), 2u);
  EXPECT_EQ(percents.back(), 100);
  EXPECT_LT(percents.front(), 100);
  EXPECT_LT(w.Conv_History(w.Iter_No), w.Flow_Tolerance);  // the last flow run converged
  EXPECT_EQ(w.Wet_Model, 1);

  // Down the intake shaft and along the levels the air warms; going up the
  // return shaft it cools by expansion but leaves the mine warmer than it came.
  const std::int16_t intake = mine_node(MinePlace::Intake, along);
  const std::int16_t fan = mine_node(MinePlace::Fan, along);
  for (std::int16_t n = 1; n <= w.NNode; ++n)
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) {
      const std::int16_t m = w.Junc_Node(n, k);
      if (w.Airway_Flow(n, k) > 0.0f && w.Node_Elev(m) <= w.Node_Elev(n)) {
        EXPECT_GT(w.Node_Temp(m), w.Node_Temp(n)) << "from " << n << " to " << m;
      }
    }
  EXPECT_GT(w.Node_Temp(fan), w.Node_Temp(intake) + 1.0f);
  EXPECT_GE(w.Temp_Min, 8);
  EXPECT_LE(w.Temp_Max, 29);  // the warmest rock
  EXPECT_LT(w.Temp_Min, w.Temp_Max);

  // Each node where air meets lies between its inflows' outlets, within what
  // the settled turns still move.
  int mixed = 0;
  for (std::int16_t n = 1; n <= w.NNode; ++n) {
    const std::vector<float> outlets = inflow_outlets(w, n);
    if (outlets.size() < 2) continue;
    ++mixed;
    const auto [low, high] = std::minmax_element(outlets.begin(), outlets.end());
    EXPECT_GE(w.Node_Temp(n), *low - 0.05f) << n;
    EXPECT_LE(w.Node_Temp(n), *high + 0.05f) << n;
    EXPECT_LT(*low, *high) << n;
  }
  EXPECT_EQ(mixed, 2);  // the returns of level 2 and of level 1
}

INSTANTIATE_TEST_SUITE_P(CalcAnnual, SmallMine, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "NumberedAlongTheFlow" : "NumberedAgainstIt"; });

// Nodes numbered along the flow: one pass over them computes every node.
TEST_F(CalcAnnual, NumberedAlongTheFlowTheSolverNeedsFewerPasses) {
  std::int16_t passes[2] = {0, 0};
  for (bool along : {true, false}) {
    auto net = mine_with_flows(along);
    services.boxes.expect_text_containing(save_annual);
    Calc_Annual(*net, display);
    ASSERT_EQ(net->Annual_Done, -1);
    float dTmax = 0.0f;
    std::int16_t abort = 0;
    passes[along ? 0 : 1] = Solve_Annual_Temp(*net, display, dTmax, Standard_Kind_Factor(), abort);
    ASSERT_EQ(abort, 0);
  }
  EXPECT_EQ(passes[0], 1);
  EXPECT_GT(passes[1], passes[0]);
}

TEST_F(CalcAnnual, TheResultsOfBothNumberingsAgree) {
  auto along = mine_with_flows(true);
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(*along, display);
  auto against = mine_with_flows(false);
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(*against, display);
  for (std::int16_t p = 0; p < testing::mine_places; ++p) {
    const auto place = static_cast<MinePlace>(p);
    EXPECT_NEAR(along->Node_Temp(mine_node(place, true)), against->Node_Temp(mine_node(place, false)), 1e-3f) << p;
  }
}

// With no node receiving 0.1 m3/s the largest change is 0: the first turn
// settles, its bar shows 100 percent and the flow solver still runs once.
TEST_F(CalcAnnual, ALargestChangeOfZeroSettlesTheFirstTurnAtAHundredPercent) {
  FlowFixture f(3);
  f.airway(1, 2, 1e7f).airway(2, 3, 1e7f).intake(1);
  f.main_fan(3, 3, 0, 0, 0, 0, 0).fan_points({{0, 100}, {2000, 100}, {4000, 100}, {6000, 100}});
  Network& w = f.net();
  testing::climate_parameters(w);
  services.boxes.expect_text_containing(push_button);
  Calc_Flow(w, display);
  ASSERT_LT(std::fabs(w.Airway_Flow(1, 1)), 0.1f);
  display = RecordingDisplay();
  w.Iter_No = 0;

  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(w, display);
  EXPECT_EQ(display.percents_written(turn_bar), std::vector<int>{100});
  EXPECT_GE(w.Iter_No, 1);  // the flow run of the one turn
  EXPECT_EQ(w.Annual_Done, -1);
}

// The temperature panel is titled, the flow panel's bar reset, before the
// first pass.
TEST_F(CalcAnnual, TitlesThePanelBeforeTheFirstPass) {
  auto net = mine_with_flows();
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(*net, display);
  const auto& log = display.log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "lblDisp(0) = for Anual Ave. Temp.");
  const auto first_pass = std::find(log.begin(), log.end(), "lblDisp(7) = No Recirculate");
  const auto bar_reset = std::find(log.begin(), log.end(), "pgbPercent(0) = 0");
  EXPECT_LT(bar_reset, first_pass);
}

TEST_F(CalcAnnual, TakesTheWetSurfaceModelFromTheMethodText) {
  auto net = mine_with_flows();
  net->Wet_Method_Tag = "area";
  net->Wet_Model = 1;
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(*net, display);
  EXPECT_EQ(net->Wet_Model, 2);

  net->Wet_Method_Tag = "Area";  // not the menu's word: the model stays
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(*net, display);
  EXPECT_EQ(net->Wet_Model, 2);
}

// The user's tolerance out of range: the run's flow solves use 0.1, and the
// stored value, which the data file keeps, is left alone.
TEST_F(CalcAnnual, RunsTheFlowToItsOwnToleranceAndLeavesTheStoredOneAlone) {
  auto net = mine_with_flows();
  net->Flow_Tolerance = 50.0f;
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(*net, display);
  ASSERT_EQ(net->Annual_Done, -1);
  EXPECT_EQ(net->Flow_Tolerance, 50.0f);
  EXPECT_GT(net->Iter_No, 1);  // 50 m3/min would have been met at once
  EXPECT_LT(net->Conv_History(net->Iter_No), 0.1f);
}

struct KindCase {
  const char* name;
  std::int16_t kind;
};

class SupportKind : public CalcAnnual, public ::testing::WithParamInterface<KindCase> {};

// Checked before the run: nothing is computed, the results stay as they were.
TEST_P(SupportKind, OutsideTheFactorTableEndsTheRunBeforeItStarts) {
  auto net = mine_with_flows();
  net->Annual_Done = -1;
  const std::int16_t n = mine_node(MinePlace::Drift2b, true);
  net->Airway_Kind(n, 2) = GetParam().kind;
  const auto before = net->clone();
  services.boxes.expect_text_containing("Calculation Error about Annual Temp occurred");
  Calc_Annual(*net, display);

  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net->Annual_Done, -1);
  EXPECT_EQ(net->Result_Exist, -1);
  for (std::int16_t i = 1; i <= net->NNode; ++i) EXPECT_EQ(net->Node_Temp_Annual(i), before->Node_Temp_Annual(i));
  EXPECT_EQ(net->Iter_No, before->Iter_No);
  EXPECT_TRUE(display.percents_written(turn_bar).empty());
  EXPECT_EQ(pointer_since(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
}

INSTANTIATE_TEST_SUITE_P(CalcAnnual, SupportKind, ::testing::Values(KindCase{"Eight", 8}, KindCase{"MinusOne", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A flow run that the iteration alone cannot finish (Accel_Coeff 0.05, from
// pressures far from the solution, in a chain of tiny flows) is carried on by
// Newton's method: no iteration-limit box, and the run ends with its results.
TEST_F(CalcAnnual, AFlowRunTheIterationCannotFinishIsContinuedToItsSolution) {
  FlowFixture f(4);
  f.airway(1, 2, 1e7f).airway(2, 3, 1e7f).airway(3, 4, 1e7f).intake(1);
  f.main_fan(4, 4, 0, 0, 0, 0, 0).fan_points({{0, 100}, {2000, 100}, {4000, 100}, {6000, 100}});
  Network& w = f.net();
  testing::climate_parameters(w);
  w.Wet_Method_Tag = "evaporate";
  w.Flow_Tolerance = 0.01f;
  w.Accel_Coeff = 0.05f;
  Init_Fan_Point(w, display, 1);
  Set_Const_Temp(w, 1);
  w.Node_Press(2) = w.Node_Press_Old(2) = -90.0;
  w.Result_Exist = -1;

  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
  Calc_Annual(w, display);

  EXPECT_EQ(boxes.count_containing(iteration_limit), 0);
  ASSERT_EQ(boxes.count_containing(save_annual), 1);
  EXPECT_EQ(boxes.texts().size(), 1u);
  EXPECT_GT(w.Iter_No, 101);
  EXPECT_LT(w.Conv_History(w.Iter_No), 0.01f);
  EXPECT_EQ(w.Annual_Done, -1);
  EXPECT_EQ(w.Result_Exist, -1);
}

struct FlowFailureCase {
  const char* name;
  void (*spoil)(Network&);
  const char* message;
};

class FlowFailure : public CalcAnnual, public ::testing::WithParamInterface<FlowFailureCase> {};

// The flow solver's own message, and nothing after it: no second turn, no
// results.
TEST_P(FlowFailure, EndsTheRunWithoutResults) {
  auto net = mine_with_flows();
  net->Annual_Done = -1;
  GetParam().spoil(*net);
  services.boxes.expect_text_containing(GetParam().message);
  Calc_Annual(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(display.percents_written(turn_bar).size(), 1u);
  expect_no_results(*net);
}

INSTANTIATE_TEST_SUITE_P(CalcAnnual, FlowFailure,
                         ::testing::Values(FlowFailureCase{"Divergence",
                                                           [](Network& w) {
                                                             for (std::int16_t n = 1; n <= w.NNode; ++n)
                                                               for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k)
                                                                 w.Airway_Resist(n, k) = 1e-10f;
                                                           },
                                                           "interrupted by divergence of results !"},
                                           FlowFailureCase{"CalculationError",
                                                           [](Network& w) {
                                                             // An assist fan with a rated flow of 0 cannot be run.
                                                             w.NAssist_Fan = 1;
                                                             w.AFan_Suction(1) = mine_node(MinePlace::Drift1a, true);
                                                             w.AFan_Discharge(1) = mine_node(MinePlace::Drift1b, true);
                                                             w.AFan_Head(1) = 20.0f;
                                                             w.AFan_Flow(1) = 0.0f;
                                                           },
                                                           "Calculation Error about Nodal Pressure occurred"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcAnnual, AFailedTemperaturePassEndsTheRunWithItsOwnMessageOnly) {
  auto net = mine_with_flows();
  net->Annual_Done = -1;
  net->Node_Temp_Annual(mine_node(MinePlace::Drift1b, true)) = std::numeric_limits<float>::quiet_NaN();
  services.boxes.expect_text_containing("Calculation Error about Annual Temp. occurred");
  Calc_Annual(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(display.percents_written(turn_bar).empty());
  expect_no_results(*net);
}

// ---- The annual result is the model's own answer ---------------------------

// Every node temperature, by node number.
std::vector<float> node_temperatures(const Network& net) {
  std::vector<float> temps;
  for (std::int16_t n = 1; n <= net.NNode; ++n) temps.push_back(net.Node_Temp(n));
  return temps;
}

// The largest difference of a node temperature between two runs.
float largest_move(const std::vector<float>& a, const std::vector<float>& b) {
  float largest = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::fabs(a[i] - b[i]));
  return largest;
}

class SettledAnnual : public CalcAnnual, public ::testing::WithParamInterface<testing::ClimateMine> {
 protected:
  // The mine after its flow run and one annual run, which must end with
  // results; the boxes of both are collected.
  std::unique_ptr<Network> after_annual() {
    auto net = GetParam().make();
    Calc_Flow(*net, display);
    EXPECT_NE(net->Result_Exist, 0);
    Calc_Annual(*net, display);
    EXPECT_EQ(net->Annual_Done, -1);
    return net;
  }

  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
};

// Clicking "Calc Ann. Temp." again on the result moves no temperature by
// more than 0.05 degrees, and the result lies within 0.1 degrees of the
// answer that running the calculation again and again comes to. (The
// turns used to stop at a change of 1 degree up to 59 nodes, 2 up to 119:
// a second run moved the sample by 0.21 and the mine by 0.42 degrees, and
// the first result lay 0.54 and 1.05 degrees from the settled one.)
TEST_P(SettledAnnual, ASecondRunMovesNoNodeAndTheFirstResultIsTheSettledOne) {
  auto net = after_annual();
  const std::vector<float> first = node_temperatures(*net);

  auto again = net->clone();
  Calc_Annual(*again, display);
  ASSERT_EQ(again->Annual_Done, -1);
  EXPECT_LE(largest_move(first, node_temperatures(*again)), 0.05f);

  // Run on until a run moves no node by more than a thousandth of a degree.
  std::vector<float> settled = node_temperatures(*again);
  bool still = true;
  for (int run = 0; run < 200 && still; ++run) {
    Calc_Annual(*again, display);
    ASSERT_EQ(again->Annual_Done, -1);
    const std::vector<float> now = node_temperatures(*again);
    still = largest_move(settled, now) > 0.001f;
    settled = now;
  }
  ASSERT_FALSE(still) << "the runs did not settle";
  EXPECT_LE(largest_move(first, settled), 0.1f);
  EXPECT_EQ(boxes.count_containing("Calculation Error"), 0);
}

INSTANTIATE_TEST_SUITE_P(CalcAnnual, SettledAnnual, ::testing::ValuesIn(testing::climate_mines),
                         [](const auto& info) { return std::string(info.param.name); });

// A run that has not settled within its turns ends as the calculation's
// failure, never with results of its own: here the limit lowered to two
// turns. The results of before the run (flows, and an annual run before them)
// are kept as they were, and the message says why it stopped.
TEST_F(CalcAnnual, ARunThatHasNotSettledWithinItsTurnsKeepsTheResultsOfBefore) {
  auto net = mine_with_flows();
  net->Annual_Done = -1;
  const auto before = net->clone();
  services.boxes.expect_text_containing(
      "Calculation Error about Annual Temp. and Flow Iteration#(> 2) occurred, please check data !\r"
      "The temperatures and flows did not settle: ");
  Calc_Annual_Within(*net, display, 2);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(display.percents_written(turn_bar).size(), 2u);
  EXPECT_LT(display.percents_written(turn_bar).back(), 100);
  expect_results_of_before(*net, *before);
}

// Levels whose nodes rise and fall by up to 20 m, the air warming with
// depth: the flow of the airway between nodes 36 and 37, 40 m apart in
// height, turned round at every turn (its warm air going down holds it back,
// its cold air coming up too), so the temperatures around it changed by about
// 0.2 degrees at every turn and the run ended as the calculation's failure
// after its hundred turns. Given less of the new temperatures once the change
// stops falling, the turns settle on the state between (the airway's air
// barely moving), past the hundredth turn, and a second run does not move it.
TEST_F(CalcAnnual, TemperaturesAndFlowsThatDriveEachOtherRoundAreDampedUntilTheySettle) {
  testing::MineLayout m;
  m.levels = 3;
  m.rows = 4;
  m.columns = 8;
  m.intake_shafts = 2;
  m.doors = 1;
  m.regulators = 1;
  m.assist_fans = 1;
  m.elevation_jitter = 20;
  m.temp_gradient = 0.01f;
  m.shaft_resistance = 4.0f;
  m.seed = 13;
  auto net = testing::generate_network(m);
  net->Wet_Method_Tag = "evaporate";
  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
  Calc_Flow(*net, display);
  ASSERT_NE(net->Result_Exist, 0);
  start_afresh();

  Calc_Annual(*net, display);
  EXPECT_EQ(boxes.count_containing("Calculation Error"), 0);
  EXPECT_EQ(boxes.count_containing(save_annual), 1);
  EXPECT_GT(display.percents_written(turn_bar).size(), 100u);
  ASSERT_EQ(net->Annual_Done, -1);

  auto again = net->clone();
  Calc_Annual(*again, display);
  ASSERT_EQ(again->Annual_Done, -1);
  EXPECT_LE(largest_move(node_temperatures(*net), node_temperatures(*again)), 0.05f);
}

// ---- Air that leaves the mine through an intake node -----------------------

struct DepthCase {
  const char* name;
  std::int16_t depth;
};

class FanLoop : public CalcAnnual, public ::testing::WithParamInterface<DepthCase> {};

// The air of the fan-loop mine enters at node 7 and leaves through the
// intake node 8. The shaft 6 -> 8 carries the airway step's temperature from
// node 6, and node 8 shows the air that leaves (it used to keep the outside
// air, and the shaft whatever temperature it started with: the natural
// draught of a deep shaft was computed from that). Node 7, where the air
// enters, keeps the outside air.
TEST_P(FanLoop, TheAirLeavingThroughAnIntakeNodeIsTheAirwayStepsFromItsUpstreamNode) {
  auto net = testing::fan_loop_mine(GetParam().depth);
  const Network& w = *net;
  services.boxes.expect_text_containing(push_button);
  Calc_Flow(*net, display);
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  ASSERT_EQ(w.Annual_Done, -1);

  const std::int16_t out = testing::fan_loop_outlet;
  ASSERT_LT(testing::flow_between(w, out, 6), -1.0f);  // air flows from 6 into 8
  const std::vector<testing::StepAir> steps = testing::inflow_steps(w, out);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_NEAR(w.Airway_Temp(out, steps[0].slot), steps[0].middle, 0.05f);
  EXPECT_NEAR(w.Node_Temp(out), steps[0].outlet, 0.05f);
  EXPECT_GT(w.Node_Temp(out), w.Intake_Temp + 2.0f);
  EXPECT_NEAR(w.Node_Temp(testing::fan_loop_inlet), w.Intake_Temp, 1e-4f);
  EXPECT_EQ(testing::wet_bulb_faults(w), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(CalcAnnual, FanLoop,
                         ::testing::Values(DepthCase{"Levels60mDeep", 60}, DepthCase{"Levels1060mDeep", 1060}),
                         [](const auto& info) { return std::string(info.param.name); });

// Flows that never converge (no pressure correction at all): after 100
// turns the run ends with its own message. The flow solver's iteration-limit
// box comes once, for the first turn, not once a turn (it once made the user
// close 101 boxes).
TEST_F(CalcAnnual, EndsAfterAHundredTurns) {
  auto net = mine_with_flows();
  net->Accel_Coeff = 0.0f;
  // A weak booster entered as a main fan against the flow of drift 1: the
  // surface fan drives air backwards through it, so the flows have no
  // solution in which it draws air, and Newton's method cannot end the
  // flow runs either.
  const std::int16_t booster = ++net->NMain_Fan;
  net->MFan_Suction(booster) = mine_node(MinePlace::Drift1b, true);
  net->MFan_Discharge(booster) = mine_node(MinePlace::Drift1a, true);
  net->Node_Kind(net->MFan_Suction(booster)) = node_kind::FanSuction;
  net->MFan_Rev_Ratio(booster) = 1.0f;
  net->MFan_Coef(booster, 0) = 5.0f;
  net->MFan_Limit_Flow(booster) = 3000.0f;
  // Its points: the same flat curve over the same flows.
  net->MFan_NPoint(booster) = 4;
  for (std::int16_t i = 1; i <= 4; ++i) {
    net->MFan_Q(booster, i) = 1000.0f * static_cast<float>(i - 1);
    net->MFan_H(booster, i) = 5.0f;
  }
  net->MFan_Press(booster) = 5.0;
  const std::int16_t n = mine_node(MinePlace::ShaftLevel2, true);
  net->Node_Press(n) = net->Node_Press_Old(n) = net->Node_Press(n) + 10.0;
  const auto before = net->clone();

  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
  Calc_Annual(*net, display);

  // The limit of the first turn's flow run, the booster it drives backwards
  // (once, with that limit: the later turns' runs stay silent), and the end.
  ASSERT_EQ(boxes.texts().size(), 3u);
  EXPECT_NE(boxes.texts().front().find(iteration_limit), std::string::npos);
  EXPECT_EQ(
      boxes.texts()[1].rfind("Main fan " + std::to_string(booster) + " (" + std::to_string(net->MFan_Suction(booster)) +
                                 "-" + std::to_string(net->MFan_Discharge(booster)) + ") would deliver -",
                             0),
      0u)
      << boxes.texts()[1];
  EXPECT_EQ(boxes.texts().back().rfind("Calculation Error about Annual Temp. and Flow Iteration#(> 100) occurred", 0),
            0u);
  EXPECT_EQ(display.percents_written(turn_bar).size(), 100u);
  expect_results_of_before(*net, *before);
}

}  // namespace
}  // namespace zorvak
