// The calculation commands on a mine whose flows the nodal-pressure
// iteration alone does not find: two surface fans on shafts of 0.65 murgue.
// Newton's method continues each flow run, and the flow, annual and seasonal
// calculations end with every result valid. Data without a solution still end
// with the iteration's message and no valid results.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/annual_calc.h"
#include "engine/flow_calc.h"
#include "engine/seasonal_calc.h"
#include "tests/engine/annual_fixtures.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/engine/seasonal_fixtures.h"
#include "tests/support/network_generator.h"

namespace zorvak {
namespace {

using testing::FlowFixture;
using testing::MineLayout;

const std::string push_button = "After confirmation, push button !";
const std::string save_annual = "Recommendation: Save Annual calculation results,";
const std::string replace_annual = "Annual Temp. Data will be replaced with Monthly Data!";
const std::string temp_complete = "Temp. & Hum. calculations are complete!";
const std::string calc_complete = "Flow, Temp. & Hum. calculation are complete";

// One level of 3 x 4 nodes, one intake shaft and two fan shafts of about
// 0.65 murgue: the iteration reaches its limit on it from every start.
std::unique_ptr<Network> two_fan_mine() {
  MineLayout m;
  m.seed = 25;
  m.levels = 2;
  m.rows = 3;
  m.columns = 5;
  m.intake_shafts = 1;
  m.fan_shafts = 2;
  m.doors = 1;
  m.regulators = 2;
  m.elevation_jitter = 25;
  m.temp_gradient = 0.03f;
  m.shaft_resistance = 0.65f;
  auto net = testing::generate_network(m);
  testing::seasonal_parameters(*net);
  net->Wet_Method_Tag = "evaporate";
  return net;
}

class TwoFanMine : public testing::EngineTest {
 protected:
  void calc_flow() {
    services.boxes.expect_text_containing(push_button);
    Calc_Flow(net, display);
    ASSERT_TRUE(services.boxes.all_expected_shown());
  }
  // The flow run needed Newton's steps after the iteration's hundred
  // corrections, and ended converged.
  void expect_continued_and_converged() const {
    EXPECT_GT(net.Iter_No, 101);
    expect_converged();
  }
  // The last flow run ended converged with every result valid.
  void expect_converged() const {
    EXPECT_LT(net.Conv_History(net.Iter_No), run_tolerance(net));
    EXPECT_EQ(disp(1), std::to_string(net.Iter_No));
    EXPECT_EQ(net.Result_Exist, -1);
  }
  // The highest iteration number the flow panel showed since the display
  // started afresh.
  int highest_iteration_shown() const {
    const std::string label = "lblDisp(1) = ";
    int highest = 0;
    for (const std::string& line : display.log())
      if (line.rfind(label, 0) == 0) highest = std::max(highest, std::stoi(line.substr(label.size())));
    return highest;
  }

  std::unique_ptr<Network> net_ = two_fan_mine();
  Network& net = *net_;
};

TEST_F(TwoFanMine, TheFlowCalculationEndsWithEveryResultValid) {
  calc_flow();
  expect_continued_and_converged();
  EXPECT_EQ(display.tag(), "Flow-Given");
  EXPECT_EQ(display.enabled("mnuAnalysisComDiagram"), true);
  // The run's end as after any converged run: the flow signs follow the flows.
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      const float q = net.Airway_Flow(n, k);
      EXPECT_EQ(net.Airway_Flow_Sign(n, k), q > 0.0f ? 1 : (q < 0.0f ? -1 : 0)) << n << " " << k;
    }
}

TEST_F(TwoFanMine, TheAnnualAndSeasonalCalculationsConverge) {
  calc_flow();
  start_afresh();
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.Annual_Done, -1);
  // The annual run's first flow runs, for densities far from the last run's,
  // need Newton's steps; its last one starts from flows that have settled.
  EXPECT_GT(highest_iteration_shown(), 101);
  expect_converged();
  EXPECT_EQ(display.tag(), "Annual-Flow");

  net.Month_Index = 7;
  services.boxes.expect_text_containing(replace_annual, answer::Yes);
  services.boxes.expect_text_containing(temp_complete, answer::Yes);
  services.boxes.expect_text_containing(calc_complete);
  Calc_Seasonal(net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  expect_continued_and_converged();
  EXPECT_EQ(display.tag(), "Seasonal-Flow");
}

// Data whose flows have no solution in which every fan draws air from the
// mine: the iteration's own message, then the fan a state of the run drives
// backwards where there is one, and no valid results.
struct NoSolutionCase {
  const char* name;
  std::unique_ptr<Network> (*make)();
  const char* message;
  const char* named;  // the start of the box naming fans driven backwards; none when null
};

class NoSolution : public testing::EngineTest, public ::testing::WithParamInterface<NoSolutionCase> {};

TEST_P(NoSolution, EndsWithTheIterationsMessageAndNoValidResults) {
  auto net = GetParam().make();
  services.boxes.expect_text_containing(GetParam().message);
  if (GetParam().named != nullptr) services.boxes.expect_text_containing(GetParam().named);
  Calc_Flow(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net->Result_Exist, 0);
  EXPECT_EQ(display.tag(), std::nullopt);
}

// Intake 1, drift 1-2, and two surface fans drawing on node 2: a strong one
// at 3 and one at 4 whose 5 mmAq cannot hold against it, so that the strong
// fan draws air in backwards through the weak one.
std::unique_ptr<Network> overpowered_fan() {
  FlowFixture f(4);
  f.airway(1, 2, 200.0f).airway(2, 3, 1.0f).airway(2, 4, 1.0f).intake(1);
  f.main_fan(3, 3, 0, 0, 0, 0, 0).fan_points({{0, 300}, {3000, 280}, {6000, 220}, {9000, 100}});
  f.main_fan(4, 4, 0, 0, 0, 0, 0).fan_points({{0, 5}, {3000, 4}, {6000, 3}, {9000, 1}});
  return f.take();
}

// A loop 1-2-3-1 with a surface fan at 3 and no intake (a loop, so that no
// node is a dead end, which the calculations refuse before the solver runs).
std::unique_ptr<Network> no_intake() {
  FlowFixture f(3);
  f.airway(1, 2, 100.0f).airway(2, 3, 100.0f).airway(1, 3, 100.0f);
  f.main_fan(3, 3, 0, 0, 0, 0, 0).fan_points({{0, 100}, {2000, 95}, {4000, 80}, {6000, 60}});
  return f.take();
}

INSTANTIATE_TEST_SUITE_P(TwoFanMine, NoSolution,
                         ::testing::Values(NoSolutionCase{"AFanItsCurveCannotDeliver", overpowered_fan,
                                                          "Calculation Error about Nodal Pressure occurred",
                                                          "Main fan 2 (4) would deliver -"},
                                           NoSolutionCase{"NoIntake", no_intake,
                                                          "Calculation Error about Nodal Pressure occurred", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
