// The annual temperature solver on small networks with flows set by hand:
// the order of the passes, the breaking of recirculations, the mixing and
// relaxation, the progress labels, and the faults it no longer has.
#include "engine/annual_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/formulas/moist_air.h"
#include "model/conversions/number_format.h"
#include "tests/engine/annual_fixtures.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/panel_checks.h"
#include "tests/support/fake_services.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::climate_chain;
using testing::climate_parameters;
using testing::every_caption_repainted_at_once;
using testing::FlowFixture;
using testing::recirculating_loop;
using testing::return_from_node_3;
using testing::return_loop;
using testing::set_flow;

const std::string annual_failure = "Calculation Error about Annual Temp. occurred";

class AnnualSolver : public testing::EngineTest {
 protected:
  // One call; the passes it made.
  std::int16_t solve(Network& net) {
    abort = 0;
    return Solve_Annual_Temp(net, display, dTmax, Kind_Factor, abort);
  }

  KindFactorTable Kind_Factor = Standard_Kind_Factor();
  float dTmax = -1.0f;
  std::int16_t abort = 0;
};

TEST_F(AnnualSolver, NumberedAlongTheFlowOnePassComputesEveryNodeAgainstItEachPassOneMore) {
  auto along = climate_chain(6, true);
  EXPECT_EQ(solve(*along), 1);
  auto against = climate_chain(6, false);
  EXPECT_EQ(solve(*against), 5);
  ASSERT_EQ(abort, 0);
  // The same air at the same place of the chain.
  for (std::int16_t n = 1; n <= 6; ++n)
    EXPECT_NEAR(along->Node_Temp(n), against->Node_Temp(static_cast<std::int16_t>(7 - n)), 1e-4f) << n;
}

TEST_F(AnnualSolver, AnEmptyNetworkEndsAfterTwoPassesWithNoChange) {
  auto net = Network::create();
  climate_parameters(*net);
  EXPECT_EQ(solve(*net), 2);
  EXPECT_EQ(abort, 0);
  EXPECT_EQ(dTmax, 0.0f);
  EXPECT_EQ(net->Annual_Mode, 1);
}

// The seconds label reads the clock once a pass and not once a node: on the
// program's own clock the readings cost more than the nodes. A chain numbered
// against its flow computes a node a pass; one along it, every node in one.
TEST_F(AnnualSolver, ReadsTheClockOnceAPassAndShowsTheSecondsOfItsLastPass) {
  for (bool rising : {false, true}) {
    SCOPED_TRACE(rising ? "numbered along the flow" : "numbered against it");
    auto net = climate_chain(12, rising);
    testing::CountingClock clock(0.5);
    ScopedServices scope{Services{nullptr, nullptr, nullptr, &clock, nullptr}};
    const std::int16_t passes = solve(*net);
    ASSERT_EQ(abort, 0);
    EXPECT_EQ(passes, rising ? 1 : 11);
    // The start of the call, then the first node of each pass.
    EXPECT_EQ(clock.readings(), passes + 1);
    EXPECT_EQ(disp(8), format_number(0.5f * static_cast<float>(passes), "##0.0"));
  }
}

// The intake's air at its node, the node humidity ratio it implies and the
// start of the call written into the network.
TEST_F(AnnualSolver, GivesTheIntakesTheIntakeAir) {
  auto net = climate_chain(3, true);
  net->Season_Mode = 1;
  solve(*net);
  ASSERT_EQ(abort, 0);
  const Network& w = *net;
  EXPECT_FLOAT_EQ(w.Node_Temp_Annual(1), 0.6f * 15.0f + 0.4f * 9.0f);
  EXPECT_FLOAT_EQ(w.Node_Hum(1), 0.6f);
  const float x = Humid_Ratio(1.0f, 0.6f * Sat_Vapor_Press(9.0f));
  EXPECT_NEAR(w.Node_WBT(1), Solve_Wet_Bulb(1.0f, 9.0f, x), 0.01f);
  EXPECT_EQ(w.Annual_Mode, 1);
  EXPECT_EQ(w.Season_Mode, 0);
  // Densities of the airways' previous temperatures at their mean elevation.
  EXPECT_FLOAT_EQ(w.Airway_Density(2, 1), Air_Density(15.0f, 0));
}

// Relaxation: 0.4 of the new value and 0.6 of the previous iteration's, for
// nodes and airways; dTmax is the change before relaxation of the nodes
// receiving at least 0.1 m3/s.
TEST_F(AnnualSolver, RelaxesAgainstThePreviousIterationAndCountsOnlyNodesOfRealInflow) {
  FlowFixture f(4);
  f.airway(1, 2, 10).airway(2, 3, 10).airway(2, 4, 10).intake(1);
  Network& w = f.net();
  climate_parameters(w, 15.0f);
  set_flow(w, 1, 2, 10.0f);
  set_flow(w, 2, 3, 9.95f);
  set_flow(w, 2, 4, 0.05f);  // node 4 receives too little to count
  w.Node_Temp_Annual(4) = 60.0f;

  solve(w);
  ASSERT_EQ(abort, 0);
  const float new2 = (w.Node_Temp(2) - 0.6f * 15.0f) / 0.4f;
  const float new3 = (w.Node_Temp(3) - 0.6f * 15.0f) / 0.4f;
  const float new4 = (w.Node_Temp(4) - 0.6f * 60.0f) / 0.4f;
  EXPECT_LT(new4, 20.0f);  // a change of more than 40 degrees, not counted
  EXPECT_NEAR(dTmax, std::max(std::fabs(new2 - 15.0f), std::fabs(new3 - 15.0f)), 1e-3f);
  for (std::int16_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(w.Node_Temp_Annual(n), w.Node_Temp(n)) << n;
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) EXPECT_EQ(w.Airway_Temp_Annual(n, k), w.Airway_Temp(n, k));
  }
  EXPECT_LT(w.Airway_Temp(2, 1), 15.0f);  // relaxed toward the cooler air of the intake
  EXPECT_GT(w.Airway_Temp(2, 1), 0.6f * 15.0f + 0.4f * 9.0f);
}

// The mixing at a node: the heat and moisture of the inflows' outlets in
// proportion to their mass flows. Repeated calls with the flows fixed settle,
// so that the relaxed temperature is the mixed one.
TEST_F(AnnualSolver, MixesTheInflowsAtANodeBetweenTheirOutletTemperatures) {
  FlowFixture f(4, {0, -300, 0, -300});
  f.airway(1, 2, 10).airway(1, 3, 10).airway(2, 4, 10).airway(3, 4, 10).intake(1);
  Network& w = f.net();
  climate_parameters(w, 9.0f);
  testing::set_length(w, 1, 2, 300.0f);
  testing::set_length(w, 2, 4, 1000.0f);  // the deep way: warmed by compression and warm rock
  set_flow(w, 1, 2, 5.0f);
  set_flow(w, 1, 3, 15.0f);
  set_flow(w, 2, 4, 5.0f);
  set_flow(w, 3, 4, 15.0f);
  for (int i = 0; i < 30; ++i) solve(w);
  ASSERT_EQ(abort, 0);
  ASSERT_LT(dTmax, 0.01f);

  const std::vector<float> outlets = testing::inflow_outlets(w, 4);
  ASSERT_EQ(outlets.size(), 2u);
  const float deep = outlets[0];     // from node 2, the slot listed first at node 4
  const float shallow = outlets[1];  // from node 3
  EXPECT_GT(deep, shallow + 2.0f);
  EXPECT_GT(w.Node_Temp(4), shallow);
  EXPECT_LT(w.Node_Temp(4), deep);
  // Three quarters of the air come the shallow way.
  EXPECT_NEAR(w.Node_Temp(4), 0.25f * deep + 0.75f * shallow, 0.1f);
}

// Air that leaves the mine through an intake node is followed like the air
// reaching any node: the airway into that node and the node itself get what
// the same call gives them where the node is no intake. An intake node that
// also takes air in keeps the outside air for the air it sends on, and the
// airway whose air leaves through it is computed all the same. The intake
// through which the air enters keeps the outside air.
TEST_F(AnnualSolver, AirLeavingThroughAnIntakeNodeIsComputedAsAtAnyNode) {
  const float outside_relaxed = 0.6f * 15.0f + 0.4f * 9.0f;
  for (bool takes_in : {false, true}) {
    SCOPED_TRACE(takes_in ? "the node takes air in as well" : "air only leaves through the node");
    auto net = testing::chain_out_through_intake(takes_in);
    auto ordinary = testing::without_intake_node(*net, 3);
    solve(*ordinary);
    ASSERT_EQ(abort, 0);
    solve(*net);
    ASSERT_EQ(abort, 0);
    const Network& w = *net;
    const std::int16_t k = testing::slot_of(w, 3, 2);
    EXPECT_EQ(w.Airway_Temp(3, k), ordinary->Airway_Temp(3, k));
    EXPECT_EQ(w.Airway_Hum(3, k), ordinary->Airway_Hum(3, k));
    EXPECT_EQ(w.Airway_Temp(2, testing::slot_of(w, 2, 3)), w.Airway_Temp(3, k));
    EXPECT_FLOAT_EQ(w.Node_Temp(1), outside_relaxed);
    EXPECT_FLOAT_EQ(w.Node_Hum(1), 0.6f);
    if (takes_in) {
      EXPECT_FLOAT_EQ(w.Node_Temp(3), outside_relaxed);
      EXPECT_FLOAT_EQ(w.Node_Hum(3), 0.6f);
      EXPECT_NE(ordinary->Node_Temp(3), w.Node_Temp(3));
    } else {
      EXPECT_EQ(w.Node_Temp(3), ordinary->Node_Temp(3));
      EXPECT_EQ(w.Node_Hum(3), ordinary->Node_Hum(3));
      EXPECT_EQ(w.Node_WBT(3), ordinary->Node_WBT(3));
    }
  }
}

// The worked recirculation: node 2 receives 10 m3/s from the intake and a
// return of 0.05 m3/s (0.5 percent) from node 4, which receives its air
// from node 3, which receives it from node 2. One stalled pass, then the
// return is accepted at 1 percent and logged, then an extra pass computes
// node 2 again with every inflow.
TEST_F(AnnualSolver, ASmallReturnIsAcceptedAtOnePercentAndLogged) {
  auto net = return_loop(0.05f);
  EXPECT_EQ(solve(*net), 4);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(disp(7), "  1     2   0.01\r");
  EXPECT_TRUE(every_caption_repainted_at_once(display));
  EXPECT_EQ(display.log().front(), "lblDisp(7) = No Recirculate");
  EXPECT_EQ(disp(9), "0");  // the waiting count of the last pass
}

TEST_F(AnnualSolver, ASecondStallStartsAgainFromZeroAndLogsTheSecondEpisode) {
  // After the loop of nodes 2-3-4, a second one of nodes 5-6-7 whose return
  // is 1.5 percent of node 5's inflow.
  FlowFixture f(8);
  f.airway(1, 2, 10).airway(2, 3, 10).airway(3, 4, 10).airway(2, 4, 10).airway(3, 5, 10);
  f.airway(5, 6, 10).airway(6, 7, 10).airway(5, 7, 10).airway(6, 8, 10).intake(1);
  Network& w = f.net();
  climate_parameters(w, 15.0f);
  set_flow(w, 1, 2, 10.0f);
  set_flow(w, 2, 3, 10.05f);
  set_flow(w, 3, 4, 0.05f);
  set_flow(w, 4, 2, 0.05f);
  set_flow(w, 3, 5, 10.0f);
  set_flow(w, 5, 6, 10.15f);
  set_flow(w, 6, 7, 0.15f);
  set_flow(w, 7, 5, 0.15f);
  set_flow(w, 6, 8, 10.0f);
  // A stalled pass, the first loop broken at 1 percent, a second stall whose
  // threshold goes straight to the 2 percent that the return of node 5 needs
  // (a pass at 1 percent would compute nothing), then the sweeps over the
  // nodes computed from air left out.
  EXPECT_EQ(solve(w), 6);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(disp(7), "  1     2   0.01\r  2     5   0.02\r");
}

// No node's air is colder than `coldest`, the coldest air entering or held
// in the network (airways at one elevation over warmer rock only warm it).
void expect_no_air_colder_than(const Network& w, float coldest) {
  for (std::int16_t n = 1; n <= w.NNode; ++n) EXPECT_GE(w.Node_Temp(n), coldest - 0.5f) << "node " << n;
}

TEST_F(AnnualSolver, ALoopWhoseReturnExceedsTheFreshAirEverywhereIsBrokenAndConverges) {
  auto net = recirculating_loop();
  const std::int16_t passes = solve(*net);
  ASSERT_EQ(abort, 0) << "the passes never ended";
  EXPECT_LT(passes, 200);
  // Node 2 was computed first, without node 4's air, once the threshold had
  // fallen below -1.
  const std::string log = disp(7);
  EXPECT_EQ(log.substr(0, 12), "  1     2   ");
  EXPECT_EQ(log.substr(12, 3), "1.0");
  expect_no_air_colder_than(*net, 9.0f);

  // The driver's repetition, with the flows fixed, settles.
  int calls = 1;
  while (dTmax > 0.01f && calls < 100) {
    solve(*net);
    ASSERT_EQ(abort, 0);
    ++calls;
  }
  EXPECT_LT(calls, 100);
  // At the fixed point the air of the loop lies between the intake's 9
  // degrees and the rock's 17.
  for (std::int16_t n : {2, 3, 4}) {
    EXPECT_GT(net->Node_Temp(n), 9.0f) << n;
    EXPECT_LT(net->Node_Temp(n), 17.0f) << n;
  }
}

// A loop 2 -> 3 -> 4 -> 2 through two nodes of a single inflow: node 2
// receives 4 m3/s of fresh air and 6 m3/s from node 4, which passes 4 m3/s
// on to the return 5. The threshold must fall to -1 before node 3 can be
// computed with its only inflow left out. It then keeps the air it had at
// the start of the call (20 degrees) instead of becoming 0 degrees, so that
// node 2, computed from it through node 4, is not chilled below the intake.
TEST_F(AnnualSolver, ANodeWithEveryInflowLeftOutKeepsItsStartingAir) {
  FlowFixture f(5);
  f.airway(1, 2, 10).airway(2, 3, 10).airway(3, 4, 10).airway(2, 4, 10).airway(4, 5, 10).intake(1);
  Network& w = f.net();
  climate_parameters(w, 20.0f);
  set_flow(w, 1, 2, 4.0f);
  set_flow(w, 2, 3, 10.0f);
  set_flow(w, 3, 4, 10.0f);
  set_flow(w, 4, 2, 6.0f);
  set_flow(w, 4, 5, 4.0f);
  solve(w);
  ASSERT_EQ(abort, 0);
  EXPECT_EQ(disp(7).substr(0, 12), "  1     3   ");
  const float new2 = (w.Node_Temp(2) - 0.6f * 20.0f) / 0.4f;
  EXPECT_GT(new2, 9.0f);
  expect_no_air_colder_than(w, 9.0f);
}

TEST_F(AnnualSolver, ANodeWithAirwaysButNoInflowKeepsItsStartingAir) {
  FlowFixture f(3);
  f.airway(1, 2, 10).airway(2, 3, 10).intake(1);
  Network& w = f.net();
  climate_parameters(w, 15.0f);
  set_flow(w, 1, 2, 10.0f);
  set_flow(w, 2, 3, 0.0f);  // node 3 receives nothing
  w.Node_Temp_Annual(3) = 25.0f;
  w.Node_Hum(3) = 0.5f;
  solve(w);
  ASSERT_EQ(abort, 0);
  EXPECT_NEAR(w.Node_Temp(3), 25.0f, 1e-5f);
  EXPECT_NEAR(w.Node_Temp_Annual(3), 25.0f, 1e-5f);
  EXPECT_EQ(w.Node_Hum(3), 0.5f);
  const float P = Elevation_Pressure(0);
  const float x_sat = Humid_Ratio(P, Sat_Vapor_Press(25.0f));
  const float x = static_cast<float>(x_sat * 0.5 * (0.5 * x_sat + 0.622) / (x_sat + 0.622));
  EXPECT_NEAR(w.Node_WBT(3), Solve_Wet_Bulb(P, 25.0f, x), 1e-4f);
}

// Every pass computes a node, so a call fails at its pass limit only where the
// network needs more passes than the limit allows: here a chain numbered
// against its flow, one pass a node, with the limit lowered to 3. The message
// names the limit, and nothing is relaxed.
TEST_F(AnnualSolver, FailsAtItsPassLimitWithoutRelaxing) {
  auto net = climate_chain(6, false);
  Network& w = *net;
  AnnualCall call;
  call.pass_limit = 3;
  services.boxes.expect_text_containing("Calculation Error about Aunual Temp. Calc.Iteration#(> 3) occurred");
  EXPECT_EQ(Solve_Annual_Temp(w, display, dTmax, Kind_Factor, abort, call), 3);
  EXPECT_EQ(abort, 1);
  EXPECT_EQ(w.Annual_Mode, 0);
  EXPECT_EQ(w.Node_Temp_Annual(2), 15.0f);
  EXPECT_EQ(dTmax, -1.0f);
}

// Node 2 receives a return from node 3, a number beyond the network's nodes,
// which no pass ever computes: the return is left out (it used to keep node
// 2 waiting until the thousandth pass ended the call), and node 2 has the
// air of its intake's airway.
TEST_F(AnnualSolver, AReturnFromANodeBeyondTheNetworkIsLeftOut) {
  auto net = return_from_node_3();
  Network& w = *net;
  w.NNode = 2;
  auto without = return_from_node_3();
  without->NNode = 2;
  without->Node_NJunc(2) = 1;  // its airway to node 3 gone
  EXPECT_LT(solve(w), 10);
  ASSERT_EQ(abort, 0);
  solve(*without);
  ASSERT_EQ(abort, 0);
  EXPECT_NEAR(w.Node_Temp(2), without->Node_Temp(2), 1e-4f);
}

struct FailureCase {
  const char* name;
  void (*spoil)(Network&);
};

class AnnualSolverFailure : public AnnualSolver, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AnnualSolverFailure, EndsTheCallWithTheCalculationErrorAndNothingConverged) {
  auto net = climate_chain(4, true);
  net->Annual_Mode = 1;
  GetParam().spoil(*net);
  services.boxes.expect_text_containing(annual_failure);
  solve(*net);
  EXPECT_EQ(abort, 1);
  EXPECT_EQ(dTmax, -1.0f);
  EXPECT_EQ(net->Annual_Mode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    AnnualSolver, AnnualSolverFailure,
    ::testing::Values(FailureCase{"SupportKindOutsideTheTable", [](Network& w) { w.Airway_Kind(2, 1) = 8; }},
                      FailureCase{"RockConductivityZero", [](Network& w) { w.Rock_Conduct = 0.0f; }},
                      FailureCase{"TemperatureNotANumber",
                                  [](Network& w) { w.Node_Temp_Annual(4) = std::numeric_limits<float>::quiet_NaN(); }},
                      FailureCase{
                          "InfiniteAirwayTemperature",
                          [](Network& w) { w.Airway_Temp_Annual(3, 2) = std::numeric_limits<float>::infinity(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
