// The result diagrams on a small network: each diagram's data matrix,
// titles, legends, colours, axes and markers as the chart receives them.
#include "engine/result_diagrams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/fan_curve.h"
#include "engine/seasonal_solver.h"
#include "model/network/lookup_tables.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/support/recording_chart.h"

namespace zorvak {
namespace {

using testing::FlowFixture;
using testing::RecordingChart;
using testing::TestServices;

const std::string cubed = "\xB3";

// Four nodes with distances and temperatures (node 3's air below 0
// degrees), a flow run of seven iterations, three recorded curves, a main
// fan at its standard speed of 1200 r.p.m., a vertical frame from 200 m down
// to -500 m and mid spring selected in the parameters.
std::unique_ptr<Network> small_network() {
  FlowFixture f(4);
  f.airway(1, 2, 10).airway(2, 3, 10).airway(3, 4, 10).intake(1);
  f.main_fan(4, 4, 0, 0, 0, 0, 0).fan_points({{0, 150}, {3000, 140}, {6000, 100}, {9000, 30}});
  Network& w = f.net();
  for (std::size_t i = 0; i < lookup::season_names.size(); ++i)
    w.Season_Name(static_cast<Index>(i)) = lookup::season_names[i];
  const float lengths[] = {0.0f, 300.0f, 700.0f, 1200.0f};
  const float temps[] = {9.0f, 12.5f, -2.0f, 21.0f};
  for (std::int16_t n = 1; n <= 4; ++n) {
    w.Node_TLeng(n) = lengths[n - 1];
    w.Node_Temp(n) = temps[n - 1];
  }
  w.Iter_No = 7;
  const float errors[] = {120.0f, 40.0f, 8.0f, 1.5f, 0.3f, 0.05f, 0.004f};
  for (std::int16_t i = 1; i <= 7; ++i) w.Conv_History(i) = errors[i - 1];
  w.Conv_History(8) = 99.0f;  // left from an earlier, longer run
  w.NTemp_Curve = 3;
  const std::int16_t ends[3][2] = {{2, 1}, {12, 7}, {4, 3}};
  for (std::int16_t c = 1; c <= 3; ++c) {
    w.Curve_Node1(c) = ends[c - 1][0];
    w.Curve_Node2(c) = ends[c - 1][1];
    for (std::int16_t j = 1; j <= 60; ++j) w.Curve_Temp(c, j) = 10.0f * c + 0.1f * j;
  }
  w.MFan_Std_Rev(1) = 1200.0f;
  w.Elev_Max = 200;
  w.Elev_Min = -500;
  w.Rock_Temp_Datum = 17.0f;
  w.Rock_Temp_Grad = 0.03f;
  w.Datum_Elev = 0;
  w.Intake_Temp = 9.0f;
  w.Temp_Diff = 20.0f;
  w.Month_Select = 4;
  return f.take();
}

class Diagrams : public ::testing::Test {
 protected:
  void draw(const std::string& kind, std::int16_t fan = 1) { Draw_Ana_Graph(*net, chart, kind, fan); }
  const ChartMatrix& data() const { return *chart.data(); }

  TestServices services;
  std::unique_ptr<Network> net = small_network();
  RecordingChart chart;
};

// ---- Titles, shape, legend and axes of every kind --------------------------

struct KindCase {
  const char* kind;
  const char* caption;
  std::string x_title;
  std::string y_title;
  int rows, columns;
  bool legend;
  bool log_y;
};

class DiagramKind : public Diagrams, public ::testing::WithParamInterface<KindCase> {};

TEST_P(DiagramKind, HasItsTitlesShapeLegendAndAxes) {
  const KindCase& c = GetParam();
  draw(c.kind);
  ASSERT_TRUE(chart.data().has_value());
  EXPECT_EQ(data().rows(), c.rows);
  EXPECT_EQ(data().columns(), c.columns);
  EXPECT_EQ(chart.caption(), c.caption);
  EXPECT_EQ(chart.axis_title(ChartAxis::X), c.x_title);
  EXPECT_EQ(chart.axis_title(ChartAxis::Y), c.y_title);
  EXPECT_EQ(chart.legend_shown(), c.legend);
  EXPECT_EQ(chart.log_base(ChartAxis::Y), c.log_y ? std::optional<int>(10) : std::nullopt);
  EXPECT_EQ(chart.log_base(ChartAxis::X), std::nullopt);
  // Every curve is drawn with the wide line; the Y columns are left as they are.
  for (int s = 1; s <= data().columns(); ++s)
    EXPECT_EQ(chart.series(s).line_width, s % 2 == 1 ? std::optional<int>(15) : std::nullopt) << s;
  EXPECT_EQ(chart.shown(), 1);
  EXPECT_EQ(chart.log().back(), "show");
  EXPECT_EQ(services.pointer.get(), pointer::Default);
  EXPECT_EQ(chart.text_line().has_value(), std::string(c.kind) == "fan");
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, DiagramKind,
    ::testing::Values(KindCase{"press", "Calculation Result", "Iteration No.",
                               "Max. Flow Torelance (m" + cubed + "/min)", 8, 2, false, true},
                      KindCase{"temp", "Calculation Result", "Length (m)", "Temp. (deg. C)", 5, 2, false, true},
                      KindCase{"month", "Temp. Fluctuation Diagram", "Months from the Specific Month", "Temp. (deg. C)",
                               61, 7, true, false},
                      KindCase{"fan", "Fan Characteristic Diagram of Fan No. 1", "Flow Rate [m" + cubed + "/min]",
                               "Head [mmH2O]", 100, 10, true, false},
                      KindCase{"gtemp", "Ground/Rock Virgine Temperature Distribution",
                               "Initial Ground/Rock Temp. [deg.C]", "Elevation[m]", 42, 2, false, false},
                      KindCase{"intemp", "Intake Air Temp.", "Days from The mid Spring", "Intake Air Temp.(deg. C)",
                               101, 2, false, false},
                      // Case matters: no diagram, an empty chart with empty titles.
                      KindCase{"Press", "", "", "", 2, 1, false, false}),
    [](const auto& info) {
      const std::string kind = info.param.kind;
      return kind == "Press" ? std::string("UnknownKind") : kind;
    });

// ---- The data of each kind -------------------------------------------------

// The cells of column `column`, rows 0..rows-1; NaN for an empty cell.
std::vector<double> column_of(const ChartMatrix& m, int column) {
  std::vector<double> values;
  for (int r = 0; r < m.rows(); ++r) values.push_back(m.at(r, column).value_or(std::nan("")));
  return values;
}

TEST_F(Diagrams, PressPlotsTheLargestFlowErrorOfEachIterationOfTheLastRun) {
  draw("press");
  EXPECT_FALSE(data().at(0, 0).has_value());
  EXPECT_FALSE(data().at(0, 1).has_value());
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(data().at(i, 0), static_cast<double>(i));
    EXPECT_EQ(data().at(i, 1), static_cast<double>(net->Conv_History(static_cast<Index>(i))));
  }
}

// A run that balanced exactly has a largest error of 0, which a logarithmic
// axis cannot show: its cell stays empty instead of reaching the chart.
TEST_F(Diagrams, PressLeavesAnErrorOfZeroOutOfTheLogarithmicAxis) {
  net->Iter_No = 1;
  net->Conv_History(1) = 0.0f;
  draw("press");
  EXPECT_EQ(data().rows(), 2);
  EXPECT_EQ(data().at(1, 0), 1.0);
  EXPECT_FALSE(data().at(1, 1).has_value());
}

TEST_F(Diagrams, BeforeAnyRunPressAndMonthAreEmpty) {
  net->Iter_No = 0;
  draw("press");
  EXPECT_EQ(data(), ChartMatrix(1, 2));
  net->NTemp_Curve = 0;
  draw("month");
  EXPECT_EQ(data(), ChartMatrix(61, 1));
  EXPECT_EQ(chart.series(1).legend, std::nullopt);
}

TEST_F(Diagrams, TempPlotsEveryNodesTemperatureAgainstItsDistanceAsMarkers) {
  draw("temp");
  EXPECT_EQ(column_of(data(), 0)[4], 1200.0);
  for (std::int16_t n : {1, 2, 4}) {
    EXPECT_EQ(data().at(n, 0), static_cast<double>(net->Node_TLeng(n))) << n;
    EXPECT_EQ(data().at(n, 1), static_cast<double>(net->Node_Temp(n))) << n;
  }
  // Air below 0 degrees has no place on the logarithmic axis.
  EXPECT_EQ(data().at(3, 0), 700.0);
  EXPECT_FALSE(data().at(3, 1).has_value());
  const RecordingChart::Series points = chart.series(1);
  EXPECT_TRUE(points.no_line);
  EXPECT_EQ(points.marker_style, 2);
  EXPECT_EQ(points.marker_size, 10);
}

TEST_F(Diagrams, MonthPlotsEachRecordedCurveOverTwelveMonthsAndNamesItsAirway) {
  draw("month");
  for (int c = 1; c <= 3; ++c)
    for (int j = 1; j <= 60; ++j) {
      ASSERT_EQ(data().at(j, 2 * c - 2), 0.2 * j) << c << " " << j;
      ASSERT_EQ(data().at(j, 2 * c - 1), static_cast<double>(10.0f * c + 0.1f * j)) << c << " " << j;
    }
  for (int r = 0; r < 61; ++r) EXPECT_FALSE(data().at(r, 6).has_value()) << r;  // the last column stays empty
  EXPECT_EQ(chart.series(1).legend, "Airway 2-1");
  EXPECT_EQ(chart.series(3).legend, "Airway 12-7");
  EXPECT_EQ(chart.series(5).legend, "Airway 4-3");
  EXPECT_EQ(chart.series(7).legend, std::nullopt);
}

TEST_F(Diagrams, FanShowsFiveSpeedsAroundItsOwnInRedAmongBlack) {
  draw("fan");
  // The fit was stored and its equation written above the curves.
  EXPECT_EQ(net->MFan_Limit_Flow(1), 9000.0f);
  EXPECT_EQ(chart.text_line(), "Pf = " + fan_equation_text(net->MFan_Coef(1, 0), net->MFan_Coef(1, 1),
                                                           net->MFan_Coef(1, 2), net->MFan_Coef(1, 3)));
  const char* legends[] = {" 960 r.p.m.", " 1080 r.p.m.", " 1200 r.p.m.", " 1320 r.p.m.", " 1440 r.p.m."};
  for (int c = 1; c <= 5; ++c) {
    const RecordingChart::Series s = chart.series(2 * c - 1);
    EXPECT_EQ(s.legend, legends[c - 1]) << c;
    const ChartColour colour = c == 3 ? ChartColour{255, 0, 0} : ChartColour{0, 0, 0};
    EXPECT_EQ(s.colour, colour) << c;
  }
  // The curves are the fan's, point for point.
  FanCurvePoints Q, H;
  FanCurveCounts N;
  Calc_Fan_Curve(*net, 1, Q, H, N);
  for (int c = 1; c <= 5; ++c)
    for (int j = 1; j <= 99; ++j) {
      ASSERT_EQ(data().at(j, 2 * c - 2), static_cast<double>(Q(c, j))) << c << " " << j;
      ASSERT_EQ(data().at(j, 2 * c - 1), static_cast<double>(H(c, j))) << c << " " << j;
    }
  // Faster curves reach further.
  EXPECT_GT(*data().at(99, 8), *data().at(99, 0));
}

TEST_F(Diagrams, FanCurvesOfNoSpeedHaveNoPoints) {
  net->MFan_Rev_Ratio(1) = 0.15f;  // curve 1 would run at ratio -0.05, curve 2 at 0.05
  draw("fan");
  for (int j = 1; j <= 99; ++j) {
    ASSERT_FALSE(data().at(j, 0).has_value() || data().at(j, 1).has_value()) << j;
    ASSERT_TRUE(data().at(j, 2).has_value() && data().at(j, 3).has_value()) << j;
  }
  EXPECT_EQ(chart.series(1).legend, "-60 r.p.m.");
  EXPECT_EQ(chart.series(3).legend, " 60 r.p.m.");
}

TEST_F(Diagrams, GtempStepsDownTheFrameInTenthsOfItsHeight) {
  draw("gtemp");
  for (int i = 0; i <= 10; ++i) {
    const int z = 200 - (i + 1) * 70;  // 130, 60, -10 ... -570
    EXPECT_EQ(data().at(i, 1), static_cast<double>(z)) << i;
    EXPECT_NEAR(*data().at(i, 0), 17.0 - z * 0.03, 1e-6) << i;
  }
  for (int r = 11; r <= 41; ++r) EXPECT_FALSE(data().at(r, 0).has_value() || data().at(r, 1).has_value()) << r;

  // A band of 150 m steps by at least 20 m: the lowest point lies 220 m below.
  net->Elev_Min = 50;
  draw("gtemp");
  EXPECT_EQ(data().at(10, 1), -20.0);
  // A band wider than 16 bits can hold still steps evenly.
  net->Elev_Max = 30000;
  net->Elev_Min = -30000;
  draw("gtemp");
  EXPECT_EQ(data().at(0, 1), 24000.0);
  EXPECT_EQ(data().at(10, 1), -36000.0);
}

TEST_F(Diagrams, IntempFollowsTheIntakeWaveForAYearFromTheSelectedMonth) {
  draw("intemp");
  EXPECT_EQ(data().at(0, 0), 0.0);
  EXPECT_NEAR(*data().at(100, 0), 365.0, 1e-9);
  EXPECT_NEAR(*data().at(0, 1), Seasonal_Intake_Temp(9.0f, 20.0f, 4), 1e-5);
  EXPECT_NEAR(*data().at(100, 1), *data().at(0, 1), 1e-5);
  // Half a year on, the mirror of the selected month; a quarter on (about
  // mid summer) near the warmest.
  EXPECT_NEAR(*data().at(50, 1), Seasonal_Intake_Temp(9.0f, 20.0f, 10), 1e-5);
  EXPECT_NEAR(*data().at(25, 1), Seasonal_Intake_Temp(9.0f, 20.0f, 7), 1e-5);
}

// ---- The order of the set-up, and failures --------------------------------

TEST_F(Diagrams, SetsUpTheChartInOrderThenShowsIt) {
  draw("fan");
  const std::vector<std::string> expected = {
      "data 100 x 10",
      chart.log()[1],  // the equation, checked above
      "legend on",
      "axis X = Flow Rate [m" + cubed + "/min]",
      "axis Y = Head [mmH2O]",
      "series 1 width 15",
      "series 3 width 15",
      "series 5 width 15",
      "series 7 width 15",
      "series 9 width 15",
      "series 1 colour 0 0 0",
      "series 3 colour 0 0 0",
      "series 5 colour 0 0 0",
      "series 7 colour 0 0 0",
      "series 9 colour 0 0 0",
      "series 5 colour 255 0 0",
      "series 1 legend  960 r.p.m.",
      "series 3 legend  1080 r.p.m.",
      "series 5 legend  1200 r.p.m.",
      "series 7 legend  1320 r.p.m.",
      "series 9 legend  1440 r.p.m.",
      "caption Fan Characteristic Diagram of Fan No. 1",
      "show",
  };
  EXPECT_EQ(chart.log(), expected);
  EXPECT_EQ(chart.log()[1].rfind("text Pf = ", 0), 0u);
}

struct FailureCase {
  const char* name;
  const char* kind;
  std::int16_t fan;
  void (*spoil)(Network&);
};

class DiagramFailure : public Diagrams, public ::testing::WithParamInterface<FailureCase> {};

// Raised for the calling command to report, before the chart is touched.
TEST_P(DiagramFailure, RaisesBeforeTheChartIsTouched) {
  GetParam().spoil(*net);
  EXPECT_THROW(draw(GetParam().kind, GetParam().fan), RuntimeError);
  EXPECT_TRUE(chart.log().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, DiagramFailure,
    ::testing::Values(FailureCase{"IterationBeyondTheHistory", "press", 1, [](Network& w) { w.Iter_No = 551; }},
                      FailureCase{"FanZero", "fan", 0, [](Network&) {}},
                      FailureCase{"FanBeyondTheTable", "fan", 16, [](Network&) {}},
                      FailureCase{"FanSpeedBeyond16Bits", "fan", 1, [](Network& w) { w.MFan_Std_Rev(1) = 1e6f; }},
                      FailureCase{"MonthOutsideTheSeasons", "intemp", 1, [](Network& w) { w.Month_Select = 14; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
