// The annual and seasonal set-up of the "Temperature Analysis" panel and the
// subtitle of the "Pressure Analysis" panel.
#include "engine/result_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "model/derived_data.h"
#include "model/init_data.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/panel_checks.h"
#include "tests/support/fake_services.h"
#include "tests/support/raised.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::every_caption_repainted_at_once;
using testing::raised_error;

const std::string degree_c = "\260C";  // octal 260 = 176

class ResultPanels : public testing::EngineTest {
 protected:
  ResultPanels() : net_(Network::create()), net(*net_) { Init_Data(net); }

  std::string title(int i) const { return display.caption(LabelArray::lblTitle, i); }

  std::unique_ptr<Network> net_;
  Network& net;
};

TEST_F(ResultPanels, TheAnnualPanelShowsTheIntakeAirOfTheDefaults) {
  Show_Annual_Result(net, display);

  const std::map<int, std::string> values = {{0, "for Anual Ave. Temp."},
                                             {8, "0"},
                                             {9, "1"},
                                             {10, "9.00"},
                                             {11, "9.00"},
                                             {12, "9.00"},
                                             {13, "5.61"},  // the wet bulb 5.610
                                             {14, "60.00"},
                                             {15, "4.72"},
                                             {16, "0.0043"}};
  for (const auto& [i, text] : values) EXPECT_EQ(disp(i), text) << "lblDisp(" << i << ")";
  const std::map<int, std::string> titles = {{20, "Vir. Rock Temp."}, {21, degree_c},         {22, "Rock Surf. Temp."},
                                             {23, degree_c},          {24, "Node D.B.Temp."}, {25, degree_c},
                                             {26, "Node W.B.Temp."},  {27, degree_c},         {28, "Nodal Hum."},
                                             {30, "Nodal Enthalpy"},  {31, "kcal/kg"},        {32, "Absolute Hum."},
                                             {33, "kgWater / kgdAir"}};
  for (const auto& [i, text] : titles) EXPECT_EQ(title(i), text) << "lblTitle(" << i << ")";
  EXPECT_EQ(display.repaints(LabelArray::lblTitle, 29), 0);
  EXPECT_EQ(display.label_visible(LabelArray::lblDisp, 15), true);
  EXPECT_EQ(display.label_visible(LabelArray::lblDisp, 16), true);
  EXPECT_EQ(display.percent(0), 0);
  EXPECT_NEAR(net.Intake_WBT, 5.610f, 0.001f);
  EXPECT_TRUE(every_caption_repainted_at_once(display));
  // The values are made visible before they are written.
  const auto& log = display.log();
  EXPECT_LT(std::find(log.begin(), log.end(), "lblDisp(16) visible 1"),
            std::find(log.begin(), log.end(), "lblDisp(15) = 4.72"));
}

struct IntakeCase {
  const char* name;
  std::int16_t elevation;  // of the first intake node
  float humidity;          // Intake_Hum, %
  const char* wet_bulb;
  const char* enthalpy;
  const char* absolute_humidity;
};

class IntakeCondition : public ResultPanels, public ::testing::WithParamInterface<IntakeCase> {};

// The absolute humidity is the humidity ratio x = 0.622 e / (P - e) of the
// air's vapour pressure e = h es, and the enthalpy 0.24 T + (597.5 + 0.441 T) x.
TEST_P(IntakeCondition, ShowsTheHumidityRatioAndTheEnthalpyOfTheIntakeAir) {
  net.Node_Elev(1) = GetParam().elevation;
  net.Intake_Hum = GetParam().humidity;
  Show_Annual_Result(net, display);
  EXPECT_EQ(disp(13), GetParam().wet_bulb);
  EXPECT_EQ(disp(15), GetParam().enthalpy);
  EXPECT_EQ(disp(16), GetParam().absolute_humidity);
}

INSTANTIATE_TEST_SUITE_P(ResultPanels, IntakeCondition,
                         ::testing::Values(IntakeCase{"AtElevationZero", 0, 60.0f, "5.61", "4.72", "0.0043"},
                                           // Below 0 the intake counts as at 0: P = 1.
                                           IntakeCase{"BelowElevationZero", -500, 60.0f, "5.61", "4.72", "0.0043"},
                                           // P = exp(-1000 / 8620) = 0.8905 atm: more vapour per kg of air.
                                           IntakeCase{"AtElevation1000", 1000, 60.0f, "5.41", "5.04", "0.0048"},
                                           // Dry air: the enthalpy of the air alone, 0.24 x 9, and the wet
                                           // bulb of dry air, the first whole degree below 9 at which the
                                           // wet-bulb balance gives no vapour.
                                           IntakeCase{"DryAir", 0, 0.0f, "-1.00", "2.16", "0.0000"},
                                           IntakeCase{"SaturatedAir", 0, 100.0f, "9.00", "6.44", "0.0071"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The intake air shows the wet bulb its first intake node shows for the same
// air: the node's rule (node_wet_bulb) for the intake temperature and
// humidity at the node's elevation. The panel's own humidity ratio of h es
// gave up to 0.03 degree more at 45 degrees and a degree more for dry air.
TEST_F(ResultPanels, TheIntakeWetBulbIsThatOfANodeOfTheSameAir) {
  struct Case {
    float temp, humidity;  // deg C, %
    std::int16_t elevation;
  };
  const Case cases[] = {{9.0f, 60.0f, 0},      {45.0f, 50.0f, 0},    {30.0f, 90.0f, 0}, {3.18f, 54.3f, 0},
                        {-5.0f, 30.0f, 700},   {25.0f, 80.0f, 1500}, {17.6f, 0.0f, 0},  {20.0f, 100.0f, 0},
                        {12.0f, 100.0f, 2500}, {40.0f, 5.0f, 300},   {0.5f, 75.0f, 0}};
  const Index node = net.Intake_Node(1);
  for (const Case& c : cases) {
    net.Intake_Temp = c.temp;
    net.Intake_Hum = c.humidity;
    net.Node_Elev(node) = c.elevation;
    net.Node_Temp(node) = c.temp;
    net.Node_Hum(node) = static_cast<float>(c.humidity * 0.01);
    EXPECT_EQ(intake_air(net).wet_bulb, node_wet_bulb(net, node))
        << c.temp << " deg C, " << c.humidity << " %, " << c.elevation << " m";
  }
}

TEST_F(ResultPanels, TheAnnualPanelTakesTheSubtitleItIsGiven) {
  IntakeAir air;
  air.wet_bulb = 1.234f;
  Show_Annual_Result(net, display, air, "for mid Autumn");
  EXPECT_EQ(disp(0), "for mid Autumn");
  EXPECT_EQ(disp(13), "1.23");
  EXPECT_EQ(net.Intake_WBT, 1.234f);
}

struct MonthCase {
  std::int16_t month;
  const char* subtitle;
  const char* intake_temp;  // Intake_Temp 9, Temp_Diff 26.6
};

class SeasonalPanel : public ResultPanels, public ::testing::WithParamInterface<MonthCase> {};

// The month's intake temperature is Intake_Temp + Temp_Diff / 2 x
// sin(2 pi (month - 4.05) / 12): -0.49983, +0.49983 and -0.01309 times the
// difference for months 1, 7 and 4.
TEST_P(SeasonalPanel, ShowsTheIntakeTemperatureOfTheMonth) {
  net.Intake_Temp = 9.0f;
  net.Temp_Diff = 26.6f;
  net.Month_Index = GetParam().month;
  Show_Seasonal_Result(net, display);
  EXPECT_EQ(disp(0), GetParam().subtitle);
  EXPECT_EQ(disp(10), GetParam().intake_temp);
  EXPECT_EQ(disp(13), GetParam().intake_temp);
}

INSTANTIATE_TEST_SUITE_P(ResultPanels, SeasonalPanel,
                         ::testing::Values(MonthCase{1, "for mid Winter", "-4.30"},
                                           MonthCase{4, "for mid Spring", "8.65"},
                                           MonthCase{7, "for mid Summer", "22.30"},
                                           MonthCase{0, "for early Winter", "-2.34"},
                                           MonthCase{12, "for early Winter", "-2.34"}));

TEST_F(ResultPanels, TheSeasonalPanelBlanksTheEnthalpyRowsAndTheAnnualPanelRestoresThem) {
  Show_Annual_Result(net, display);
  display.clear_log();

  Show_Seasonal_Result(net, display);
  const std::map<int, std::string> titles = {{20, "Intake Air Temp."},
                                             {22, "Unknown Number"},
                                             {23, ""},
                                             {24, "Dist. from Node."},
                                             {25, "m"},
                                             {26, "Nodal Temp."},
                                             {28, "Relative Hum."},
                                             {30, ""},
                                             {31, ""},
                                             {32, ""},
                                             {33, ""},
                                             // Units the seasonal panel leaves as they are.
                                             {21, degree_c},
                                             {27, degree_c}};
  for (const auto& [i, text] : titles) EXPECT_EQ(title(i), text) << "lblTitle(" << i << ")";
  EXPECT_EQ(disp(8), "0");
  EXPECT_EQ(disp(9), "1");
  EXPECT_EQ(disp(11), "5");  // NNode
  EXPECT_EQ(disp(12), "0");
  EXPECT_EQ(disp(14), "60.00");
  EXPECT_EQ(display.label_visible(LabelArray::lblDisp, 15), false);
  EXPECT_EQ(display.label_visible(LabelArray::lblDisp, 16), false);
  EXPECT_EQ(display.log().front(), "lblDisp(15) visible 0");
  EXPECT_TRUE(every_caption_repainted_at_once(display));
  for (const auto& line : display.log()) EXPECT_EQ(line.rfind("pgbPercent", 0), std::string::npos) << line;

  Show_Annual_Result(net, display);
  EXPECT_EQ(title(30), "Nodal Enthalpy");
  EXPECT_EQ(title(31), "kcal/kg");
  EXPECT_EQ(title(33), "kgWater / kgdAir");
  EXPECT_EQ(display.label_visible(LabelArray::lblDisp, 15), true);
  EXPECT_EQ(disp(16), "0.0043");
}

TEST_F(ResultPanels, WithoutAnIntakeTheNodeReadsZero) {
  net.Intake_Node(1) = 0;
  Show_Seasonal_Result(net, display);
  EXPECT_EQ(disp(9), "0");
  Show_Annual_Result(net, display);
  EXPECT_EQ(disp(9), "0");
}

TEST_F(ResultPanels, AMonthOutsideTheSeasonNamesWritesNothing) {
  net.Month_Index = 14;
  EXPECT_EQ(raised_error([&] { Show_Seasonal_Result(net, display); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_TRUE(display.log().empty());
}

}  // namespace
}  // namespace zorvak
