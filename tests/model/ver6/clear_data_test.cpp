// Clearing before a read, the defaults of a version 6 file, and the data
// derived after a read.
#include "model/clear_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/formulas/moist_air.h"
#include "model/init_data.h"
#include "model/network/lookup_tables.h"
#include "tests/support/fake_services.h"
#include "tests/support/raised.h"

namespace zorvak {
namespace {

const std::string twelve_blanks(12, ' ');

class ClearData : public ::testing::Test {
 protected:
  ClearData() { Init_Data(*net); }
  testing::TestServices services;
  std::unique_ptr<Network> net = Network::create();
};

TEST_F(ClearData, EmptiesTheTablesAndKeepsHeaderParametersResultsAndView) {
  net->Data_Version = 6;
  net->Title_Line(1) = "kept";
  net->Node_Temp(3) = 21.5f;
  net->Thermal_Node1(4) = 7;
  net->AFan_Suction(2) = 3;
  net->Intake_Comm(1) = "Adit";
  net->MFan_Coef(1, 0) = 123.0f;
  net->Airway_Row_Flag(9) = 1;
  net->Opt_Grid_Sel = 2;
  net->Network_Picture(2) = "C:\\MINE\\PLAN.BMP";
  const float shape_height = net->Airway_Height(2, 1);

  Clear_All_Data(*net);

  EXPECT_EQ(net->NNode, 5);
  EXPECT_EQ(net->Data_Version, 6);
  EXPECT_EQ(net->Mine_Name, "Sample      ");
  EXPECT_EQ(net->Title_Line(1), "kept");
  EXPECT_EQ(net->Node_Temp(3), 21.5f);
  EXPECT_EQ(net->Opt_Grid_Sel, 2);
  EXPECT_FLOAT_EQ(net->Flow_Tolerance, 0.1f);
  EXPECT_EQ(net->Airway_Shape(2, 1), 1);  // shape and height are left
  EXPECT_EQ(net->Airway_Height(2, 1), shape_height);
  EXPECT_EQ(net->MFan_Coef(1, 0), 123.0f);  // only the points 1..20 are cleared

  EXPECT_EQ(net->NIntake, 1);
  EXPECT_EQ(net->NMain_Fan, 1);
  EXPECT_EQ(net->NAssist_Fan, 0);
  EXPECT_EQ(net->NThermal, 0);
  for (Index n = 1; n <= 5; ++n) {
    EXPECT_EQ(net->Node_NJunc(n), 0);
    EXPECT_EQ(net->Node_EW(n), 0);
    EXPECT_EQ(net->Node_Kind(n), 0);
    EXPECT_EQ(net->Node_Comm(n), twelve_blanks);
    EXPECT_EQ(net->Junc_Node(n, 1), 0);
    EXPECT_EQ(net->Airway_Resist(n, 1), 0.0f);
    EXPECT_EQ(net->Airway_Comm(n, 1), twelve_blanks);
  }
  EXPECT_EQ(net->Intake_Node(1), 0);
  EXPECT_EQ(net->Intake_Comm(1), "");
  EXPECT_EQ(net->MFan_Suction(1), 0);
  EXPECT_EQ(net->MFan_NPoint(1), 0);
  EXPECT_EQ(net->MFan_Q(1, 5), 0.0f);
  EXPECT_EQ(net->Edit_MFan_Q_Text(1, 2), "");
  EXPECT_EQ(net->AFan_Suction(2), 0);
  EXPECT_EQ(net->Thermal_Node1(4), 0);
  EXPECT_EQ(net->Airway_Row_Flag(9), 0);
  EXPECT_EQ(net->Network_Picture(2), "");  // the network's pictures go with its data
}

// A fan of the file read next owes nothing to the fan that held its entry
// before: not its comment, its pictures or the surface mark of its panel copy.
TEST_F(ClearData, AFanOfTheNextFileInheritsNothingFromThePreviousOne) {
  ASSERT_EQ(net->Edit_MFan_Surface(1), 1);  // the sample's fan sits at the surface
  net->MFan_Comm(1) = "Old fan";
  net->MFan_Picture(1, 2) = "old.bmp";

  Clear_All_Data(*net);
  EXPECT_EQ(net->MFan_Comm(1), "");
  EXPECT_EQ(net->MFan_Picture(1, 2), "");
  EXPECT_EQ(net->Edit_MFan_Surface(1), 0);

  // The next file's fan 1 is underground: its panel copy says so.
  net->MFan_Suction(1) = 2;
  net->MFan_Discharge(1) = 3;
  After_Read_Data(*net);
  EXPECT_EQ(net->Edit_MFan_Surface(1), 0);
}

TEST_F(ClearData, UnloadsTheChildWindowsOnlyThroughTheCallbackItIsGiven) {
  int unloads = 0;
  Clear_All_Data(*net, [&] {
    ++unloads;
    EXPECT_EQ(net->Node_NJunc(1), 0);  // the data are cleared first
  });
  EXPECT_EQ(unloads, 1);
  Clear_All_Data(*net);  // a staged copy: nothing to unload
}

TEST_F(ClearData, SetDefaultDataGivesTheDefaultsOfAFile) {
  net->NIntake = 2;
  net->NMain_Fan = 2;
  net->Far_Length = 777.0;
  net->CAD_Color(3) = 42;
  net->Elev_Max = 12;
  Clear_All_Data(*net);
  net->NIntake = 2;
  net->NMain_Fan = 2;
  Set_Default_Data(*net);

  EXPECT_EQ(net->Intake_Node(1), 1);
  EXPECT_EQ(net->Intake_Node(2), 2);
  const float res_range[] = {40000.0f, 20000.0f, 10000.0f, 100.0f};
  for (Index i = 0; i < 4; ++i) EXPECT_EQ(net->Res_Range(i), res_range[i]) << i;
  for (Index f = 1; f <= 2; ++f) {
    EXPECT_EQ(net->MFan_NPoint(f), 5);
    EXPECT_EQ(net->MFan_Q(f, 1), 1000.0f);
    EXPECT_EQ(net->MFan_Q(f, 5), 5000.0f);
    EXPECT_EQ(net->MFan_H(f, 3), 100.0f);
    EXPECT_EQ(net->MFan_Coef(f, 0), 100.0f);
    EXPECT_EQ(net->MFan_Std_Rev(f), 500.0f);
    EXPECT_EQ(net->MFan_Limit_Flow(f), 9000.0f);
  }
  EXPECT_EQ(net->Trans_EW_Range, 5000);
  EXPECT_EQ(net->Trans_NS_Range, 5000);
  EXPECT_EQ(net->Zoom_Range, 12);
  EXPECT_EQ(net->Camera_TZ, -8750.0f);
  EXPECT_EQ(net->Camera_RX, -5.0f);
  EXPECT_EQ(net->GL_Material_Color, rgb(160, 80, 0));
  EXPECT_EQ(net->GL_Back_Color, rgb(128, 128, 128));
  EXPECT_EQ(net->Graph_Color(9), rgb(0, 0, 128));
  EXPECT_EQ(net->Month_Index, 10);
  EXPECT_FLOAT_EQ(net->Rock_Diffus, 0.006f);

  // Left as they were.
  EXPECT_EQ(net->Far_Length, 777.0);
  EXPECT_EQ(net->CAD_Color(3), 42);
  EXPECT_EQ(net->Elev_Max, 12);
  // Node comments become empty; airway comments stay twelve blanks until a file sets them.
  EXPECT_EQ(net->Node_Comm(1), "");
  EXPECT_EQ(net->Airway_Comm(1, 1), twelve_blanks);
}

// A network of two nodes joined by one airway, its resistance `r`.
void one_airway(Network& net, float r) {
  Clear_All_Data(net);
  net.NNode = 2;
  net.NIntake = 1;
  net.Intake_Node(1) = 1;
  net.NMain_Fan = 0;
  net.NAssist_Fan = 0;
  for (Index n = 1; n <= 2; ++n) {
    net.Node_NJunc(n) = 1;
    net.Junc_Node(n, 1) = static_cast<std::int16_t>(3 - n);
    net.Airway_Resist(n, 1) = r;
  }
}

TEST_F(ClearData, ElementKindFollowsTheResistanceThresholds) {
  struct Case {
    float regulator_threshold, resistance;
    std::int16_t kind;
  };
  const Case cases[] = {
      {200.0f, 10000.0f, element_kind::Door},    {200.0f, 199.99f, element_kind::Open},
      {200.0f, 40000.0f, element_kind::Stop},    {200.0f, 20000.0f, element_kind::TwoDoors},
      {200.0f, 150.0f, element_kind::Open},      {100.0f, 150.0f, element_kind::Regulator},
      {100.0f, 100.0f, element_kind::Regulator}, {100.0f, 39999.0f, element_kind::TwoDoors},
  };
  for (const Case& c : cases) {
    one_airway(*net, c.resistance);
    net->Res_Range(3) = c.regulator_threshold;
    After_Read_Data(*net);
    EXPECT_EQ(net->Airway_Type(1, 1), c.kind) << c.resistance << " with " << c.regulator_threshold;
  }
}

TEST_F(ClearData, ZeroPerimeterComesFromAreaAndShape) {
  struct Case {
    std::int16_t shape;
    float perimeter;
  };
  const Case cases[] = {{0, 10.62f}, {1, 11.22f}, {2, 12.0f}, {3, 12.0f}, {4, 0.0f}};
  for (const Case& c : cases) {
    one_airway(*net, 1.0f);
    net->Airway_Area(1, 1) = 9.0f;
    net->Airway_Peri(1, 1) = 0.0f;
    net->Airway_Shape(1, 1) = c.shape;
    net->Airway_Peri(2, 1) = 7.5f;  // a perimeter that is not 0 stays
    After_Read_Data(*net);
    EXPECT_FLOAT_EQ(net->Airway_Peri(1, 1), c.perimeter) << "shape " << c.shape;
    EXPECT_EQ(net->Airway_Peri(2, 1), 7.5f);
  }
  one_airway(*net, 1.0f);
  net->Airway_Area(1, 1) = -1.0f;
  net->Airway_Peri(1, 1) = 0.0f;
  net->Airway_Shape(1, 1) = 0;
  EXPECT_EQ(testing::raised_error([&] { After_Read_Data(*net); }), ErrorCode::InvalidCall);
}

TEST_F(ClearData, TemperatureIndexSpansTheAirwayTemperatures) {
  one_airway(*net, 1.0f);
  net->Airway_Temp(1, 1) = 12.7f;
  net->Airway_Temp(2, 1) = 25.3f;
  After_Read_Data(*net);
  EXPECT_EQ(net->Temp_Max, 25);
  EXPECT_EQ(net->Temp_Min, 11);

  one_airway(*net, 1.0f);
  net->Node_NJunc(1) = 0;
  net->Node_NJunc(2) = 0;
  After_Read_Data(*net);
  EXPECT_EQ(net->Temp_Max, -50);
  EXPECT_EQ(net->Temp_Min, 99);
}

TEST_F(ClearData, BaseTemperaturesComeFromTheAnnualResultsOnlyInAnnualMode) {
  one_airway(*net, 1.0f);
  net->Intake_Temp = 9.0f;
  net->Node_Temp(2) = 18.0f;
  net->Airway_Temp(2, 1) = 17.0f;
  net->Annual_Mode = 0;
  After_Read_Data(*net);
  EXPECT_EQ(net->Node_Temp_Annual(2), 9.0f);
  EXPECT_EQ(net->Airway_Temp_Annual(2, 1), 9.0f);
  net->Annual_Mode = 1;
  After_Read_Data(*net);
  EXPECT_EQ(net->Node_Temp_Annual(2), 18.0f);
  EXPECT_EQ(net->Airway_Temp_Annual(2, 1), 17.0f);
}

// The seasonal calculation divides by each airway's air density, which no
// file holds: a read gives every airway the density of its temperature at
// the mean elevation of its two ends, in whole metres rounded half to even,
// whether or not the file held results (it once left them 0, and every month
// of an opened network failed).
TEST_F(ClearData, EveryAirwayTakesTheDensityOfItsTemperatureAtItsMeanElevation) {
  struct Case {
    std::int16_t z1, z2;
    float t1, t2;    // the temperatures seen from either end
    std::int16_t z;  // the mean elevation, rounded
    std::int16_t results;
  };
  const Case cases[] = {
      {0, -400, 15.0f, 15.0f, -200, -1},
      {-200, -205, 12.5f, 12.75f, -202, -1},
      {-201, -200, 30.0f, 30.0f, -200, -1},
      {150, 0, -4.3f, -4.3f, 75, 0},
      {-1, 0, 5.61f, 5.61f, 0, -1},
      {1200, 1201, 0.0f, 0.0f, 1200, 0},
      {-32768, -32767, 20.0f, 20.0f, -32768, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.z1) + " to " + std::to_string(c.z2));
    one_airway(*net, 1.0f);
    net->Result_Exist = c.results;
    net->Node_Elev(1) = c.z1;
    net->Node_Elev(2) = c.z2;
    net->Airway_Temp(1, 1) = c.t1;
    net->Airway_Temp(2, 1) = c.t2;
    net->Airway_Density(1, 1) = net->Airway_Density(2, 1) = 0.0f;
    After_Read_Data(*net);
    EXPECT_EQ(net->Airway_Density(1, 1), Air_Density(c.t1, c.z));
    EXPECT_EQ(net->Airway_Density(2, 1), Air_Density(c.t2, c.z));
  }
}

// A node's wet bulb is that of its own dry bulb and humidity: at that wet
// bulb the balance of a wet wick gives back the vapour pressure of the node's
// air, and it never lies above the dry bulb. Values only a file can hold are
// taken as far as they mean anything. A node without airways keeps its own.
TEST_F(ClearData, WetBulbOfANodeIsThatOfItsOwnAir) {
  struct Case {
    const char* what;
    std::int16_t z;
    float t, phi;
    float saturated_at;  // the wet bulb where no balance applies; NaN where one does
  };
  const float balance = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"moist air 500 m up", 500, 20.0f, 0.6f, balance},
      {"humid air 1000 m deep", -1000, 30.0f, 0.9f, balance},
      {"cold air", 0, -5.0f, 0.5f, balance},
      {"dry air", 0, 20.0f, 0.0f, balance},
      {"saturated air", 0, 9.0f, 1.0f, 9.0f},
      {"a humidity above 1: saturated", -200, 25.0f, 1.7f, 25.0f},
      {"a humidity far below 0: dry", 0, 20.0f, -99.99999f, balance},
      {"air above the boiling point: the boiling point", 0, 999.99999f, 0.5f, Boiling_Temp(1.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    one_airway(*net, 1.0f);
    net->Node_Elev(2) = c.z;
    net->Node_Temp(2) = c.t;
    net->Node_Hum(2) = c.phi;
    net->Node_NJunc(1) = 0;  // no airways: its wet bulb is not recomputed
    net->Node_WBT(1) = -7.0f;
    After_Read_Data(*net);
    const float wet_bulb = net->Node_WBT(2);
    EXPECT_LE(wet_bulb, c.t);
    EXPECT_EQ(net->Node_WBT(1), -7.0f);
    if (!std::isnan(c.saturated_at)) {
      EXPECT_NEAR(wet_bulb, c.saturated_at, 1e-4f);
      continue;
    }
    const float P = Elevation_Pressure(c.z);
    const float x = Humid_Ratio_Of_Relative(std::max(c.phi, 0.0f), Humid_Ratio(P, Sat_Vapor_Press(c.t)));
    const float vapour = P * x / (x + 0.622f);
    float tw = wet_bulb;
    EXPECT_NEAR(Vapor_Press_From_WBT(P, c.t, tw), vapour, 0.005f * vapour + 1e-7f);
  }
  EXPECT_EQ(net->Node_Used(2), 1);
  EXPECT_EQ(net->Node_Used(1), 1);  // the intake
}

TEST_F(ClearData, MainFansMarkTheirNodesAndFillThePanelCopy) {
  one_airway(*net, 1.0f);
  net->NNode = 4;
  net->NMain_Fan = 2;
  // Fan 1 at the surface on node 2; fan 2 underground from node 3 to node 4.
  net->MFan_Suction(1) = 2;
  net->MFan_Discharge(1) = 2;
  net->MFan_Suction(2) = 3;
  net->MFan_Discharge(2) = 4;
  net->Edit_MFan_Surface(1) = 0;
  net->Edit_MFan_Surface(2) = 7;
  net->MFan_Std_Rev(1) = 0.0f;
  net->MFan_Drv_Rev(1) = 600.0f;
  net->MFan_Std_Rev(2) = 500.0f;
  net->MFan_Drv_Rev(2) = 400.0f;
  net->MFan_NPoint(2) = 2;
  net->MFan_Q(2, 1) = 1500.0f;
  net->MFan_H(2, 2) = 85.5f;
  net->Node_Press(2) = -40.5;
  net->Node_Press(3) = -120.25;
  net->Node_Press(4) = 14.25;
  After_Read_Data(*net);

  EXPECT_EQ(net->Node_Kind(2), node_kind::SurfaceFan);
  EXPECT_EQ(net->Node_Kind(3), node_kind::FanSuction);
  EXPECT_EQ(net->Node_Kind(4), node_kind::Ordinary);
  EXPECT_EQ(net->Node_Used(3), 1);
  EXPECT_EQ(net->Node_Used(4), 0);
  EXPECT_EQ(net->Edit_MFan_Surface(1), 1);
  EXPECT_EQ(net->Edit_MFan_Surface(2), 7);  // kept for an underground fan
  EXPECT_EQ(net->MFan_Rev_Ratio(1), 1.0f);
  EXPECT_EQ(net->MFan_Rev_Ratio(2), 0.8f);
  // A fan's pressure: a surface fan's the magnitude of its node's, an
  // underground fan's the difference across it, discharge less suction, as a
  // flow run leaves them (once its suction node's alone, 120.25).
  EXPECT_EQ(net->MFan_Press(1), 40.5);
  EXPECT_EQ(net->MFan_Press(2), 14.25 - -120.25);
  EXPECT_EQ(net->Edit_MFan_Suction(2), 3);
  EXPECT_EQ(net->Edit_MFan_Discharge(2), 4);
  EXPECT_EQ(net->Edit_MFan_NPoint(2), 2);
  EXPECT_EQ(net->Edit_MFan_Q_Text(2, 1), "1500");
  EXPECT_EQ(net->Edit_MFan_H_Text(2, 2), "85.5");
  EXPECT_EQ(net->Edit_MFan_Q_Text(2, 3), "");
  EXPECT_EQ(net->NMain_Fan_Edit, 2);
  EXPECT_EQ(net->Max_Node_No, 4);
}

TEST_F(ClearData, AssistFanMarksBothEndsOfItsAirwayOnly) {
  one_airway(*net, 1.0f);
  net->NNode = 3;
  net->NAssist_Fan = 2;
  net->AFan_Suction(1) = 2;
  net->AFan_Discharge(1) = 1;
  net->AFan_Suction(2) = 1;  // nodes 1 and 3 share no airway
  net->AFan_Discharge(2) = 3;
  After_Read_Data(*net);
  EXPECT_EQ(net->Airway_Type(2, 1), element_kind::AssistFan);
  EXPECT_EQ(net->Airway_Type(1, 1), -element_kind::AssistFan);
  EXPECT_EQ(net->Airway_Type(1, 2), 0);
  EXPECT_EQ(net->Airway_Type(3, 1), 0);
}

}  // namespace
}  // namespace zorvak
