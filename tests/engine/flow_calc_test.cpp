// The flow calculation command on the sample network and small fixtures: the
// question, the run, the success state, the density correction and every way
// a run can fail.
#include "engine/flow_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow_solver.h"
#include "model/init_data.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/engine/panel_checks.h"
#include "tests/support/fake_services.h"
#include "tests/support/raised.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::every_caption_repainted_at_once;
using testing::FlowFixture;
using testing::raised_error;
using testing::RecordingDisplay;

const std::string push_button = "After confirmation, push button !";
const std::string use_results = "Calculation results are existing!";
const std::string airflow_failure = "Calculation Error about Airflow  occurred, please check data !";

// 1.293 / (1 + 0.0037 t) at elevation 0, held as a float.
float density_at(float t) { return static_cast<float>(1.293 / (0.0037 * t + 1.0)); }

bool logged(const RecordingDisplay& display, const std::string& line) {
  const auto& log = display.log();
  return std::find(log.begin(), log.end(), line) != log.end();
}

// The built-in sample: intake 1, airways 1-2-3-4-5 of equal resistance at
// elevation 0, a surface fan at 5 with a flat curve of 100 mmAq.
class CalcFlow : public testing::EngineTest {
 protected:
  CalcFlow() : net_(Network::create()), net(*net_) { Init_Data(net); }

  // A first converged run, so that results exist; the display and the
  // pointer history start afresh after it.
  void run_to_results() {
    services.boxes.expect_text_containing(push_button);
    Calc_Flow(net, display);
    ASSERT_EQ(net.Result_Exist, -1);
    start_afresh();
  }

  // Every airway's temperature.
  void set_airway_temps(float t) {
    for (std::int16_t n = 1; n <= net.NNode; ++n)
      for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) net.Airway_Temp(n, k) = t;
  }

  // The flows and densities the solver alone reaches from the present state.
  std::unique_ptr<Network> solver_alone() {
    auto copy = net.clone();
    RecordingDisplay quiet;
    std::int16_t status = 0;
    Solve_Flow(*copy, quiet, copy->Flow_Tolerance, status);
    EXPECT_EQ(status, 1);
    return copy;
  }

  std::unique_ptr<Network> net_;
  Network& net;
};

TEST_F(CalcFlow, TheSampleRunShowsItsProgressAndEndsWithEveryResultValid) {
  services.boxes.expect_text_containing(push_button);
  Calc_Flow(net, display);

  // The title first, then the starting heads.
  ASSERT_GE(display.log().size(), 6u);
  EXPECT_EQ(display.log()[0], "lblDisp(0) = for given Thermal Conditions");
  EXPECT_EQ(display.log()[2], "lblTitle(1) = 100.0mmH2O");
  EXPECT_EQ(display.log()[4], "lblTitle(3) = -30.0mmH2O");

  // The last iteration's panel: 132.22 m3/s is 7933.3 m3/min.
  ASSERT_EQ(net.Iter_No, 14);
  EXPECT_EQ(disp(1), "14");
  EXPECT_EQ(disp(2), "0.0");
  EXPECT_EQ(disp(3), "# 1  -> -100.0\r");
  EXPECT_EQ(disp(4), "# 1  -> 7933.3\r");
  EXPECT_EQ(disp(5), "9.06E-02");
  EXPECT_EQ(disp(6), "4");
  // One bar value per iteration, from an error of 1.2E04 (5) to convergence
  // (100), then 0 from the result panel.
  const std::vector<int> bar = display.percents_written(0);
  ASSERT_EQ(bar.size(), 15u);
  EXPECT_EQ(bar.front(), 5);
  EXPECT_EQ(bar[13], 100);
  EXPECT_EQ(bar.back(), 0);
  EXPECT_EQ(display.percent(1), std::nullopt);

  // The success state, written after the last iteration.
  EXPECT_EQ(net.Result_Exist, -1);
  EXPECT_EQ(display.tag(), "Flow-Given");
  for (const ControlName& c : {ControlName("mnuAnalysisComDiagram"), ControlName("mnuAnalysisComAnnual"),
                               ControlName("fraSprtr"), ControlName("optWetR", 0), ControlName("optWetR", 1)})
    EXPECT_EQ(display.enabled(c), true) << c.name;
  EXPECT_EQ(display.visible({"fraBase", 1}), true);
  const auto& log = display.log();
  EXPECT_GT(std::find(log.begin(), log.end(), "enable mnuAnalysisComAnnual 1"),
            std::find(log.begin(), log.end(), "lblDisp(1) = 14"));

  // The panel keeps the run's own thermal basis and shows the intake air.
  EXPECT_EQ(disp(0), "for given Thermal Conditions");
  EXPECT_EQ(disp(13), "5.61");
  EXPECT_EQ(disp(15), "4.72");
  EXPECT_EQ(disp(16), "0.0043");

  // Every airway carries the fan's flow at the intake's density.
  for (std::int16_t n = 1; n <= 4; ++n) {
    const auto m = static_cast<std::int16_t>(n + 1);
    EXPECT_NEAR(testing::flow_between(net, n, m), 132.22f, 0.01f) << n;
    EXPECT_EQ(net.Airway_Density(n, testing::slot_of(net, n, m)), density_at(9.0f));
    EXPECT_EQ(net.Airway_Flow_Sign(n, testing::slot_of(net, n, m)), 1);
    EXPECT_EQ(net.Airway_Flow_Sign(m, testing::slot_of(net, m, n)), -1);
  }
  EXPECT_EQ(services.pointer.history(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
  EXPECT_TRUE(every_caption_repainted_at_once(display));
}

// After results exist, each warmed to 20 degrees so that a fresh start (which
// gives every airway the intake's 9 degrees) shows.
struct AnswerCase {
  const char* name;
  std::int16_t answer;
  bool fresh_start;         // Init_Fan_Point(1) and Set_Const_Temp(1) ran
  std::int16_t iterations;  // of the second run
};

class UseResults : public CalcFlow, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(UseResults, YesStartsFromTheLastResultsAndNoStartsAfresh) {
  run_to_results();
  set_airway_temps(20.0f);
  for (std::int16_t n = 1; n <= net.NNode; ++n) net.Node_Temp(n) = 20.0f;

  services.boxes.expect_text_containing(use_results, GetParam().answer);
  services.boxes.expect_text_containing(push_button);
  Calc_Flow(net, display);

  EXPECT_EQ(net.Result_Exist, -1);
  EXPECT_EQ(net.Iter_No, GetParam().iterations);
  EXPECT_EQ(display.repaints(LabelArray::lblTitle, 1), GetParam().fresh_start ? 1 : 0);
  EXPECT_EQ(net.Airway_Temp(2, 1), GetParam().fresh_start ? 9.0f : 20.0f);
  EXPECT_NEAR(testing::flow_between(net, 1, 2), 132.22f, 0.01f);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

INSTANTIATE_TEST_SUITE_P(CalcFlow, UseResults,
                         ::testing::Values(AnswerCase{"Yes", answer::Yes, false, 1},
                                           AnswerCase{"No", answer::No, true, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcFlow, CancelEndsTheCommandWithNothingChanged) {
  run_to_results();
  net.Node_Press(3) = -60.0;  // a state a fresh start or a run would change
  const auto before = net.clone();

  services.boxes.expect_text_containing(use_results, answer::Cancel);
  Calc_Flow(net, display);

  EXPECT_TRUE(net == *before);
  EXPECT_EQ(display.log(),
            (std::vector<std::string>{"lblDisp(0) = for given Thermal Conditions", "repaint lblDisp(0)"}));
  EXPECT_TRUE(pointer_since().empty());
}

struct BasisCase {
  const char* name;
  std::int16_t annual_mode;
  std::int16_t season_mode;
  std::int16_t month;
  const char* title;
};

class ThermalBasis : public CalcFlow, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(ThermalBasis, TitlesTheRunAndStaysAsThePanelSubtitleAfterIt) {
  net.Annual_Mode = GetParam().annual_mode;
  net.Season_Mode = GetParam().season_mode;
  net.Month_Index = GetParam().month;
  services.boxes.expect_text_containing(push_button);
  Calc_Flow(net, display);
  ASSERT_EQ(net.Result_Exist, -1);
  EXPECT_EQ(display.log().front(), std::string("lblDisp(0) = ") + GetParam().title);
  EXPECT_EQ(disp(0), GetParam().title);
  EXPECT_EQ(display.repaints(LabelArray::lblDisp, 0), 2);
}

INSTANTIATE_TEST_SUITE_P(CalcFlow, ThermalBasis,
                         ::testing::Values(BasisCase{"Annual", 1, 0, 10, "for Anual Ave. Temp."},
                                           BasisCase{"AnnualBeforeSeasonal", 1, 1, 10, "for Anual Ave. Temp."},
                                           BasisCase{"Seasonal", 0, 1, 0, "for early Winter"},
                                           BasisCase{"SeasonalNameWithItsBlank", 0, 1, 6, "for early Summer "},
                                           BasisCase{"GivenConditions", 0, 0, 10, "for given Thermal Conditions"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An airway at 30 degrees with the intake at 10 carries
// its flow times (1 + 0.0037 x 30) / (1 + 0.0037 x 10) = 1.07136.
TEST_F(CalcFlow, TheDensityCorrectionTurnsTheFlowsIntoVolumeFlowsAtEachAirwaysDensity) {
  run_to_results();
  set_airway_temps(30.0f);
  net.Node_Temp(1) = 10.0f;
  const auto reference = solver_alone();

  services.boxes.expect_text_containing(use_results, answer::Yes);
  services.boxes.expect_text_containing(push_button);
  Calc_Flow(net, display);

  ASSERT_EQ(net.Result_Exist, -1);
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      EXPECT_NEAR(net.Airway_Flow(n, k) / reference->Airway_Flow(n, k), 1.07136f, 2e-6f) << n << "," << k;
      EXPECT_EQ(net.Airway_Density(n, k), density_at(30.0f));
    }
  }
}

TEST(DensityCorrection, UsesTheExactMeanElevationForTheDensityWhichCancelsInTheFlow) {
  // Nodes at 0 and -1 m: the mean -0.5 m, not floored to -1 as the solver does.
  FlowFixture f(2, {0, -1});
  f.airway(1, 2, 1000.0f, 0, 30.0f).intake(1);
  Network& net = f.net();
  net.Node_Temp(1) = 10.0f;
  net.Airway_Flow(1, 1) = 10.0f;
  net.Airway_Flow(2, 1) = -10.0f;

  correct_flow_density(net);

  EXPECT_NEAR(net.Airway_Flow(1, 1), 10.7136f, 1e-4f);
  EXPECT_EQ(net.Airway_Flow(2, 1), -net.Airway_Flow(1, 1));
  const auto rho = static_cast<float>(1.293 / 1.111 * std::exp(0.5 / 8620.0));
  EXPECT_FLOAT_EQ(net.Airway_Density(1, 1), rho);
  EXPECT_FLOAT_EQ(net.Airway_Density(2, 1), rho);
}

struct BadDensityCase {
  const char* name;
  float intake_temp;  // Node_Temp of the intake node
  float airway_temp;  // of the second airway, 2-3
  float flow;         // of every airway, m3/s
};

class BadDensity : public ::testing::TestWithParam<BadDensityCase> {};

TEST_P(BadDensity, FailsBeforeWritingAnything) {
  FlowFixture f(3);
  f.airway(1, 2, 1000.0f, 0, 30.0f).airway(2, 3, 1000.0f, 0, GetParam().airway_temp).intake(1);
  Network& net = f.net();
  net.Node_Temp(1) = GetParam().intake_temp;
  for (std::int16_t n = 1; n <= 3; ++n)
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k)
      net.Airway_Flow(n, k) = net.Junc_Node(n, k) > n ? GetParam().flow : -GetParam().flow;
  const auto before = net.clone();

  EXPECT_EQ(raised_error([&] { correct_flow_density(net); }), ErrorCode::CalculationError);
  EXPECT_TRUE(net.Airway_Flow == before->Airway_Flow);
  EXPECT_TRUE(net.Airway_Density == before->Airway_Density);
}

constexpr float inf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(DensityCorrection, BadDensity,
                         ::testing::Values(
                             // 1 + 0.0037 t is 0 at -270.27 degrees and negative below.
                             BadDensityCase{"AirwayWhereTheExpansionIsNegative", 10.0f, -270.3f, 10.0f},
                             BadDensityCase{"IntakeWhereTheExpansionIsNegative", -300.0f, 30.0f, 10.0f},
                             BadDensityCase{"InfiniteTemperature", 10.0f, inf, 10.0f},
                             BadDensityCase{"TemperatureNotANumber", 10.0f, std::numeric_limits<float>::quiet_NaN(),
                                            10.0f},
                             // A density so small that the corrected flow leaves the float range.
                             BadDensityCase{"FlowBeyondTheFloatRange", 10.0f, 3e38f, 1000.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcFlow, AFailureAfterConvergenceLeavesTheSolversFlowsAndNoValidResults) {
  run_to_results();
  set_airway_temps(30.0f);
  // The last airway, 4-5, is colder than the density rule allows: the
  // airways before it would be corrected first.
  net.Airway_Temp(4, testing::slot_of(net, 4, 5)) = -300.0f;
  net.Airway_Temp(5, testing::slot_of(net, 5, 4)) = -300.0f;
  const auto reference = solver_alone();

  services.boxes.expect_text_containing(use_results, answer::Yes);
  services.boxes.expect_text_containing(airflow_failure);
  Calc_Flow(net, display);

  EXPECT_EQ(net.Result_Exist, 0);
  EXPECT_TRUE(net.Airway_Flow == reference->Airway_Flow);
  EXPECT_TRUE(net.Airway_Density == reference->Airway_Density);
  EXPECT_EQ(display.tag(), std::nullopt);
  EXPECT_FALSE(logged(display, "enable mnuAnalysisComAnnual 1"));
  EXPECT_EQ(display.repaints(LabelArray::lblDisp, 13), 0);  // no result panel
  EXPECT_EQ(services.pointer.get(), pointer::Default);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

TEST_F(CalcFlow, AFanCurveWithoutAPositiveHeadEndsTheRunWithTheResultsMarkedInvalid) {
  run_to_results();
  for (std::int16_t j = 1; j <= net.MFan_NPoint(1); ++j) net.MFan_H(1, j) = -10.0f;

  services.boxes.expect_text_containing(use_results, answer::No);
  services.boxes.expect_text_containing(airflow_failure);
  Calc_Flow(net, display);

  // The fresh start had begun to overwrite the last results.
  EXPECT_EQ(net.Result_Exist, 0);
  EXPECT_EQ(net.MFan_Limit_Flow(1), 0.0f);
  EXPECT_EQ(display.repaints(LabelArray::lblDisp, 1), 0);  // the solver never ran
  EXPECT_EQ(pointer_since(), (std::vector<std::int16_t>{pointer::Default}));
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

// The failure names what failed below the message: here the fan the limit
// flow search finds no head for.
TEST_F(CalcFlow, AFailureOfTheFanSetUpNamesTheFan) {
  for (std::int16_t j = 1; j <= net.MFan_NPoint(1); ++j) net.MFan_H(1, j) = -10.0f;

  services.boxes.expect_text_containing(airflow_failure);
  Calc_Flow(net, display);

  ASSERT_EQ(services.boxes.shown().size(), 1u);
  EXPECT_EQ(services.boxes.shown()[0].detail, "main fan 1: no positive flow with a head of 0 or more");
  EXPECT_EQ(net.Result_Exist, 0);
}

TEST_F(CalcFlow, AFailureBeforeAnythingChangedKeepsTheResults) {
  run_to_results();
  net.Season_Mode = 1;
  net.Month_Index = 14;  // no such season: the title cannot be made
  const auto before = net.clone();

  services.boxes.expect_text_containing(airflow_failure);
  Calc_Flow(net, display);

  EXPECT_TRUE(net == *before);
  EXPECT_TRUE(display.log().empty());
}

TEST_F(CalcFlow, ARunThatDoesNotConvergeShowsNoSuccess) {
  net.Flow_Tolerance = 0.0f;  // no error is ever below it
  services.boxes.expect_text_containing("interrupted by the number of iterations (>100)");
  Calc_Flow(net, display);

  EXPECT_EQ(net.Result_Exist, 0);
  EXPECT_EQ(net.Iter_No, 101);
  EXPECT_EQ(display.tag(), std::nullopt);
  EXPECT_EQ(display.enabled("mnuAnalysisComAnnual"), std::nullopt);
  EXPECT_EQ(display.visible({"fraBase", 1}), std::nullopt);
  EXPECT_EQ(display.percent(0), 0);
  EXPECT_EQ(disp(13), "");
  EXPECT_EQ(services.pointer.history(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

}  // namespace
}  // namespace zorvak
