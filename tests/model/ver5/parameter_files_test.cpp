// The data-option, calculation-parameter, graphic-parameter and result files.
#include <gtest/gtest.h>

#include "engine/formulas/moist_air.h"
#include "model/network/lookup_tables.h"
#include "model/ver5/component_files.h"
#include "model/ver5/import.h"
#include "tests/model/ver5/ver5_test_support.h"
#include "tests/support/save_and_open.h"

namespace zorvak {
namespace {

class ParameterFiles : public testing::Ver5Test {
 protected:
  // The rich set with one of its files replaced.
  std::unique_ptr<Network> rich_with(const std::string& file, const std::string& bytes) {
    put_fixture_set("rich");
    put(file, bytes);
    return import_ok("rich.zvk");
  }
};

const std::string rich_cpr_line_1 =
    " 0.001  1.40 12.50 20.00  70.0 18.50 0.032  2.80  0.00450   9.5     4  0.25  -100.0";

TEST_F(ParameterFiles, TheWetSurfaceMethodIsReadByItsFirstLetter) {
  // Once only Wet_Model was set: the method of the Analysis menu, and with it
  // the next export, fell back to "evaporate".
  struct Case {
    const char* line_2;  // nullptr: the file has no line 2
    std::int16_t model;
    const char* method;
  };
  const Case cases[] = {
      {"area", 2, "area"},       {"evaporate", 1, "evaporate"}, {"", 1, "evaporate"},
      {nullptr, 1, "evaporate"}, {"  area, more", 2, "area"},   {"Area", 1, "evaporate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line_2 ? c.line_2 : "(no line 2)");
    auto net = rich_with("rich.cpr", rich_cpr_line_1 + "\r\n" + (c.line_2 ? std::string(c.line_2) + "\r\n" : ""));
    EXPECT_EQ(net->Wet_Model, c.model);
    EXPECT_EQ(net->Wet_Method_Tag, c.method);
  }
}

TEST_F(ParameterFiles, AnUnsetMethodIsWrittenAsTheWordOfWetModel) {
  auto net = testing::sample_network();
  net->Wet_Model = 2;
  net->Wet_Method_Tag.clear();
  Write_Calc_Para_File(*net, dir.folder(), "m");
  EXPECT_EQ(testing::lines_of(dir.read("m.cpr")).at(1), "area");
}

TEST_F(ParameterFiles, TheFlowToleranceKeepsItsValueInItsSixColumns) {
  // Once written with two decimals: any tolerance below 0.005 read back as 0.
  struct Case {
    float tolerance;
    const char* columns;
  };
  const Case cases[] = {
      {0.1f, "  0.10"},   {0.05f, "  0.05"},     {1.0f, "  1.00"},    {0.001f, " 0.001"},
      {0.004f, " 0.004"}, {0.0045f, "0.0045"},   {0.125f, " 0.125"},  {0.00025f, ".00025"},
      {1e-5f, " 1E-05"},  {0.000123f, ".00012"}, {123.25f, "123.25"}, {0.0f, "  0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    auto net = testing::sample_network();
    net->Flow_Tolerance = c.tolerance;
    Write_Calc_Para_File(*net, dir.folder(), "m");
    EXPECT_EQ(dir.read("m.cpr").substr(0, 6), c.columns);
    put("m.zvk", "m\r\n.cpr\r\nVer5\r\n");
    auto read = import_ok("m.zvk");
    if (std::string(c.columns) == ".00012")
      EXPECT_EQ(read->Flow_Tolerance, 0.00012f);  // the nearest of six columns
    else
      EXPECT_EQ(read->Flow_Tolerance, c.tolerance);
  }
}

TEST_F(ParameterFiles, TheOtherParametersKeepTheDecimalsOfTheirColumns) {
  auto net = rich_with("rich.cpr",
                       " 0.001  1.40 12.50 20.00  70.0 18.50 0.030  2.80  0.00450   9.5  4.5x  0.25  -100.4\r\n"
                       "area\r\n");
  EXPECT_EQ(net->Rock_Temp_Grad, 0.03f);
  EXPECT_EQ(net->Month_Index, 4);  // lenient: the leading number, halves to even
  EXPECT_EQ(net->Datum_Elev, -100);
  EXPECT_EQ(net->Month_Select, 10);  // not in the file
}

TEST_F(ParameterFiles, AVersion4GraphicFileSetsOnlyTheColours) {
  put("m.zvk", "m\r\n.gpr\r\n");  // no version line: version 4
  put("m.gpr", "Old graphic settings\r\n 1 2 3 4 5\r\n 6 7 8 9 10\r\n");
  services.boxes.expect_text_containing("The Data Ver. # is 4");
  auto net = cleared_network();
  net->GL_View.Zoom = 2.0f;
  std::vector<std::string> failures;
  EXPECT_TRUE(Read_Data_Files(*net, dir.file("m.zvk"), dir.folder(), &failures));
  EXPECT_EQ(net->Trans_EW_Range, 0);
  EXPECT_EQ(net->Trans_NS_Range, -50);
  EXPECT_EQ(net->Trans_Elev_Range, 800);
  EXPECT_EQ(net->Rot_EW_Range, 0);
  EXPECT_EQ(net->Rot_SN_Range, 0);
  EXPECT_EQ(net->Rot_Ver_Range, 0);
  for (Index c = 1; c <= capacity::colours; ++c) EXPECT_EQ(net->Graph_Color(c), c);
  EXPECT_EQ(net->GL_Material_Color, lookup::default_gl_material_colour);
  EXPECT_EQ(net->GL_Back_Color, lookup::default_gl_back_colour);
  EXPECT_EQ(net->Camera_Set, 0);
  EXPECT_EQ(net->Camera_Range_Set, 0);
  EXPECT_EQ(net->GL_View.Zoom, 2.0f);  // the view is left alone
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

TEST_F(ParameterFiles, AShortVersion5GraphicFileLeavesTheRestAtItsDefaults) {
  auto net = rich_with("rich.gpr", " 6000  4000  1500  90  45  180  15  1      1  2.5  40000 \r\n");
  EXPECT_EQ(net->Trans_NS_Range, 4000);
  EXPECT_EQ(net->Far_Length, 40000.0);
  EXPECT_EQ(net->Camera_Range_Set, 1);
  EXPECT_EQ(net->Camera_Set, 0);
  EXPECT_EQ(net->Camera_TZ, -1.75f * 5000);  // the default of the default range
  EXPECT_EQ(net->Graph_Color(1), lookup::default_colours[1]);
  EXPECT_EQ(net->GL_View.MaterialColor, lookup::default_gl_material_colour);
  EXPECT_EQ(net->Airway_Dia_Times, 2);
}

TEST_F(ParameterFiles, AnOptionFileOfOneLineLeavesTheThresholdsOfAFile) {
  auto net = rich_with("rich.opt", " 2 \r\n");
  EXPECT_EQ(net->Opt_Grid_Sel, 2);
  EXPECT_EQ(net->Res_Range(0), 40000.0f);
  EXPECT_EQ(net->Res_Range(3), 100.0f);
  EXPECT_EQ(net->Opt_Move_Sel, 0);
}

TEST_F(ParameterFiles, ElementKindsFollowTheThresholdsOfTheOptionFile) {
  // Once derived while the airways were read, from the thresholds the network
  // held before the import, and never again after the option file.
  auto net = rich_with("rich.opt", " 0 \r\n  50000  25000  12500    300\r\n 1 \r\n");
  EXPECT_EQ(net->Airway_Type(3, 3), element_kind::Regulator);  // 12000 below 12500
  EXPECT_EQ(net->Airway_Type(4, 3), element_kind::Open);       // 250 below 300
  EXPECT_EQ(net->Airway_Type(2, 3), element_kind::AssistFan);  // the assist fan keeps its mark
}

TEST_F(ParameterFiles, AResultFileWithoutKeywordIsReadFromItsFirstLine) {
  put_fixture_set("rich");
  edit("rich.prs", [](std::vector<std::string>& lines) {
    lines.erase(lines.begin());      // no keyword line
    lines.erase(lines.begin() + 3);  // node 4 has no record
  });
  edit("rich.flw", [](std::vector<std::string>& lines) { lines.erase(lines.begin()); });
  auto net = import_ok("rich.zvk");
  EXPECT_EQ(net->Node_Press(1), 0.0);
  EXPECT_EQ(net->Node_Press(4), net->Node_Press(3));  // its first neighbour's
  EXPECT_EQ(net->Node_Press_Old(4), net->Node_Press(3));
  EXPECT_EQ(net->Season_Mode, 0);
  EXPECT_EQ(net->Annual_Mode, 0);
  EXPECT_NE(net->Result_Exist, 0);
  EXPECT_EQ(net->Airway_Flow(1, 1), 50.0f);
}

TEST_F(ParameterFiles, TheKeywordSetsTheModeBeforeTheBasesOfTheSeasonalCalculation) {
  // Once the pressure file left the keyword to the airflow file and took the
  // bases from the mode the network held before the import.
  put_fixture_set("rich");
  for (const char* file : {"rich.prs", "rich.flw"})
    edit(file, [](std::vector<std::string>& lines) { lines.front() = "Annual_Temp"; });
  auto net = cleared_network();
  net->Annual_Mode = 0;
  std::vector<std::string> failures;
  EXPECT_TRUE(Read_Data_Files(*net, dir.file("rich.zvk"), dir.folder(), &failures));
  EXPECT_EQ(net->Annual_Mode, 1);
  EXPECT_NE(net->Annual_Done, 0);
  EXPECT_EQ(net->Node_Temp_Annual(3), 22.75f);
  EXPECT_EQ(net->Airway_Temp_Annual(3, 2), 24.1f);
}

// A main fan's pressure is not in the set: the pressure reader gives a surface
// fan the magnitude of its node's pressure, and an underground fan the
// difference across it, as the flow run left them. (Once every fan took its
// suction node's alone: here 12.5 for the underground fan.)
TEST_F(ParameterFiles, TheMainFansPressuresAreTheirOwnAfterTheResultsAreRead) {
  auto net = testing::sample_network();
  // The sample's chain 1 - 5 with its surface fan at 5, and an underground
  // fan sucking at 3 and blowing into 4.
  net->NMain_Fan = 2;
  net->MFan_Suction(2) = 3;
  net->MFan_Discharge(2) = 4;
  net->MFan_Std_Rev(2) = 500.0f;
  net->MFan_Drv_Rev(2) = 500.0f;
  net->MFan_Limit_Flow(2) = 9000.0f;
  const double press[] = {0.0, -6.25, -12.5, 4.75, -30.5};
  for (std::int16_t n = 1; n <= 5; ++n) net->Node_Press(n) = press[n - 1];
  net->Result_Exist = -1;
  export_ok(*net, "fans");
  auto read = import_ok("fans.zvk");
  ASSERT_NE(read->Result_Exist, 0);
  EXPECT_EQ(read->MFan_Press(1), 30.5);
  EXPECT_EQ(read->MFan_Press(2), 4.75 - -12.5);
}

TEST_F(ParameterFiles, TwoAirwaysSideBySideKeepTheirOwnResults) {
  // Once both lines went to the first slot: the second airway lost its flow.
  put_fixture_set("rich");
  auto net = import_ok("rich.zvk");
  EXPECT_EQ(net->Airway_Flow(3, 2), 20.25f);
  EXPECT_EQ(net->Airway_Flow(3, 3), 15.25f);
  EXPECT_EQ(net->Airway_Flow(4, 1), -20.25f);
  EXPECT_EQ(net->Airway_Flow(4, 2), -15.25f);
  EXPECT_EQ(net->Temp_Max, 25);
  EXPECT_EQ(net->Temp_Min, 12);
}

// The seasonal calculation divides by the density of each airway's air, which
// neither file format stores: a read gives each airway the density of the
// temperature of its own result line at the mean elevation of its two ends,
// in whole metres rounded half to even. Node 8 lies 1 m higher than in the
// fixture, so the airway 7-8 has its mean at -24.5 m. The same network saved
// as a version 6 file and opened again has the same densities (a version 6
// read once left them all 0).
TEST_F(ParameterFiles, EveryAirwayHasTheDensityOfItsOwnResultTemperatureAlsoAfterSavingAsVersion6) {
  put_fixture_set("rich");
  edit("rich.nod", [](std::vector<std::string>& lines) { lines.at(7).replace(6, 8, "     141"); });
  struct Case {
    Index n, k;
    float temp;
    std::int16_t z;  // the mean elevation of the airway's ends, rounded
  };
  const Case cases[] = {
      {1, 1, 13.2f, -25},  {2, 1, 13.2f, -25},  {2, 2, 19.5f, -210}, {2, 3, 18.9f, -195},
      {3, 1, 19.5f, -210}, {3, 2, 24.1f, -240}, {3, 3, 23.9f, -240}, {4, 1, 24.1f, -240},
      {4, 2, 23.9f, -240}, {4, 3, 25.8f, -250}, {5, 1, 25.8f, -250}, {5, 2, 24.9f, -40},
      {6, 1, 24.9f, -40},  {7, 1, 18.9f, -195}, {7, 2, 18.7f, -24},  {8, 1, 18.7f, -24},
  };
  auto imported = import_ok("rich.zvk");
  ASSERT_EQ(imported->Node_Elev(8), 141);
  dir.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
  const std::unique_ptr<Network> opened = testing::saved_and_opened(*imported, dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "-" + std::to_string(imported->Junc_Node(c.n, c.k)));
    EXPECT_EQ(imported->Airway_Density(c.n, c.k), Air_Density(c.temp, c.z));
    EXPECT_EQ(opened->Airway_Density(c.n, c.k), imported->Airway_Density(c.n, c.k)) << "after File > Open";
  }
}

}  // namespace
}  // namespace zorvak
