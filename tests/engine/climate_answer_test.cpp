// The annual and seasonal results on mines as they are: air that recirculates,
// junctions at different heights, levels deep in hot rock, air that barely
// moves. A result is the model's answer only when each of its figures can be
// recomputed from its neighbours (tests/engine/climate_checks.h) and running
// the calculation again changes nothing; a run that cannot reach such a state
// says why and leaves the results it found.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/airway_climate.h"
#include "engine/annual_calc.h"
#include "engine/annual_solver.h"
#include "engine/flow_calc.h"
#include "engine/seasonal_calc.h"
#include "model/network/lookup_tables.h"
#include "tests/engine/annual_fixtures.h"
#include "tests/engine/climate_checks.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_diff.h"
#include "tests/support/network_generator.h"

namespace zorvak {
namespace {

using testing::MineLayout;

// Whether the air of the network's flows comes round again: a cycle of
// airways in the direction of their flow.
bool air_recirculates(const Network& net) {
  std::vector<int> mark(static_cast<std::size_t>(net.NNode) + 1, 0);  // 0 new, 1 on the path, 2 done
  std::function<bool(std::int16_t)> round_from = [&](std::int16_t n) {
    mark[static_cast<std::size_t>(n)] = 1;
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      if (!(net.Airway_Flow(n, k) > 0.0f)) continue;
      const std::int16_t m = net.Junc_Node(n, k);
      const int seen = mark[static_cast<std::size_t>(m)];
      if (seen == 1 || (seen == 0 && round_from(m))) return true;
    }
    mark[static_cast<std::size_t>(n)] = 2;
    return false;
  };
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    if (mark[static_cast<std::size_t>(n)] == 0 && round_from(n)) return true;
  return false;
}

// The largest difference of a node temperature between two networks.
float largest_move(const Network& a, const Network& b) {
  float largest = 0.0f;
  for (std::int16_t n = 1; n <= a.NNode; ++n) largest = std::max(largest, std::fabs(a.Node_Temp(n) - b.Node_Temp(n)));
  return largest;
}

class ClimateAnswer : public testing::EngineTest {
 protected:
  // Runs the flow calculation and the annual one, answering every box.
  void flows_and_annual(Network& net) {
    Calc_Flow(net, display);
    ASSERT_NE(net.Result_Exist, 0) << "the flows did not converge";
    Calc_Annual(net, display);
  }

  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
};

// ---- Recirculation -----------------------------------------------------------

// A level of 3 x 5 nodes with an intake shaft, two fan shafts and a booster
// entered as an underground main fan, whose air comes round again; flat, at
// 100 or 500 m. The nodes computed from the air of a node whose recirculated
// inflow was left out used to keep that provisional air: node and airway
// temperatures lay 0.06-0.41 degrees from what their neighbours give, and a
// month's distances from the intakes 12-92 m.
struct LoopFanCase {
  int depth;
  std::uint32_t seed;
};

class LoopFanMine : public ClimateAnswer, public ::testing::WithParamInterface<LoopFanCase> {};

TEST_P(LoopFanMine, EveryAirwayAndNodeIsWhatItsNeighboursGiveAfterTheAnnualAndAMonth) {
  MineLayout m;
  m.levels = 1;
  m.rows = 3;
  m.columns = 5;
  m.intake_shafts = 1;
  m.fan_shafts = 2;
  m.underground_fans = 1;
  m.top_depth = GetParam().depth;
  m.seed = GetParam().seed;
  auto net = testing::generate_network(m);
  net->Wet_Method_Tag = "evaporate";
  flows_and_annual(*net);
  ASSERT_TRUE(air_recirculates(*net));
  ASSERT_EQ(net->Annual_Done, -1);

  const testing::Fault airway = testing::airway_step_fault(*net);
  EXPECT_LE(airway.size, 0.05f) << airway.where;
  const testing::Fault node = testing::node_mixing_fault(*net);
  EXPECT_LE(node.size, 0.05f) << node.where;

  // Mid winter on the annual's flows.
  for (std::size_t i = 0; i < lookup::season_names.size(); ++i)
    net->Season_Name(static_cast<Index>(i)) = lookup::season_names[i];
  net->Month_Index = 1;
  net->Temp_Diff = 20.0f;
  testing::ScriptedMessageBox month_boxes;
  ScopedServices month_scope{Services{&month_boxes, nullptr, nullptr, nullptr, nullptr}};
  month_boxes.expect_text_containing("Annual Temp. Data will be replaced", answer::Yes);
  month_boxes.expect_text_containing("Calculate Press. & Flow for Monthly Temp. ?", answer::No);
  Calc_Seasonal(*net, display);
  ASSERT_TRUE(month_boxes.all_expected_shown());
  ASSERT_EQ(net->Season_Mode, 1);
  const testing::MonthFaults month = testing::month_faults(*net);
  EXPECT_LE(month.airway.size, 0.05f) << month.airway.where;
  EXPECT_LE(month.node.size, 0.05f) << month.node.where;
  const testing::Fault distance = testing::distance_fault(*net);
  EXPECT_LE(distance.size, 2.0f) << distance.where;
}

INSTANTIATE_TEST_SUITE_P(ClimateAnswer, LoopFanMine,
                         ::testing::Values(LoopFanCase{100, 1}, LoopFanCase{100, 5}, LoopFanCase{100, 16},
                                           LoopFanCase{500, 1}, LoopFanCase{500, 5}, LoopFanCase{500, 16}),
                         [](const auto& info) {
                           return "Seed" + std::to_string(info.param.seed) + "At" + std::to_string(info.param.depth) +
                                  "m";
                         });

// ---- Junctions at different heights, levels deep in hot rock ---------------

// Three levels of 100-550 nodes, their first 100, 500 or 1,000 m deep, the
// nodes of a level up to 1-30 m above or below it, so that junctions lie up
// to 60 m apart in height: natural draught drives the flows, and the
// temperatures drive the draught. Today's build finds a settled state on 17
// of these 30 mines; the build before found one on 10, some of which a second
// run moved again. Where the model has an answer, the run ends with it: a
// second run moves no node by more than 0.05 degrees, and every figure is
// what its neighbours give. Where it finds none, the run ends with the
// message that says so, and the network is as it was before the run.
struct ReliefCase {
  int seed;
  bool settles;
};

MineLayout relief_mine(int seed) {
  MineLayout m;
  m.levels = 3;
  m.rows = 3 + seed % 4;
  m.columns = 12 + (seed * 7) % 19;
  while (testing::node_count(m) > 545) --m.columns;
  m.intake_shafts = 2;
  m.fan_shafts = 1 + seed % 2;
  m.doors = 1 + seed % 2;
  m.regulators = 1 + seed % 2;
  m.assist_fans = seed % 2;
  m.elevation_jitter = 1 + (seed * 13) % 30;
  m.temp_gradient = 0.03f;
  const int depths[] = {100, 500, 1000};
  m.top_depth = depths[seed % 3];
  m.seed = static_cast<std::uint32_t>(seed);
  return m;
}

class ReliefMine : public ClimateAnswer, public ::testing::WithParamInterface<ReliefCase> {};

TEST_P(ReliefMine, EndsWithTheModelsAnswerOrSaysItFoundNone) {
  auto net = testing::generate_network(relief_mine(GetParam().seed));
  net->Wet_Method_Tag = "evaporate";
  ASSERT_GE(net->NNode, 100);
  Calc_Flow(*net, display);
  ASSERT_NE(net->Result_Exist, 0);
  const auto before = net->clone();
  Calc_Annual(*net, display);

  if (!GetParam().settles) {
    EXPECT_EQ(net->Annual_Done, 0);
    EXPECT_EQ(boxes.count_containing("The temperatures and flows did not settle"), 1);
    EXPECT_EQ(testing::network_differences(*before, *net), std::vector<std::string>{});
    return;
  }
  ASSERT_EQ(net->Annual_Done, -1);
  EXPECT_EQ(boxes.count_containing("Calculation Error"), 0);
  const testing::Fault airway = testing::airway_step_fault(*net);
  EXPECT_LE(airway.size, 0.05f) << airway.where;
  const testing::Fault node = testing::node_mixing_fault(*net);
  EXPECT_LE(node.size, 0.05f) << node.where;
  EXPECT_EQ(testing::airway_bound_faults(*net), std::vector<std::string>{});
  EXPECT_EQ(testing::node_floor_faults(*net), std::vector<std::string>{});
  EXPECT_EQ(testing::air_ceiling_faults(*net), std::vector<std::string>{});

  auto again = net->clone();
  Calc_Annual(*again, display);
  ASSERT_EQ(again->Annual_Done, -1);
  EXPECT_LE(largest_move(*net, *again), 0.05f);
}

// clang-format off
const ReliefCase relief_cases[] = {
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers, whose runs are many times slower, a few of them.
    {3, true}, {7, true}, {26, false},
#else
    {1, true},   {2, false},  {3, true},   {4, false},  {5, true},   {6, true},   {7, true},   {8, false},
    {9, false},  {10, false}, {11, true},  {12, true},  {13, true},  {14, true},  {15, true},  {16, false},
    {17, true},  {18, false}, {19, true},  {20, false}, {21, true},  {22, true},  {23, false}, {24, false},
    {25, true},  {26, false}, {27, true},  {28, false}, {29, false}, {30, true},
#endif
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ClimateAnswer, ReliefMine, ::testing::ValuesIn(relief_cases),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

// ---- An airway whose own air turns its flow round -------------------------------

// The intake shaft's bottom (node 2, 400 m down, cold air) and the foot of
// the return shaft (node 4, 40 m higher, air warmed along 4 km of hot drift)
// lie at almost the same pressure, joined by the drift and by a short raise.
// Air going up the raise is the cold air of node 2, whose weight drives it
// down; air coming down is the warm air of node 4, which rises: whichever way
// the raise's flow goes, its own air turns it round. The run says so, naming
// the raise, and the flows the user had before it stay.
TEST_F(ClimateAnswer, ARaiseWhoseOwnAirTurnsItsFlowRoundIsNamedAndTheResultsOfBeforeKept) {
  testing::FlowFixture f(5, {0, -400, -400, -360, 0});
  f.airway(1, 2, 100).airway(2, 3, 0.3f).airway(3, 4, 0.3f).airway(4, 5, 100).airway(2, 4, 50).intake(1);
  f.main_fan(5, 5, 0, 0, 0, 0, 0).fan_points({{0, 150}, {3000, 150}, {6000, 150}, {9000, 150}});
  Network& w = f.net();
  testing::set_length(w, 1, 2, 400);
  testing::set_length(w, 2, 3, 4000);
  testing::set_length(w, 3, 4, 300);
  testing::set_length(w, 4, 5, 360);
  testing::set_length(w, 2, 4, 40);
  testing::climate_parameters(w);
  w.Wet_Method_Tag = "evaporate";
  Calc_Flow(w, display);
  ASSERT_NE(w.Result_Exist, 0);
  const auto before = w.clone();

  Calc_Annual(w, display);
  ASSERT_EQ(boxes.texts().size(), 2u);  // the flow run's box, then the annual's
  const std::string& message = boxes.texts().back();
  EXPECT_EQ(message.rfind("Calculation Error about Annual Temp. and Flow Iteration#(> ", 0), 0u) << message;
  EXPECT_NE(message.find("\rThe temperatures and flows did not settle: the flow kept turning round in airway 2-4."),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("The results of before the calculation are kept."), std::string::npos) << message;
  EXPECT_EQ(testing::network_differences(*before, w), std::vector<std::string>{});
}

// ---- Air that barely moves ---------------------------------------------------

// Node 2 (500 m down) passes 10 m3/s on to node 4 and a trickle up a wet
// ramp to node 3, 40 m higher, which passes it on to node 4: the trickle is
// the only air node 3 receives. The airway step divides by the flow, so a
// trickle of 0.0001 m3/s used to leave node 3 at -37 degrees and the ramp at
// 58 beside 31-degree rock; with the trickle's air taken from both its ends,
// the water the wet wall gave so little air in one segment still saturated it
// many times over and, condensing, heated ramp and node to 57. The air that
// barely moves lies between the air of its ends and the rock, and no air is
// hotter than the rock or colder than the wet bulb of the air coming in.
TEST_F(ClimateAnswer, AirThatBarelyMovesStaysBetweenTheAirOfItsEndsAndTheRock) {
  for (float trickle : {0.0001f, 0.00016f, 0.005f, 0.015f, 0.02f, 0.05f}) {
    SCOPED_TRACE(trickle);
    testing::FlowFixture f(4, {0, -500, -460, -500});
    f.airway(1, 2, 10).airway(2, 4, 10).airway(2, 3, 10).airway(3, 4, 10).intake(1);
    Network& w = f.net();
    testing::climate_parameters(w, 15.0f);
    testing::set_flow(w, 1, 2, 10.0f);
    testing::set_flow(w, 2, 4, 10.0f - trickle);
    testing::set_flow(w, 2, 3, trickle);
    testing::set_flow(w, 3, 4, trickle);
    for (std::int16_t n = 1; n <= 4; ++n)
      for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) w.Airway_Wet(n, k) = 30.0f;
    w.Node_Press(2) = -20.0;
    w.Node_Press(3) = -25.0;
    w.Node_Press(4) = -30.0;
    const KindFactorTable factors = Standard_Kind_Factor();
    for (int call = 0; call < 5; ++call) {
      float dTmax = 0.0f;
      std::int16_t abort = 0;
      Solve_Annual_Temp(w, display, dTmax, factors, abort);
      ASSERT_EQ(abort, 0);
    }
    EXPECT_EQ(testing::airway_bound_faults(w), std::vector<std::string>{});
    EXPECT_EQ(testing::node_floor_faults(w), std::vector<std::string>{});
    EXPECT_EQ(testing::air_ceiling_faults(w), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zorvak
