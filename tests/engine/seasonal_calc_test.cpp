// The seasonal calculation command on the small mine after its annual run:
// the questions and their answers, the flows for the month's densities, and
// every way a run ends early.
#include "engine/seasonal_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/airway_climate.h"
#include "engine/annual_calc.h"
#include "engine/flow_calc.h"
#include "engine/seasonal_solver.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/seasonal_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_diff.h"
#include "tests/support/recording_display.h"
#include "tests/support/wet_bulb_faults.h"

namespace zorvak {
namespace {

using testing::mine_node;
using testing::MinePlace;

const std::string needs_annual = "Seasonal Temp. can be calculated after calculation of Annual Flow Temperature!";
const std::string replace_annual = "Annual Temp. Data will be replaced with Monthly Data!";
const std::string temp_complete = "Temp. & Hum. calculations are complete!";
const std::string calc_complete = "Flow, Temp. & Hum. calculation are complete\rfor  mid Summer";
const std::string driver_failure = "Calculation Error about  Seasonal Temp. Var. occurred";
const std::string solver_failure = "Calculation Error about Seasonal Temp. Var. occurred";

class CalcSeasonal : public testing::EngineTest {
 protected:
  // The small mine after a converged flow run and a converged annual run,
  // for mid summer; the display and the pointer history start afresh.
  std::unique_ptr<Network> mine_after_annual() {
    auto net = testing::small_mine(true);
    testing::seasonal_parameters(*net);
    services.boxes.expect_text_containing("After confirmation, push button !");
    Calc_Flow(*net, display);
    services.boxes.expect_text_containing("Recommendation: Save Annual calculation results,");
    Calc_Annual(*net, display);
    EXPECT_EQ(net->Annual_Done, -1);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    net->Month_Index = 7;
    start_afresh();
    return net;
  }
};

TEST_F(CalcSeasonal, WithoutAnnualResultsRefusesAndChangesNothing) {
  auto net = mine_after_annual();
  net->Annual_Done = 0;
  const auto before = net->clone();
  services.boxes.expect_text_containing(needs_annual);
  Calc_Seasonal(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(*net == *before);
  EXPECT_TRUE(display.log().empty());
  EXPECT_TRUE(pointer_since().empty());
}

TEST_F(CalcSeasonal, DecliningToReplaceTheAnnualDataOnlyRetitlesThePanel) {
  auto net = mine_after_annual();
  const auto before = net->clone();
  services.boxes.expect_text_containing(replace_annual, answer::No);
  Calc_Seasonal(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(*net == *before);
  EXPECT_EQ(display.caption(LabelArray::lblDisp, 0), "for mid Summer");
  EXPECT_TRUE(pointer_since().empty());
}

// No to the flows: the month's temperatures stay with the annual flows, which
// stay valid; the fluctuation diagram may be drawn.
TEST_F(CalcSeasonal, KeepingTheAnnualFlowsStillOpensTheFluctuationDiagram) {
  auto net = mine_after_annual();
  const auto before = net->clone();
  services.boxes.expect_text_containing(replace_annual, answer::Yes);
  services.boxes.expect_text_containing(temp_complete, answer::No);
  Calc_Seasonal(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());

  const Network& w = *net;
  EXPECT_EQ(w.Season_Mode, 1);
  EXPECT_EQ(w.Annual_Mode, 0);
  EXPECT_EQ(w.Result_Exist, -1);
  EXPECT_TRUE(w.Airway_Flow == before->Airway_Flow);
  EXPECT_TRUE(w.Node_Temp_Annual == before->Node_Temp_Annual);
  const std::int16_t fan = mine_node(MinePlace::Fan, true);
  EXPECT_GT(w.Node_Temp(fan), w.Node_Temp_Annual(fan));  // summer air leaves warmer
  EXPECT_GT(w.NTemp_Curve, 0);
  EXPECT_EQ(display.enabled("mnuAnalysisComGraph"), true);
  EXPECT_EQ(display.tag(), std::nullopt);
  EXPECT_EQ(pointer_since(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
}

TEST_F(CalcSeasonal, RecomputesTheFlowsForTheMonthsDensities) {
  auto net = mine_after_annual();
  const auto before = net->clone();
  services.boxes.expect_text_containing(replace_annual, answer::Yes);
  services.boxes.expect_text_containing(temp_complete, answer::Yes);
  services.boxes.expect_text_containing(calc_complete);
  Calc_Seasonal(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());

  const Network& w = *net;
  EXPECT_EQ(w.Result_Exist, -1);
  EXPECT_EQ(w.Annual_Done, -1);
  EXPECT_EQ(w.Season_Mode, 1);
  EXPECT_FALSE(w.Airway_Flow == before->Airway_Flow);
  EXPECT_LT(w.Conv_History(w.Iter_No), w.Flow_Tolerance);
  EXPECT_EQ(display.tag(), "Seasonal-Flow");
  EXPECT_EQ(display.enabled("mnuAnalysisComGraph"), true);
  EXPECT_EQ(pointer_since(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));

  float highest = -50.0f, lowest = 100.0f;
  for (std::int16_t n = 1; n <= w.NNode; ++n)
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) {
      highest = std::max(highest, w.Airway_Temp(n, k));
      lowest = std::min(lowest, w.Airway_Temp(n, k));
    }
  EXPECT_EQ(w.Temp_Max, static_cast<std::int16_t>(std::trunc(highest)));
  EXPECT_EQ(w.Temp_Min, static_cast<std::int16_t>(std::floor(lowest - 1.0f)));

  // The same annual base serves another month: mid winter is colder.
  const auto summer = net->clone();
  net->Month_Index = 1;
  services.boxes.expect_text_containing(replace_annual, answer::Yes);
  services.boxes.expect_text_containing(temp_complete, answer::No);
  Calc_Seasonal(*net, display);
  EXPECT_TRUE(w.Node_Temp_Annual == before->Node_Temp_Annual);
  for (std::int16_t n = 2; n <= w.NNode; ++n) EXPECT_LT(w.Node_Temp(n), summer->Node_Temp(n)) << n;
}

// A flow run that fails leaves no half month marked valid, and none of the
// success: the network is that of before the command, its annual results
// valid (the month's temperatures once stayed, with the results marked
// invalid).
TEST_F(CalcSeasonal, AFailedFlowRunLeavesNoValidResults) {
  auto net = mine_after_annual();
  const std::int16_t a = mine_node(MinePlace::Drift1a, true);
  net->Airway_Resist(a, 1) = net->Airway_Resist(a, 2) = 0.0f;
  const std::int16_t temp_max = net->Temp_Max;
  const auto before = net->clone();
  services.boxes.expect_text_containing(replace_annual, answer::Yes);
  services.boxes.expect_text_containing(temp_complete, answer::Yes);
  services.boxes.expect_text_containing("Calculation Error about Nodal Pressure occurred");
  Calc_Seasonal(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(*net == *before);
  EXPECT_EQ(net->Result_Exist, -1);
  EXPECT_EQ(net->Temp_Max, temp_max);
  EXPECT_EQ(display.tag(), std::nullopt);
  EXPECT_EQ(display.enabled("mnuAnalysisComGraph"), std::nullopt);
  EXPECT_EQ(pointer_since(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
}

// The solver reports its own failure; the command then ends without asking
// about the flows.
TEST_F(CalcSeasonal, AFailedTemperatureRunEndsWithTheSolversMessageOnly) {
  auto net = mine_after_annual();
  net->Rock_Diffus = 0.0f;
  services.boxes.expect_text_containing(replace_annual, answer::Yes);
  services.boxes.expect_text_containing(solver_failure);
  Calc_Seasonal(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net->Season_Mode, 0);
  EXPECT_EQ(net->Result_Exist, -1);
  EXPECT_EQ(display.enabled("mnuAnalysisComGraph"), std::nullopt);
  EXPECT_EQ(pointer_since(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
}

// A month that fails, whichever way, leaves the network exactly as it was
// before the command: the annual temperatures, humidities, wet bulbs, flows,
// Result_Exist and Annual_Done, so the annual results still marked valid are
// whole, and the failure's own message is the one box after the questions.
// (A failed month used to leave the intake air of the month beside the
// annual's other temperatures, still marked valid.)
struct MonthFailure {
  const char* name;
  void (*spoil)(Network&);
  bool temperatures_pass;  // the temperatures are computed and the flows asked for
  const char* message;
};

// Sets `table` to `value` in both slots of the small mine's airway between
// two places (the mine numbered along its flow).
void set_both_slots(Network& w, MinePlace a, MinePlace b, JunctionTable<float> Network::*table, float value) {
  const std::int16_t n = mine_node(a, true), m = mine_node(b, true);
  (w.*table)(n, testing::slot_of(w, n, m)) = value;
  (w.*table)(m, testing::slot_of(w, m, n)) = value;
}

const MonthFailure month_failures[] = {
    {"RockDiffusivityZero", [](Network& w) { w.Rock_Diffus = 0.0f; }, false, solver_failure.c_str()},
    // The fan shaft is the last airway the passes reach: every other one has
    // its month by then.
    {"InfiniteAnnualBaseInTheFanShaft",
     [](Network& w) {
       set_both_slots(w, MinePlace::ReturnLevel1, MinePlace::Fan, &Network::Airway_Temp_Annual,
                      std::numeric_limits<float>::infinity());
     },
     false, solver_failure.c_str()},
    {"FlowRunRefused",
     [](Network& w) { set_both_slots(w, MinePlace::Drift1a, MinePlace::Drift1b, &Network::Airway_Resist, 0.0f); }, true,
     "Calculation Error about Nodal Pressure occurred"},
    // The month and its flows are computed; the temperature colour range of
    // an airway at 40000 deg C does not fit 16 bits, which the command itself
    // catches.
    {"TemperatureRangeBeyond16Bits",
     [](Network& w) {
       set_both_slots(w, MinePlace::Drift1a, MinePlace::Drift1b, &Network::Airway_Temp_Annual, 4.0e4f);
     },
     true, driver_failure.c_str()},
};

class FailedMonth : public CalcSeasonal, public ::testing::WithParamInterface<MonthFailure> {};

TEST_P(FailedMonth, LeavesTheNetworkAsItWasBeforeTheCommand) {
  auto net = mine_after_annual();
  GetParam().spoil(*net);
  const auto before = net->clone();
  services.boxes.expect_text_containing(replace_annual, answer::Yes);
  if (GetParam().temperatures_pass) services.boxes.expect_text_containing(temp_complete, answer::Yes);
  services.boxes.expect_text_containing(GetParam().message);
  Calc_Seasonal(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  const std::string message = GetParam().message;
  const auto& shown = services.boxes.shown();
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [&](const MessageBoxRequest& r) { return r.text.find(message) != std::string::npos; }),
            1);
  EXPECT_EQ(testing::network_differences(*before, *net), std::vector<std::string>{});
  EXPECT_EQ(display.tag(), std::nullopt);
  EXPECT_EQ(pointer_since(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
}

INSTANTIATE_TEST_SUITE_P(CalcSeasonal, FailedMonth, ::testing::ValuesIn(month_failures),
                         [](const auto& info) { return std::string(info.param.name); });

// The fan-loop mine in mid winter: its air leaves through the intake node
// 8. The shaft 6 -> 8 and node 8 get the month that the same calculation
// gives them where node 8 is an ordinary node (they used to keep their
// annual means); node 7, where the air enters, the month's outside air.
TEST_F(CalcSeasonal, AirLeavingThroughAnIntakeNodeFollowsTheMonthLikeAtAnyNode) {
  auto net = testing::fan_loop_mine(60);
  testing::seasonal_parameters(*net);
  services.boxes.expect_text_containing("After confirmation, push button !");
  Calc_Flow(*net, display);
  services.boxes.expect_text_containing("Recommendation: Save Annual calculation results,");
  Calc_Annual(*net, display);
  ASSERT_EQ(net->Annual_Done, -1);
  net->Month_Index = 1;
  auto ordinary = testing::without_intake_node(*net, testing::fan_loop_outlet);
  services.boxes.expect_text_containing(replace_annual, answer::Yes);
  services.boxes.expect_text_containing(temp_complete, answer::Yes);
  services.boxes.expect_text_containing("Flow, Temp. & Hum. calculation are complete\rfor  mid Winter");
  Calc_Seasonal(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  std::int16_t abort = 0;
  Solve_Seasonal_Temp(*ordinary, display, ordinary->Month_Index, Standard_Kind_Factor(), abort);
  ASSERT_EQ(abort, 0);

  const Network& w = *net;
  const std::int16_t out = testing::fan_loop_outlet;
  const std::int16_t k = testing::slot_of(w, out, 6);
  EXPECT_EQ(w.Airway_Temp(out, k), ordinary->Airway_Temp(out, k));
  EXPECT_NE(w.Airway_Temp(out, k), w.Airway_Temp_Annual(out, k));
  EXPECT_EQ(w.Node_Temp(out), ordinary->Node_Temp(out));
  EXPECT_LT(w.Node_Temp(out), w.Node_Temp_Annual(out));  // winter air leaves colder
  EXPECT_EQ(w.Node_Temp(testing::fan_loop_inlet), Seasonal_Intake_Temp(w.Intake_Temp, w.Temp_Diff, 1));
  EXPECT_EQ(testing::wet_bulb_faults(w), std::vector<std::string>{});
}

TEST_F(CalcSeasonal, AMonthOutsideTheSeasonsIsReportedWithTheCommandsSubject) {
  auto net = mine_after_annual();
  net->Month_Index = -1;
  const auto before = net->clone();
  services.boxes.expect_text_containing(driver_failure);
  Calc_Seasonal(*net, display);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(*net == *before);
}

}  // namespace
}  // namespace zorvak
