// The flow calculation on small networks whose main fans work near the ends
// of their curves (tests/fixtures/fan-curves, each file's solution in its
// README): every run ends at the solution of the fans' own curves, not on the
// bounds with which the iteration damps its fans, and a run whose solution has
// a fan outside the flows of its points tells the user so, once, with the
// results valid.
#include "engine/fan_law.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/annual_calc.h"
#include "engine/flow_calc.h"
#include "engine/seasonal_calc.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/fan_curve_files.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/engine/panel_checks.h"
#include "tests/engine/reference_fan_law.h"
#include "tests/engine/seasonal_fixtures.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::panel_values;

const std::string use_results = "Calculation results are existing!";
const std::string push_button = "After confirmation, push button !";
const std::string outside_points = "works at ";
const std::string save_annual = "Recommendation: Save Annual calculation results,";
const std::string replace_annual = "Annual Temp. Data will be replaced with Monthly Data!";
const std::string temp_complete = "Temp. & Hum. calculations are complete!";
const std::string calc_complete = "Flow, Temp. & Hum. calculation are complete";

class FanCurveTest : public testing::EngineTest {
 protected:
  FanCurveTest() { services.folder.set(dir.folder()); }

  // The network of tests/fixtures/fan-curves/<name>.azv, read as File > Open reads it.
  std::unique_ptr<Network> read(const std::string& name) { return testing::read_fan_curve_file(name); }

  testing::TempDir dir;
};

// The flow main fan f delivers (m3/s): what arrives at its suction node
// through its other airways.
double delivered(const Network& w, std::int16_t f) {
  const std::int16_t s = w.MFan_Suction(f);
  const std::int16_t d = w.MFan_Discharge(f);
  double arriving = 0.0;
  for (std::int16_t k = 1; k <= w.Node_NJunc(s); ++k)
    if (s == d || w.Junc_Node(s, k) != d) arriving -= w.Airway_Flow(s, k);
  return arriving;
}

// The accuracy the solutions are held to: max(0.02 m3/s, 0.2 %).
double allowed(double flow) { return std::max(0.02, 0.002 * std::fabs(flow)); }

struct CurveCase {
  const char* name;
  bool from_results;          // the file holds results, and the user starts from them
  std::vector<double> flows;  // m3/s each fan delivers at the solution of the curves
  std::vector<double> heads;  // mmAq of each fan there; NaN where the README gives none
};

class FanCurveNetworks : public FanCurveTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(FanCurveNetworks, EndAtTheSolutionOfTheirCurvesWithNoFanOutsideItsPoints) {
  const CurveCase& c = GetParam();
  auto net = read(c.name);
  ASSERT_EQ(net->NMain_Fan, static_cast<std::int16_t>(c.flows.size()));
  if (c.from_results) services.boxes.expect_text_containing(use_results, answer::Yes);
  services.boxes.expect_text_containing(push_button);  // any other box fails the test
  Calc_Flow(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net->Result_Exist, -1);
  for (std::int16_t f = 1; f <= net->NMain_Fan; ++f) {
    const double expected = c.flows[static_cast<std::size_t>(f - 1)];
    const double Q = delivered(*net, f);
    EXPECT_NEAR(Q, expected, allowed(expected)) << "main fan " << f;
    const double head = c.heads[static_cast<std::size_t>(f - 1)];
    if (!std::isnan(head)) {
      EXPECT_NEAR(net->MFan_Press(f), head, 0.01) << "main fan " << f;
    }
    EXPECT_NEAR(net->MFan_Press(f), testing::ReferenceFanLaw(*net, f).head(Q), 0.01) << "main fan " << f;
  }
  // The panel's fan lines are the fans' pressures and delivered flows of the results.
  const std::vector<double> shown_flows = panel_values(display.caption(LabelArray::lblDisp, 4));
  const std::vector<double> shown_press = panel_values(display.caption(LabelArray::lblDisp, 3));
  ASSERT_EQ(shown_flows.size(), c.flows.size());
  ASSERT_EQ(shown_press.size(), c.flows.size());
  for (std::int16_t f = 1; f <= net->NMain_Fan; ++f) {
    const auto i = static_cast<std::size_t>(f - 1);
    EXPECT_NEAR(shown_flows[i], delivered(*net, f) * 60.0, 0.05) << "main fan " << f;
    EXPECT_NEAR(shown_flows[i] / 60.0, c.flows[i], allowed(c.flows[i])) << "main fan " << f;
    EXPECT_NEAR(shown_press[i], -net->MFan_Press(f), 0.005) << "main fan " << f;
  }
}

constexpr double none = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(FanCurves, FanCurveNetworks,
                         ::testing::Values(
                             // Formerly at rest on the head floor: 471.5 m3/min at 3.0 mmAq.
                             CurveCase{"rep1_surface", false, {235.2 / 60}, {0.77}},
                             // The booster formerly held at 313.8 m3/min and 13.19 mmAq by a limit flow cut to 140.
                             CurveCase{"rep2_booster", false, {233.8 / 60, 233.8 / 60}, {14.2, 1.00}},
                             // The booster formerly at 248.7 m3/min on the head floor, 3.00 mmAq.
                             CurveCase{"rep3_floor", false, {233.9 / 60, 233.9 / 60}, {14.2, 1.01}},
                             // Two equal humped fans in parallel, from the starting values: the symmetric solution.
                             CurveCase{"N1_parallel_hump", false, {2.063, 2.063}, {none, none}},
                             // The same started from a saved solution of the curves with one fan on
                             // the rising side of its hump: it stays there (it formerly moved to
                             // 3.380 / 0.374 m3/s, one fan below its lowest bound, off its curve).
                             CurveCase{"N1_from_asym_curve", true, {0.892, 3.029}, {none, none}},
                             // One airway from the intake to a surface fan: the stop test has no node to
                             // balance, and the run formerly ended after one iteration with the fan at
                             // 3.0 mmAq (15 % of shut-off) and 103.9 m3/min, off its curve.
                             CurveCase{"one_airway_floor", false, {2.980}, {8.88}},
                             // Two intakes whose flows balance at the node before the fan in the first
                             // iteration: that node passed the stop test at once, with the fan off its curve.
                             CurveCase{"balanced_intakes", false, {3.066}, {8.23}},
                             // Two circuits of one airway each, a fan at the end of each: no node to
                             // balance, and both fans formerly on their head floor.
                             CurveCase{"two_circuits", false, {2.980, 2.980}, {8.88, 8.88}},
                             // A small fan whose points end at 57.8 m3/min, where its fit is just below 0:
                             // the search for its limit flow formerly stepped past 0 and refused the run.
                             CurveCase{"small_fan", false, {45.4 / 60}, {none}},
                             // Three separate circuits at a tolerance of 0.01 m3/min, two of them with an
                             // underground fan, each fan's points barely covering its flow (the first and
                             // third fans just above their first points, the second just below its last):
                             // the iteration diverges, and Newton's continuation passes the stop test with
                             // every fan on its law without its own imbalance coming within its share of
                             // the tolerance. The run formerly ended "interrupted by divergence of results".
                             CurveCase{"tight_circuits", false, {2.3143, 0.6330, 0.7816}, {4.78, 0.48, none}}),
                         [](const auto& info) { return std::string(info.param.name); });

// two_fans_outside.azv: the chain 1-2-3-4-5 of rep2_booster (400, 200, 400, 1
// murgue), its surface fan at 5 now 36 (1 - (Q / 600)^2) mmAq with points
// from 300 to 600 m3/min only, and the booster 2-3 of rep2 (points 0 to 240
// m3/min): the surface fan works below its first point and drives the
// booster beyond its free delivery, where it acts as a resistance.
class TwoFansOutside : public FanCurveTest {
 protected:
  // The flow (m3/s) of the chain at the solution of the fans' laws as the
  // network now holds them: 1.001 Q^2 = h1(Q) + h2(Q), found by bisection
  // (the left side rises with Q, the right side falls).
  static double chain_solution(const Network& w) {
    const testing::ReferenceFanLaw surface(w, 1), booster(w, 2);
    double lo = 0.1, hi = 20.0;
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      (surface.head(mid) + booster.head(mid) - 1.001 * mid * mid > 0.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }

  // Checks the box naming both fans against the solution of their laws.
  void expect_message_of_both_fans(const Network& w, const std::string& text) const {
    const std::regex pattern(
        "Main fan 1 \\(5\\) works at (-?[0-9]+\\.[0-9]) m3/min, below the first point of its curve "
        "\\(300\\.0 m3/min\\); its head there is (-?[0-9]+\\.[0-9]{2}) mmAq\\.\r"
        "Main fan 2 \\(2-3\\) works at (-?[0-9]+\\.[0-9]) m3/min, beyond the last point of its curve "
        "\\(240\\.0 m3/min\\); its head there is (-?[0-9]+\\.[0-9]{2}) mmAq\\.\r"
        "\\[Recommendation: Check the head-flow points of the fan: outside them its curve is only continued by a "
        "straight line !\\]");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, pattern)) << text;
    const double Q = chain_solution(w);
    EXPECT_NEAR(std::stod(m[1]) / 60.0, Q, allowed(Q));
    EXPECT_NEAR(std::stod(m[3]) / 60.0, Q, allowed(Q));
    // The heads, below and above 0, within what the flow's accuracy makes along each law.
    const testing::ReferenceFanLaw surface(w, 1), booster(w, 2);
    EXPECT_NEAR(std::stod(m[2]), surface.head(Q), std::fabs(surface.slope(Q)) * allowed(Q) + 0.005);
    EXPECT_NEAR(std::stod(m[4]), booster.head(Q), std::fabs(booster.slope(Q)) * allowed(Q) + 0.005);
    EXPECT_LT(booster.head(Q), 0.0);
  }

  // The network after a flow calculation, which names both fans.
  std::unique_ptr<Network> calculated() {
    auto net = read("two_fans_outside");
    services.boxes.expect_text_containing(outside_points);
    services.boxes.expect_text_containing(push_button);
    Calc_Flow(*net, display);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    return net;
  }

  // The one box that names fans outside their points, among those shown.
  std::string outside_box() const {
    std::string found;
    int count = 0;
    for (const MessageBoxRequest& box : services.boxes.shown())
      if (box.text.find(outside_points) != std::string::npos) {
        found = box.text;
        ++count;
      }
    EXPECT_EQ(count, 1);
    return found;
  }
};

TEST_F(TwoFansOutside, TheFlowCalculationNamesBothFansOnceAndKeepsTheResultsValid) {
  auto net = calculated();
  EXPECT_EQ(net->Result_Exist, -1);
  EXPECT_EQ(display.tag(), "Flow-Given");
  // The fans' own flow is the chain's (the flows are corrected for density
  // afterwards, at one temperature by nothing).
  const double Q = chain_solution(*net);
  for (std::int16_t f = 1; f <= 2; ++f) EXPECT_NEAR(delivered(*net, f), Q, allowed(Q)) << "main fan " << f;
  expect_message_of_both_fans(*net, outside_box());
}

// With the airways warmer than the intake air the density correction changes
// every flow: the box quotes each fan at the flow the panel shows.
TEST_F(TwoFansOutside, TheBoxQuotesTheFlowsThePanelShows) {
  auto net = calculated();
  for (std::int16_t n = 1; n <= net->NNode; ++n)
    for (std::int16_t k = 1; k <= net->Node_NJunc(n); ++k) net->Airway_Temp(n, k) = 40.0f;

  const std::size_t before = services.boxes.shown().size();
  services.boxes.expect_text_containing(use_results, answer::Yes);
  services.boxes.expect_text_containing(outside_points);
  services.boxes.expect_text_containing(push_button);
  Calc_Flow(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  const std::string text = services.boxes.shown()[before + 1].text;
  const std::regex quoted("works at (-?[0-9]+\\.[0-9]) m3/min");
  std::vector<double> quoted_flows;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
    quoted_flows.push_back(std::stod((*it)[1]));
  const std::vector<double> shown = panel_values(display.caption(LabelArray::lblDisp, 4));
  ASSERT_EQ(quoted_flows.size(), 2U) << text;
  ASSERT_EQ(shown.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(quoted_flows[i], shown[i], 0.051) << "main fan " << i + 1;
    EXPECT_NEAR(quoted_flows[i], delivered(*net, static_cast<std::int16_t>(i + 1)) * 60.0, 0.051);
  }
}

TEST_F(TwoFansOutside, TheAnnualAndSeasonalCalculationsNameThemOnceARun) {
  auto net = read("two_fans_outside");
  testing::seasonal_parameters(*net);
  net->Wet_Method_Tag = "evaporate";
  services.boxes.expect_text_containing(outside_points);
  services.boxes.expect_text_containing(push_button);
  Calc_Flow(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());

  // The annual run solves the flows once a turn; the box comes once, at its end.
  const std::size_t before_annual = services.boxes.shown().size();
  services.boxes.expect_text_containing(outside_points);
  services.boxes.expect_text_containing(save_annual);
  Calc_Annual(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net->Annual_Done, -1);
  EXPECT_EQ(net->Result_Exist, -1);
  EXPECT_EQ(services.boxes.shown().size(), before_annual + 2);
  expect_message_of_both_fans(*net, services.boxes.shown()[before_annual].text);

  net->Month_Index = 7;
  const std::size_t before_seasonal = services.boxes.shown().size();
  services.boxes.expect_text_containing(replace_annual, answer::Yes);
  services.boxes.expect_text_containing(temp_complete, answer::Yes);
  services.boxes.expect_text_containing(outside_points);
  services.boxes.expect_text_containing(calc_complete);
  Calc_Seasonal(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net->Result_Exist, -1);
  expect_message_of_both_fans(*net, services.boxes.shown()[before_seasonal + 2].text);
}

// parallel_backwards.azv: a strong and a weak surface fan in parallel behind
// one intake drift. The only balance has the weak fan driven backwards, which
// no solution allows: the run fails, and the box after the failure names the
// weak fan alone, at the flow the panel shows at the end of the run.
TEST_F(FanCurveTest, ABackwardsFanIsNamedAtTheFlowThePanelShows) {
  auto net = read("parallel_backwards");
  services.boxes.expect_text_containing("Calculation Error about Nodal Pressure occurred");
  services.boxes.expect_text_containing("Main fan 2 (4) would deliver -");
  Calc_Flow(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net->Result_Exist, 0);
  const std::string text = services.boxes.shown().back().text;
  EXPECT_EQ(text.find("Main fan 1"), std::string::npos) << text;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex("would deliver (-[0-9]+\\.[0-9]) m3/min"))) << text;
  const std::vector<double> shown = panel_values(display.caption(LabelArray::lblDisp, 4));
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_NEAR(std::stod(m[1]), shown[1], 0.1);
}

// Networks whose pressures no balance fixes, each with the box that names
// the node the calculations refuse it for. Whatever a solver made of them
// would be no balance of the mine: every calculation refuses the network
// before it runs, as the data check does, and leaves no result marked valid.
struct RefusedNetwork {
  const char* name;
  const char* file;                     // a file of tests/fixtures/fan-curves, or
  std::unique_ptr<Network> (*build)();  // a network built here
  const char* message;
};

const RefusedNetwork refused_networks[] = {
    // dead_end.azv: intake 1; airways 1-2, 2-3 and 2-4 of 500 murgue; a
    // surface fan at 3, 40 (1 - (Q/5)^2) mmAq; node 4 has one airway and
    // neither an intake nor a fan.
    {"DeadEnd", "dead_end", nullptr, "The number of connected airways at Node No. 4 is only one."},
    {"Island", nullptr, testing::unreached_island, "No intake and no surface main fan reaches Node No. 5."},
    // A part that only an underground main fan drives, from each of three
    // starting pressures: a balance would leave its pressures where each put
    // them.
    {"UndergroundFanIslandFrom03", nullptr, [] { return testing::underground_fan_island(0.3f); },
     "No intake and no surface main fan reaches Node No. 5."},
    {"UndergroundFanIslandFrom06", nullptr, [] { return testing::underground_fan_island(0.6f); },
     "No intake and no surface main fan reaches Node No. 5."},
    {"UndergroundFanIslandFrom10", nullptr, [] { return testing::underground_fan_island(1.0f); },
     "No intake and no surface main fan reaches Node No. 5."},
    {"OnlyAnUndergroundFanNoIntake", nullptr, testing::underground_fan_alone,
     "No intake and no surface main fan reaches Node No. 1."},
};

enum class Command { Flow, Annual, Seasonal };

std::string command_name(Command command) {
  switch (command) {
    case Command::Flow:
      return "Flow";
    case Command::Annual:
      return "Annual";
    case Command::Seasonal:
      break;
  }
  return "Seasonal";
}

// Failures name the network and the calculation.
void PrintTo(const RefusedNetwork& refused, std::ostream* os) { *os << refused.name; }
void PrintTo(Command command, std::ostream* os) { *os << command_name(command); }

class Refused : public FanCurveTest, public ::testing::WithParamInterface<std::tuple<RefusedNetwork, Command>> {};

TEST_P(Refused, IsRefusedNamingTheNodeWithNoResultValid) {
  const auto& [refused, command] = GetParam();
  auto net = refused.file != nullptr ? read(refused.file) : refused.build();
  testing::seasonal_parameters(*net);
  net->Wet_Method_Tag = "evaporate";
  // Results marked valid, as a file saved with them would mark them, and an
  // annual base for the seasonal calculation.
  net->Result_Exist = -1;
  net->Annual_Done = -1;
  net->Month_Index = 7;
  const auto before = net->clone();
  services.boxes.expect_text_containing(refused.message);
  switch (command) {
    case Command::Flow:
      Calc_Flow(*net, display);
      break;
    case Command::Annual:
      Calc_Annual(*net, display);
      break;
    case Command::Seasonal:
      Calc_Seasonal(*net, display);
      break;
  }
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(services.boxes.shown().size(), 1U);
  EXPECT_EQ(net->Result_Exist, 0);
  // Nothing was iterated: the pressures and flows are those it came with.
  EXPECT_TRUE(net->Node_Press == before->Node_Press);
  EXPECT_TRUE(net->Airway_Flow == before->Airway_Flow);
  EXPECT_EQ(net->Iter_No, before->Iter_No);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculation, Refused,
                         ::testing::Combine(::testing::ValuesIn(refused_networks),
                                            ::testing::Values(Command::Flow, Command::Annual, Command::Seasonal)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + command_name(std::get<1>(info.param));
                         });

// A fan is driven backwards only at a flow that the panel shows below
// 0.0 m3/min (one decimal): one that shows as 0.0 or -0.0 stands still.
TEST(FansDrivenBackwards, AreTheFansWhoseFlowShowsBelowZero) {
  const struct {
    double m3_per_min;
    bool backwards;
  } fans[] = {{-12.0, true}, {-0.06, true}, {-0.04, false}, {-0.001, false}, {-0.0, false}, {0.0, false}, {3.0, false}};
  auto net = Network::create();
  net->NMain_Fan = static_cast<std::int16_t>(std::size(fans));
  std::vector<double> flows(std::size(fans) + 1, 0.0);
  std::vector<std::pair<std::int16_t, double>> expected;
  for (std::int16_t f = 1; f <= net->NMain_Fan; ++f) {
    const auto& fan = fans[f - 1];
    net->MFan_Suction(f) = static_cast<std::int16_t>(2 * f);
    net->MFan_Discharge(f) = static_cast<std::int16_t>(2 * f + 1);
    flows[static_cast<std::size_t>(f)] = fan.m3_per_min / 60.0;
    if (fan.backwards) expected.emplace_back(f, fan.m3_per_min);
  }
  std::vector<std::pair<std::int16_t, double>> named;
  for (const FanBackwards& b : fans_driven_backwards(*net, flows)) {
    EXPECT_EQ(b.suction, 2 * b.fan);
    EXPECT_EQ(b.discharge, 2 * b.fan + 1);
    named.emplace_back(b.fan, std::round(b.flow * 1000.0) / 1000.0);
  }
  EXPECT_EQ(named, expected);
}

}  // namespace
}  // namespace zorvak
