// The flow solver on small networks whose results are known: the worked
// chains, the sample network, the stop tests and the data it refuses.
#include "engine/flow_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/envelope_matrix.h"
#include "engine/flow_start.h"
#include "model/conversions/number_format.h"
#include "model/init_data.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::flow_between;
using testing::FlowFixture;
using testing::RecordingDisplay;
using testing::TestServices;

const std::string nodal_pressure_failure = "Calculation Error about Nodal Pressure occurred";

class FlowSolver : public ::testing::Test {
 protected:
  // Runs the solver to the network's Flow_Tolerance; the end is kept in `end`.
  std::int16_t solve(Network& net, EnvelopeOrder order = EnvelopeOrder::Smaller) {
    std::int16_t status = 7;
    end = Solve_Flow(net, display, net.Flow_Tolerance, status, IterationLimitBox::Show, order);
    return status;
  }
  std::int16_t start_and_solve(Network& net, EnvelopeOrder order = EnvelopeOrder::Smaller) {
    Init_Fan_Point(net, display, 1);
    return solve(net, order);
  }

  TestServices services;
  RecordingDisplay display;
  FlowEnd end = FlowEnd::Converged;
};

// Three nodes in a chain, 1 the intake and 3 a surface fan with a flat curve
// of 100 mmAq up to 6000 m3/min; both airways 1000 murgue.
std::unique_ptr<Network> chain_of_three() {
  FlowFixture f(3);
  f.airway(1, 2, 1000.0f).airway(2, 3, 1000.0f).intake(1);
  f.main_fan(3, 3, 0, 0, 0, 0, 0).fan_points({{0, 100}, {2000, 100}, {4000, 100}, {6000, 100}});
  return f.take();
}

TEST_F(FlowSolver, ChainOfThreeConvergesAsWorkedOut) {
  auto net = chain_of_three();
  Init_Fan_Point(*net, display, 1);
  EXPECT_NEAR(net->Node_Press(2), -30.0, 1e-4);
  EXPECT_NEAR(net->Node_Press(3), -70.0, 1e-4);
  Set_Const_Temp(*net, 1);

  ASSERT_EQ(solve(*net), 1);
  EXPECT_EQ(net->Iter_No, 7);
  const double errors[] = {60.8, 18.4, 5.53, 1.66, 0.497, 0.149, 0.0448};
  for (int i = 1; i <= 7; ++i) EXPECT_NEAR(net->Conv_History(i), errors[i - 1], 0.01 * errors[i - 1]) << i;
  EXPECT_NEAR(net->MFan_Press(1), 100.0, 1e-3);
  EXPECT_NEAR(net->Node_Press(2), -50.0, 0.01);
  EXPECT_NEAR(net->Node_Press(3), -100.0, 1e-3);
  EXPECT_NEAR(flow_between(*net, 1, 2), 7.071, 0.001);
  EXPECT_NEAR(flow_between(*net, 2, 3), 7.071, 0.001);
  EXPECT_FLOAT_EQ(flow_between(*net, 2, 1), -flow_between(*net, 1, 2));
  EXPECT_EQ(display.enabled("mnuAnalysisComDiagram"), std::nullopt);  // left as it was
  for (std::int16_t n = 1; n <= 3; ++n) EXPECT_EQ(net->Node_Press(n), net->Node_Press_Old(n));
}

TEST_F(FlowSolver, AnErrorEqualToTheToleranceIsNotConverged) {
  auto first = chain_of_three();
  ASSERT_EQ(start_and_solve(*first), 1);
  auto second = chain_of_three();
  second->Flow_Tolerance = first->Conv_History(7);
  ASSERT_EQ(start_and_solve(*second), 1);
  EXPECT_EQ(second->Conv_History(7), first->Conv_History(7));
  EXPECT_EQ(second->Iter_No, 8);
}

TEST_F(FlowSolver, TheHistoryAboveTheLastIterationIsKept) {
  auto net = chain_of_three();
  for (int i = 1; i <= 20; ++i) net->Conv_History(i) = 99.0f;
  ASSERT_EQ(start_and_solve(*net), 1);
  EXPECT_LT(net->Conv_History(7), 0.1f);
  EXPECT_EQ(net->Conv_History(8), 99.0f);
  EXPECT_EQ(net->Conv_History(20), 99.0f);
}

TEST_F(FlowSolver, TheSampleNetworkCarriesItsFanFlowThroughEveryAirway) {
  auto net = Network::create();
  Init_Data(*net);
  Init_Fan_Point(*net, display, 1);
  Set_Const_Temp(*net, 1);
  ASSERT_EQ(solve(*net), 1);
  for (std::int16_t n = 1; n <= 4; ++n) {
    EXPECT_NEAR(flow_between(*net, n, static_cast<std::int16_t>(n + 1)), 132.2, 0.05) << n;
    EXPECT_NEAR(net->Node_Press(n + 1), -25.0 * n, 0.02) << n + 1;
  }
  EXPECT_EQ(net->Node_Press(1), 0.0);
}

// Two nodes at one elevation: 1 the intake, 2 a surface fan with a0 = 100
// and limit 6000 m3/min. Nothing is left to balance: one iteration.
struct TwoNodeCase {
  const char* name;
  std::int16_t stop;
  float expected_flow;  // m3/s from node 1 to node 2
};

class TwoNodes : public FlowSolver, public ::testing::WithParamInterface<TwoNodeCase> {};

TEST_P(TwoNodes, ConvergeInTheFirstIteration) {
  FlowFixture f(2);
  f.airway(1, 2, 1000.0f, GetParam().stop).intake(1).main_fan(2, 2, 100, 0, 0, 0, 6000);
  f.pressures({0.0, -70.0});
  f.net().MFan_Press(1) = 70.0;
  Network& net = f.net();

  ASSERT_EQ(solve(net), 1);
  EXPECT_EQ(net.Iter_No, 1);
  EXPECT_DOUBLE_EQ(net.MFan_Press(1), 100.0);
  EXPECT_DOUBLE_EQ(net.Node_Press(2), -100.0);
  EXPECT_NEAR(flow_between(net, 1, 2), GetParam().expected_flow, 1e-4);
  EXPECT_EQ(net.Conv_History(1), 0.0f);
  EXPECT_EQ(display.enabled("mnuAnalysisComDiagram"), false);
}

INSTANTIATE_TEST_SUITE_P(FlowSolver, TwoNodes,
                         ::testing::Values(TwoNodeCase{"OpenAirway", 0, 10.0f},
                                           // A closed airway of 1000 murgue works with 11.
                                           TwoNodeCase{"ClosedAirway", 1, static_cast<float>(std::sqrt(100.0 / 11.0))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowSolver, NodesOutsideTheBalanceConvergeAtOnceAndAnAirwayBetweenEqualPressuresCarriesNothing) {
  // 1 intake, 2 surface fan, and the pair 3-4 on its own: every node is an
  // intake, a fan node or has one airway.
  FlowFixture f(4);
  f.airway(1, 2, 1000.0f).airway(3, 4, 1000.0f).intake(1);
  f.main_fan(2, 2, 0, 0, 0, 0, 0).fan_points({{0, 100}, {2000, 100}, {4000, 100}, {6000, 100}});
  Network& net = f.net();
  ASSERT_EQ(start_and_solve(net), 1);
  EXPECT_EQ(net.Iter_No, 1);
  EXPECT_EQ(net.Airway_Flow(3, 1), 0.0f);
  EXPECT_EQ(net.Airway_Flow(4, 1), 0.0f);
  EXPECT_EQ(display.enabled("mnuAnalysisComDiagram"), false);
}

TEST_F(FlowSolver, TheDensityUsesTheFlooredMeanElevation) {
  FlowFixture f(2, {0, -5});
  f.airway(1, 2, 1000.0f, 0, 20.0f).intake(1).main_fan(2, 2, 100, 0, 0, 0, 6000);
  f.pressures({0.0, -70.0});
  f.net().MFan_Press(1) = 70.0;
  ASSERT_EQ(solve(f.net()), 1);
  auto density_at = [](double z) { return 1.293 / (0.00366 * 20.0 + 1.0) * std::exp(-z / 8620.0); };
  EXPECT_FLOAT_EQ(f.net().Airway_Density(1, 1), static_cast<float>(density_at(-3.0)));
  EXPECT_NE(f.net().Airway_Density(1, 1), static_cast<float>(density_at(-2.5)));
  EXPECT_EQ(f.net().Airway_Density(2, 1), f.net().Airway_Density(1, 1));
}

// The first fan update takes a damped Newton step along the curve while the
// iteration count, the previous run's in the first iteration, is below 50.
struct NewtonCase {
  const char* name;
  std::int16_t iterations_before;
  double fan_press;  // after the first iteration
};

class NewtonStep : public FlowSolver, public ::testing::WithParamInterface<NewtonCase> {};

// The fan pressure of the first iteration as the progress panel shows it.
std::string first_fan_pressure_shown(const RecordingDisplay& display) {
  for (const std::string& line : display.log())
    if (line.rfind("lblDisp(3) = ", 0) == 0) return line;
  return {};
}

TEST_P(NewtonStep, FollowsTheIterationCountOfThePreviousRun) {
  // Curve 100 - 0.5 Q^2 up to 6000 m3/min; the network brings 8.37 m3/s,
  // held at 10, a tenth of the limit flow, for the curve.
  FlowFixture f(2);
  f.airway(1, 2, 1000.0f).intake(1).main_fan(2, 2, 100, 0, -0.5f, 0, 6000);
  f.pressures({0.0, -70.0});
  f.net().MFan_Press(1) = 70.0;
  f.net().Iter_No = GetParam().iterations_before;
  ASSERT_EQ(solve(f.net()), 1);
  EXPECT_EQ(first_fan_pressure_shown(display),
            "lblDisp(3) = # 1  -> " + format_number(-GetParam().fan_press, "##0.0#") + "\r");
  // The first iteration is within the tolerance (no node is in the balance),
  // but with the fan held by that bound: the run goes on to the fan's own
  // curve, 100 - 0.5 Q^2 = Q^2 of the airway.
  EXPECT_GT(f.net().Iter_No, 1);
  EXPECT_NEAR(f.net().MFan_Press(1), 200.0 / 3.0, 1e-3);
  EXPECT_NEAR(flow_between(f.net(), 1, 2), std::sqrt(200.0 / 3.0), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    FlowSolver, NewtonStep,
    ::testing::Values(NewtonCase{"FreshNetwork", 0, 100.0 - 0.5 * std::pow(std::sqrt(70.0) - 0.5, 2)},
                      NewtonCase{"After49", 49, 100.0 - 0.5 * std::pow(std::sqrt(70.0) - 0.5, 2)},
                      NewtonCase{"After50", 50, 50.0}, NewtonCase{"AfterTheIterationLimit", 101, 50.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowSolver, StopsAtTheIterationLimit) {
  auto net = chain_of_three();
  net->Flow_Tolerance = 0.0f;  // never reached
  services.boxes.expect_text_containing("interrupted by the number of iterations (>100) !");
  EXPECT_EQ(start_and_solve(*net), 0);
  EXPECT_EQ(end, FlowEnd::IterationLimit);
  EXPECT_EQ(net->Iter_No, 101);
  EXPECT_NEAR(net->Node_Press(2), -50.0, 1e-3);
}

// The tolerance is the caller's: the stored Flow_Tolerance is neither used
// nor changed.
TEST_F(FlowSolver, ConvergesToTheToleranceHandedIn) {
  auto net = chain_of_three();
  net->Flow_Tolerance = 0.0f;  // would never be reached
  Init_Fan_Point(*net, display, 1);
  std::int16_t status = 0;
  EXPECT_EQ(Solve_Flow(*net, display, 0.1f, status), FlowEnd::Converged);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(net->Iter_No, 7);
  EXPECT_EQ(net->Flow_Tolerance, 0.0f);
  EXPECT_EQ(display.percent(0), 100);
}

TEST_F(FlowSolver, StopsOnDivergence) {
  FlowFixture f(3);
  f.airway(1, 2, 1e-10f).airway(2, 3, 1e-10f).intake(1);
  f.main_fan(3, 3, 0, 0, 0, 0, 0).fan_points({{0, 100}, {2000, 100}, {4000, 100}, {6000, 100}});
  services.boxes.expect_text_containing("interrupted by divergence of results !");
  EXPECT_EQ(start_and_solve(f.net()), 0);
  EXPECT_EQ(end, FlowEnd::Divergence);
  EXPECT_EQ(f.net().Iter_No, 1);
  EXPECT_GT(f.net().Conv_History(1), 1e7f);
}

TEST_F(FlowSolver, BothEndsOfAnUndergroundFansAirwayCarryTheLoopFlow) {
  auto net = testing::underground_fan_chain();
  ASSERT_EQ(start_and_solve(*net), 1);
  // Loop: 150 - 0.005 Q^2 + 16.48 mmAq of natural ventilation = 0.0115 Q^2.
  EXPECT_NEAR(flow_between(*net, 3, 4), 100.448, 0.05);
  EXPECT_NEAR(flow_between(*net, 4, 3), -100.448, 0.05);
  EXPECT_NEAR(flow_between(*net, 3, 4) + flow_between(*net, 4, 3), 0.0f, 1e-3f);
  EXPECT_NEAR(flow_between(*net, 1, 2), 100.448, 0.05);
  EXPECT_NEAR(flow_between(*net, 5, 6), 100.448, 0.05);
}

TEST_F(FlowSolver, AFalseConvergenceWithAirLeavingTheSuctionNodeOnBothSidesIsAFailure) {
  // A weak underground fan from 3 to 4 in the chain 1-6 (intakes at both
  // ends), and a strong surface fan at 7 drawing on node 2. The iteration
  // settles with air leaving node 3 toward 2 and through the fan at once:
  // balanced everywhere it looks, but no air reaches the fan, which the
  // message after the failure names.
  FlowFixture f(7);
  f.airway(1, 2, 50).airway(2, 3, 2).airway(3, 4, 0.5f).airway(4, 5, 0.5f).airway(5, 6, 0.5f).airway(2, 7, 0.5f);
  f.intake(1).intake(6);
  f.main_fan(3, 4, 0, 0, 0, 0, 0).fan_points({{0, 40}, {3000, 36}, {6000, 24}, {9000, 4}});
  f.main_fan(7, 7, 0, 0, 0, 0, 0).fan_points({{0, 300}, {3000, 280}, {6000, 220}, {9000, 100}});
  services.boxes.expect_text_containing(nodal_pressure_failure);
  services.boxes.expect_text_containing("Main fan 1 (3-4) would deliver -");
  EXPECT_EQ(start_and_solve(f.net()), 0);
  EXPECT_GT(flow_between(f.net(), 3, 2), 100.0f);
  EXPECT_GT(flow_between(f.net(), 3, 4), 100.0f);
}

TEST_F(FlowSolver, ASingleFanRunFromASuctionPressureOfZeroSkipsTheFirstRescale) {
  // The chain of three with the curve 100 - 0.002 Q^2, the fan starting at 70.
  auto from = [](double p2, double p3) {
    FlowFixture f(3);
    f.airway(1, 2, 1000.0f).airway(2, 3, 1000.0f).intake(1).main_fan(3, 3, 100, 0, -0.002f, 0, 6000);
    f.pressures({0.0, p2, p3});
    f.net().MFan_Press(1) = 70.0;
    return f.take();
  };
  auto usual = from(-30.0, -70.0);
  auto zero = from(0.0, 0.0);  // nothing to scale by in the first iteration
  ASSERT_EQ(solve(*usual), 1);
  ASSERT_EQ(solve(*zero), 1);
  EXPECT_NEAR(zero->Node_Press(2), usual->Node_Press(2), 0.01);
  EXPECT_NEAR(flow_between(*zero, 1, 2), flow_between(*usual, 1, 2), 0.002);
}

struct NotFiniteCase {
  const char* name;
  void (*spoil)(Network&);
};

// The chain of three as the fan's fit and the starting points leave it, then
// spoiled by the case.
std::unique_ptr<Network> spoiled_chain(const NotFiniteCase& c) {
  auto net = chain_of_three();
  Network& w = *net;
  w.MFan_Coef(1, 0) = 100;
  w.MFan_Limit_Flow(1) = 6000;
  w.Node_Press(2) = w.Node_Press_Old(2) = -30;
  w.Node_Press(3) = w.Node_Press_Old(3) = -70;
  w.MFan_Press(1) = 70;
  c.spoil(w);
  return net;
}

class NotFinite : public FlowSolver, public ::testing::WithParamInterface<NotFiniteCase> {};

TEST_P(NotFinite, EndsTheRunWithTheFailureInsteadOfConverging) {
  auto net = spoiled_chain(GetParam());
  Network& w = *net;
  services.boxes.expect_text_containing(nodal_pressure_failure);
  EXPECT_EQ(solve(w), 0);
  EXPECT_EQ(end, FlowEnd::Failure);
}

INSTANTIATE_TEST_SUITE_P(FlowSolver, NotFinite,
                         ::testing::Values(NotFiniteCase{"InfiniteResistance",
                                                         [](Network& w) {
                                                           w.Airway_Resist(1, 1) = w.Airway_Resist(2, 1) =
                                                               std::numeric_limits<float>::infinity();
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failure of the iteration on data that have a solution is no end: Newton's
// method goes on from the iteration's best state, or afresh when that holds a
// value that is not a number, counting its steps on from the iteration's, and
// the run converges to the worked chain's answer without a box.
class FailureContinued : public FlowSolver, public ::testing::WithParamInterface<NotFiniteCase> {};

TEST_P(FailureContinued, ToTheSolutionByNewtonsMethod) {
  auto net = spoiled_chain(GetParam());
  Network& w = *net;
  EXPECT_EQ(solve(w), 1);
  EXPECT_EQ(end, FlowEnd::Converged);
  EXPECT_GE(w.Iter_No, 2);
  EXPECT_EQ(display.caption(LabelArray::lblDisp, 1), std::to_string(w.Iter_No));
  EXPECT_NEAR(flow_between(w, 1, 2), 7.071, 0.002);
  EXPECT_NEAR(flow_between(w, 2, 3), 7.071, 0.002);
  EXPECT_NEAR(w.Node_Press(2), -50.0, 0.05);
  EXPECT_NEAR(w.Node_Press(3), -100.0, 1e-3);
  EXPECT_NEAR(w.MFan_Press(1), 100.0, 1e-3);
  EXPECT_EQ(w.MFan_Press(1), -w.Node_Press(3));
  for (std::int16_t n = 1; n <= 3; ++n) EXPECT_EQ(w.Node_Press(n), w.Node_Press_Old(n));
}

INSTANTIATE_TEST_SUITE_P(FlowSolver, FailureContinued,
                         ::testing::Values(
                             // A flat curve and a fan pressure of 0: the fan update's step has slope 0.
                             NotFiniteCase{"FanNewtonSlopeZero", [](Network& w) { w.MFan_Press(1) = 0.0; }},
                             NotFiniteCase{"PressureNotANumber",
                                           [](Network& w) {
                                             w.Node_Press(2) = w.Node_Press_Old(2) =
                                                 std::numeric_limits<double>::quiet_NaN();
                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowSolver, NewtonsMethodSolvesBesideAPartJoinedToNoIntake) {
  // The chain of three whose fan update fails at once (a flat curve and a
  // fan pressure of 0), beside a ring 4-5-6 joined to nothing: its
  // pressures have no reference, and Newton's method holds one of its nodes
  // instead of meeting a singular system; nothing drives air round the ring.
  FlowFixture f(6);
  f.airway(1, 2, 1000.0f).airway(2, 3, 1000.0f).intake(1).main_fan(3, 3, 100, 0, 0, 0, 6000);
  f.airway(4, 5, 10.0f).airway(5, 6, 10.0f).airway(4, 6, 10.0f);
  f.pressures({0.0, -30.0, -70.0, -5.0, -5.0, -5.0});
  Network& w = f.net();
  EXPECT_EQ(solve(w), 1);
  EXPECT_GT(w.Iter_No, 1);
  EXPECT_NEAR(flow_between(w, 1, 2), 7.071, 0.002);
  EXPECT_NEAR(w.Node_Press(5), w.Node_Press(4), 1e-6);
  EXPECT_NEAR(w.Node_Press(6), w.Node_Press(4), 1e-6);
  for (auto [a, b] : {std::pair<std::int16_t, std::int16_t>{4, 5}, {5, 6}, {4, 6}})
    EXPECT_NEAR(flow_between(w, a, b), 0.0f, 1e-3f) << a << "-" << b;
}

// Networks that converge in their first iteration, but for a value that is
// not a number where the balance would not pick it.
struct FirstIterationCase {
  const char* name;
  std::int16_t nodes;
  bool chain;  // nodes 3-4-5 joined, the air of 3-4 not a number; else node 3 alone, its pressure not a number
};

class NotFiniteInTheFirstIteration : public FlowSolver, public ::testing::WithParamInterface<FirstIterationCase> {};

TEST_P(NotFiniteInTheFirstIteration, IsNeverReportedAsConverged) {
  FlowFixture f(GetParam().nodes);
  f.airway(1, 2, 1000.0f).intake(1).main_fan(2, 2, 100, 0, 0, 0, 6000);
  Network& w = f.net();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  if (GetParam().chain) {
    f.airway(3, 4, 1000.0f, 0, nan).airway(4, 5, 1000.0f);
    w.Node_Elev(3) = -10;
  } else {
    w.Node_Press(3) = w.Node_Press_Old(3) = nan;
  }
  w.MFan_Press(1) = 70.0;
  w.Node_Press(2) = w.Node_Press_Old(2) = -70.0;
  services.boxes.expect_text_containing(nodal_pressure_failure);
  EXPECT_EQ(solve(w), 0);
  EXPECT_EQ(end, FlowEnd::Failure);
}

INSTANTIATE_TEST_SUITE_P(FlowSolver, NotFiniteInTheFirstIteration,
                         ::testing::Values(
                             // Natural ventilation, so node 4's flows and error, are not a number.
                             FirstIterationCase{"ErrorOfABalancedNode", 5, true},
                             // Node 3 has no airway: only its pressure is not a number.
                             FirstIterationCase{"PressureOfANodeWithoutAirways", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The network of the data-check cases: a chain 1-6 with intakes at both ends,
// an underground main fan from 3 to 4 and an assist fan from 1 to 2.
std::unique_ptr<Network> checked_chain() {
  FlowFixture f(6);
  f.airway(1, 2, 5).airway(2, 3, 5).airway(3, 4, 0.5f).airway(4, 5, 0.5f).airway(5, 6, 0.5f);
  f.intake(1).intake(6).main_fan(3, 4, 150, 0, -0.005f, 0, 10000).assist_fan(1, 2, 20, 3000);
  f.pressures({0, -45, -105, 45, 20, 0});
  f.net().MFan_Press(1) = 105.0;
  return f.take();
}

struct RefusedCase {
  const char* name;
  void (*spoil)(Network&);
};

class RefusedData : public FlowSolver, public ::testing::WithParamInterface<RefusedCase> {};

TEST_F(FlowSolver, TheNetworkOfTheDataChecksRuns) {
  auto net = checked_chain();
  EXPECT_EQ(solve(*net), 1);
}

TEST_P(RefusedData, EndsTheRunBeforeAnythingIsWritten) {
  auto net = checked_chain();
  GetParam().spoil(*net);
  auto before = net->clone();
  services.boxes.expect_text_containing(nodal_pressure_failure);
  EXPECT_EQ(solve(*net), 0);
  EXPECT_TRUE(*net == *before);
  EXPECT_TRUE(display.log().empty());
}

void set_airway_resist(Network& w, std::int16_t a, std::int16_t b, float r) {
  w.Airway_Resist(a, testing::slot_of(w, a, b)) = r;
  w.Airway_Resist(b, testing::slot_of(w, b, a)) = r;
}

INSTANTIATE_TEST_SUITE_P(
    FlowSolver, RefusedData,
    ::testing::Values(RefusedCase{"AssistFanWithFlowZero", [](Network& w) { w.AFan_Flow(1) = 0.0f; }},
                      RefusedCase{"AssistFanNodesNotJoined", [](Network& w) { w.AFan_Discharge(1) = 3; }},
                      RefusedCase{"AirwayOfResistanceZero", [](Network& w) { set_airway_resist(w, 2, 3, 0.0f); }},
                      RefusedCase{"AirwayOfNegativeResistance", [](Network& w) { set_airway_resist(w, 5, 6, -1.0f); }},
                      RefusedCase{"UndergroundFanNodesNotJoined", [](Network& w) { w.MFan_Discharge(1) = 5; }},
                      RefusedCase{"FanSuctionNodeIsAnIntake", [](Network& w) { w.Intake_Node(++w.NIntake) = 3; }},
                      RefusedCase{"NoIntake", [](Network& w) { w.NIntake = 0; }},
                      RefusedCase{"LimitFlowZero", [](Network& w) { w.MFan_Limit_Flow(1) = 0.0f; }},
                      RefusedCase{"LimitFlowNegative", [](Network& w) { w.MFan_Limit_Flow(1) = -100.0f; }},
                      RefusedCase{"RevolutionRatioZero", [](Network& w) { w.MFan_Rev_Ratio(1) = 0.0f; }},
                      RefusedCase{"JunctionToNoNode", [](Network& w) { w.Junc_Node(2, 1) = 0; }},
                      RefusedCase{"IntakeOutsideTheNodes", [](Network& w) { w.Intake_Node(2) = 7; }},
                      RefusedCase{"FanNodeOutsideTheNodes", [](Network& w) { w.MFan_Suction(1) = 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A chain 1..550 with airways from high rows back to low nodes, chosen so that
// the envelope of the nodal matrix holds exactly `positions` positions.
std::unique_ptr<Network> network_with_envelope(Index positions) {
  FlowFixture f(550);
  for (std::int16_t n = 1; n < 550; ++n) f.airway(n, static_cast<std::int16_t>(n + 1), 10.0f);
  Index extra = positions - (2 * 550 - 1);
  for (std::int16_t i = 550; i >= 3 && extra > 0; --i) {
    // Row i reaches back to j: its stretch grows by i - 1 - j.
    Index j = std::max<Index>(1, i - 1 - extra);
    while (j < i - 1 && f.net().Node_NJunc(j) >= 5) ++j;
    if (j >= i - 1) continue;
    f.airway(i, static_cast<std::int16_t>(j), 10.0f);
    extra -= i - 1 - j;
  }
  f.intake(1).main_fan(550, 550, 0, 0, 0, 0, 0).fan_points({{0, 100}, {2000, 100}, {4000, 100}, {6000, 100}});
  return f.take();
}

TEST_F(FlowSolver, AnEnvelopeOf32700PositionsRuns) {
  auto net = network_with_envelope(32700);
  EnvelopeProfile profile;
  Make_Band_Profile(*net, profile);
  ASSERT_EQ(profile.total(), 32700);
  EXPECT_EQ(start_and_solve(*net, EnvelopeOrder::Users), 1);
}

TEST_F(FlowSolver, ALargerEnvelopeIsRefusedBeforeAnythingIsWritten) {
  auto net = network_with_envelope(32701);
  EnvelopeProfile profile;
  Make_Band_Profile(*net, profile);
  ASSERT_EQ(profile.total(), 32701);
  Init_Fan_Point(*net, display, 1);
  auto before = net->clone();
  services.boxes.expect_text_containing("Memory will be over ");
  services.boxes.expect_text_containing(nodal_pressure_failure);
  EXPECT_EQ(solve(*net, EnvelopeOrder::Users), 0);
  EXPECT_TRUE(*net == *before);
}

// The limit is on the store factored: the same network in its reverse
// Cuthill-McKee order needs far fewer positions and solves without a box.
TEST_F(FlowSolver, ALargerEnvelopeOfTheUsersNumberingSolvesInTheSmallerOrder) {
  auto net = network_with_envelope(32701);
  EXPECT_EQ(start_and_solve(*net), 1);
  EXPECT_EQ(end, FlowEnd::Converged);
}

}  // namespace
}  // namespace zorvak
