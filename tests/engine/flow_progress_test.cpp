// The progress display of a flow run: the "Pressure Analysis" panel, its
// progress bar and the convergence history.
#include "engine/flow_progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/panel_checks.h"
#include "tests/support/raised.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::raised_error;
using testing::RecordingDisplay;

class FlowProgress : public ::testing::Test {
 protected:
  // net binds to *net_, so net_ must stay declared above it: members are initialised in
  // declaration order, whatever the order written here.
  FlowProgress() : net_(Network::create()), net(*net_) {}

  // Passes the fixture's fan_flows and tolerance along with the arguments, so a test sets those
  // members and net before it calls this.
  void show(std::int16_t iteration, float elapsed, float max_error, std::int16_t node) {
    Show_Flow_Progress(net, display, iteration, elapsed, max_error, node, fan_flows, tolerance);
  }

  std::unique_ptr<Network> net_;
  Network& net;
  // In m3/s, by main fan number; the panel shows them times 60, as m3/min.
  MainFanTable<float> fan_flows;
  float tolerance = 0.1f;  // m3/min, the run's
  RecordingDisplay display;
};

TEST_F(FlowProgress, WritesEveryValueInOrderEachRepaintedAtOnce) {
  net.NMain_Fan = 2;
  net.MFan_Press(1) = 100.0;
  net.MFan_Press(2) = 12.345;  // rounded on its shortest text: 12.35
  fan_flows(1) = 10.0f;
  fan_flows(2) = 2.5f;

  show(7, 1.25f, 0.0448f, 2);

  EXPECT_EQ(display.log(), (std::vector<std::string>{
                               "lblDisp(1) = 7",
                               "repaint lblDisp(1)",
                               "lblDisp(2) = 1.3",
                               "repaint lblDisp(2)",
                               "lblDisp(3) = # 1  -> -100.0\r# 2  -> -12.35\r",
                               "repaint lblDisp(3)",
                               "lblDisp(4) = # 1  -> 600.0\r# 2  -> 150.0\r",
                               "repaint lblDisp(4)",
                               "lblDisp(5) = 4.48E-02",
                               "repaint lblDisp(5)",
                               "lblDisp(6) = 2",
                               "repaint lblDisp(6)",
                               "pgbPercent(0) = 100",
                           }));
  // The error is also stored in the history, at the index of the iteration.
  EXPECT_EQ(net.Conv_History(7), 0.0448f);
}

TEST_F(FlowProgress, FanLinesCarryTheNumberWithItsSignPlaceAndNoFansLeaveThemEmpty) {
  // No fans are set yet: both fan captions are written empty and still repainted.
  show(1, 0.0f, 1234.0f, 3);
  EXPECT_EQ(display.caption(LabelArray::lblDisp, 3), "");
  EXPECT_EQ(display.caption(LabelArray::lblDisp, 4), "");
  EXPECT_EQ(display.repaints(LabelArray::lblDisp, 3), 1);
  // A positive exponent carries no plus sign.
  EXPECT_EQ(display.caption(LabelArray::lblDisp, 5), "1.23E03");

  net.NMain_Fan = 12;
  net.MFan_Press(12) = 0.5;
  fan_flows(12) = 0.25f;
  show(2, 0.0f, 1.0f, 3);
  const std::string press = display.caption(LabelArray::lblDisp, 3);
  const std::string flow = display.caption(LabelArray::lblDisp, 4);
  // Fan 1 has a pressure of 0, which must not turn into -0.0 when negated. The 13 characters run
  // up to the # of the second line.
  EXPECT_EQ(press.substr(0, 13), "# 1  -> 0.0\r#");
  EXPECT_EQ(press.substr(press.size() - 14), "# 12  -> -0.5\r");
  // 0.25 m3/s times 60 is 15.0; the last 14 characters are the whole line of fan 12, its closing
  // \r included.
  EXPECT_EQ(flow.substr(flow.size() - 14), "# 12  -> 15.0\r");
}

struct PercentCase {
  const char* name;
  float error_in_tolerances;  // the largest error as a multiple of the tolerance
  std::int16_t percent;
};

// FlowProgress already brings the ::testing::Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class ProgressBar : public FlowProgress, public ::testing::WithParamInterface<PercentCase> {};

// At 16 times the tolerance the ratio is 1/16, its fourth root 1/2, so 50; at 81 times it is 1/3,
// shown as 33. Half the tolerance would give about 119 and is held at 100.
TEST_P(ProgressBar, ShowsTheFourthRootOfTheToleranceOverTheError) {
  show(3, 0.0f, GetParam().error_in_tolerances * tolerance, 1);
  EXPECT_EQ(display.percent(0), GetParam().percent);
  // The second bar is left untouched.
  EXPECT_EQ(display.percent(1), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(FlowProgress, ProgressBar,
                         ::testing::Values(PercentCase{"SixteenTimes", 16.0f, 50},
                                           PercentCase{"EightyOneTimes", 81.0f, 33},
                                           PercentCase{"AtTheTolerance", 1.0f, 100},
                                           PercentCase{"BelowTheTolerance", 0.5f, 100},
                                           // No error at all: the ratio is taken as 0.
                                           PercentCase{"NoErrorAtAll", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The annual calculation runs the solver to a tolerance of its own when the
// user's is out of range: the bar measures against the run's tolerance.
TEST_F(FlowProgress, MeasuresAgainstTheRunsToleranceNotTheStoredOne) {
  // Against this stored value an error of 1.6 would fill the bar; the 50 expected below comes only
  // from the run's 0.1.
  net.Flow_Tolerance = 50.0f;
  show(3, 0.0f, 16.0f * tolerance, 1);
  EXPECT_EQ(display.percent(0), 50);
}

TEST_F(FlowProgress, AnIterationOutsideTheHistoryWritesNothing) {
  EXPECT_EQ(raised_error([&] { show(551, 0.0f, 1.0f, 1); }), ErrorCode::SubscriptOutOfRange);
  // The empty log shows that the history subscript fails before the first caption is written.
  EXPECT_TRUE(display.log().empty());
}

// The ratio is -0.1, which has no real fourth root; the error is raised before the bar is set.
TEST_F(FlowProgress, ANegativeToleranceHasNoProgressAndFails) {
  tolerance = -0.1f;
  EXPECT_EQ(raised_error([&] { show(1, 0.0f, 1.0f, 1); }), ErrorCode::InvalidCall);
  EXPECT_EQ(display.percent(0), std::nullopt);
}

}  // namespace
}  // namespace zorvak
