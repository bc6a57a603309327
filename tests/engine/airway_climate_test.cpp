// Rock properties of the network and the airway step of the climate
// calculation: the rock heat flux, the worked airway, the segments, and the
// faults the step no longer has.
#include "engine/airway_climate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/formulas/moist_air.h"
#include "tests/support/raised.h"

namespace zorvak {
namespace {

using testing::raised_error;

TEST(RockHeatFlux, FollowsItsFiveBands) {
  struct Case {
    float Fo, K;
  };
  // The fits do not join exactly at the band limits.
  const Case cases[] = {
      {0.1f, 2.5325f},                              // 0.1 to 1.5
      {1.0f, 1.0122f},                              // 0.1 to 1.5
      {1.5f, 0.8881f},                              // top of 0.1 to 1.5
      {std::nextafter(1.5f, 2.0f), 0.8839f},        // above 1.5 to 10
      {10.0f, 0.5433f},                             // top of 1.5 to 10
      {100.0f, 0.3463f},                            // top of 10 to 100
      {1000.0f, 0.2505f},                           // top of 100 to 1000
      {std::nextafter(1000.0f, 2000.0f), 0.2555f},  // above 1000
      {1e4f, 0.1980f},                              // above 1000
  };
  for (const Case& c : cases) EXPECT_NEAR(Rock_Heat_Flux(c.Fo), c.K, 5e-5f) << c.Fo;
}

TEST(RockHeatFlux, TakesAFourierNumberBelowTheFitsAsTheirLowerLimit) {
  const float at_limit = Rock_Heat_Flux(0.1f);
  for (float Fo : {0.09f, 0.01f, 0.0f, -1.0f}) EXPECT_EQ(Rock_Heat_Flux(Fo), at_limit) << Fo;
  EXPECT_EQ(raised_error([] { Rock_Heat_Flux(std::nanf("")); }), ErrorCode::CalculationError);
}

// Three nodes in a row, 1 - 2 - 3, with the rock parameters of the defaults.
std::unique_ptr<Network> three_nodes() {
  auto net = Network::create();
  net->NNode = 3;
  net->Node_Elev(1) = -100;
  net->Node_Elev(2) = -500;
  net->Node_Elev(3) = 250;
  net->Node_NJunc(1) = 1;
  net->Junc_Node(1, 1) = 2;
  net->Node_NJunc(2) = 2;
  net->Junc_Node(2, 1) = 1;
  net->Junc_Node(2, 2) = 3;
  net->Node_NJunc(3) = 1;
  net->Junc_Node(3, 1) = 2;
  net->Rock_Temp_Datum = 17.0f;
  net->Datum_Elev = 50;
  net->Rock_Temp_Grad = 0.03f;
  net->Rock_Conduct = 3.0f;
  net->Rock_Diffus = 0.006f;
  return net;
}

TEST(InitRockProps, GivesEveryNodeItsRockTemperatureAndEverySlotTheNetworkValues) {
  auto net = three_nodes();
  Init_Rock_Props(*net);
  EXPECT_FLOAT_EQ(net->Rock_Temp_Node(1), 17.0f + 150 * 0.03f);
  EXPECT_FLOAT_EQ(net->Rock_Temp_Node(2), 17.0f + 550 * 0.03f);
  EXPECT_FLOAT_EQ(net->Rock_Temp_Node(3), 17.0f - 200 * 0.03f);
  for (auto [n, k] : {std::pair{1, 1}, {2, 1}, {2, 2}, {3, 1}}) {
    EXPECT_EQ(net->Rock_Conduct_Junc(n, k), 3.0f);
    EXPECT_EQ(net->Rock_Diffus_Junc(n, k), 0.006f);
  }
}

TEST(InitRockProps, AppliesTheThermalRowsOfJoinedNodesInOrder) {
  auto net = three_nodes();
  net->NThermal = 4;
  auto row = [&](int j, int a, int b, float conduct, float rock) {
    net->Thermal_Node1(j) = static_cast<std::int16_t>(a);
    net->Thermal_Node2(j) = static_cast<std::int16_t>(b);
    net->Thermal_Conduct(j) = conduct;
    net->Thermal_Rock_Temp(j) = rock;
  };
  row(1, 2, 1, 5.0f, 40.0f);
  row(2, 1, 3, 7.0f, 50.0f);  // not joined: changes nothing
  row(3, 3, 2, 0.0f, 45.0f);  // 0 = the network's conductivity
  row(4, 1, 2, 6.0f, 42.0f);  // a later row over the same airway
  Init_Rock_Props(*net);
  EXPECT_EQ(net->Rock_Conduct_Junc(1, 1), 6.0f);
  EXPECT_EQ(net->Rock_Conduct_Junc(2, 1), 6.0f);
  EXPECT_EQ(net->Rock_Conduct_Junc(2, 2), 3.0f);
  EXPECT_EQ(net->Rock_Conduct_Junc(3, 1), 3.0f);
  EXPECT_EQ(net->Rock_Temp_Node(1), 42.0f);
  EXPECT_EQ(net->Rock_Temp_Node(2), 42.0f);
  EXPECT_EQ(net->Rock_Temp_Node(3), 45.0f);
}

TEST(InitRockProps, AnElevationBeyondSixteenBitsFromTheDatumRaises) {
  auto net = three_nodes();
  net->Datum_Elev = -2000;
  net->Node_Elev(3) = 31000;
  EXPECT_EQ(raised_error([&] { Init_Rock_Props(*net); }), ErrorCode::CalculationError);
}

// The worked airway: from node 1 (upstream) to node 2, both ends at -500,
// 500 m long, 10 m2, perimeter 11.83 m, wood support (factor 1.2), 20 m3/s at
// density 1.2 (the intake density too), age 1 year, rock conductivity 3.0 and
// diffusivity 0.006, virgin rock 32 degrees at node 1, inlet air 20 degrees
// at relative humidity 0.6.
struct Airway {
  std::int16_t down_elev = -500;
  float length = 500.0f;
  float area = 10.0f;
  float peri = 11.83f;
  float age = 1.0f;
  float wet = 1.0f;  // percent
  std::int16_t wet_model = 1;
  float rock_conduct = 3.0f;
  float rock_diffus = 0.006f;
  float flow = 20.0f;
  std::int16_t kind = 1;
  float inlet_temp = 20.0f;
  float inlet_hum = 0.6f;
};

constexpr float rho_in = 1.2f;

std::unique_ptr<Network> network_of(const Airway& a) {
  auto net = Network::create();
  net->NNode = 2;
  net->Node_Elev(1) = -500;
  net->Node_Elev(2) = a.down_elev;
  net->Node_NJunc(1) = 1;
  net->Node_NJunc(2) = 1;
  net->Junc_Node(1, 1) = 2;
  net->Junc_Node(2, 1) = 1;
  for (Index n : {1, 2}) {
    net->Airway_Length(n, 1) = a.length;
    net->Airway_Area(n, 1) = a.area;
    net->Airway_Peri(n, 1) = a.peri;
    net->Airway_Time(n, 1) = a.age;
    net->Airway_Wet(n, 1) = a.wet;
    net->Airway_Kind(n, 1) = a.kind;
    net->Airway_Density(n, 1) = 1.2f;
  }
  net->Airway_Flow(1, 1) = a.flow;
  net->Airway_Flow(2, 1) = -a.flow;
  net->Rock_Temp_Datum = 17.0f;
  net->Datum_Elev = 0;
  net->Rock_Temp_Grad = 0.03f;
  net->Rock_Conduct = a.rock_conduct;
  net->Rock_Diffus = a.rock_diffus;
  net->Wet_Model = a.wet_model;
  net->Node_Temp(1) = a.inlet_temp;
  net->Node_Hum(1) = a.inlet_hum;
  Init_Rock_Props(*net);
  return net;
}

// The humidity ratio the annual solver holds for a node of relative humidity
// phi at temperature t and elevation z.
float node_humidity_ratio(float t, float phi, std::int16_t z) {
  const float x_sat = Humid_Ratio(Elevation_Pressure(z), Sat_Vapor_Press(t));
  return x_sat * phi * (phi * x_sat + 0.622f) / (x_sat + 0.622f);
}

AirwayOutlet step_into_node_2(Network& net) {
  const float x_m = node_humidity_ratio(net.Node_Temp(1), net.Node_Hum(1), net.Node_Elev(1));
  return Airway_Climate_Step(net, 2, 1, x_m, rho_in, Standard_Kind_Factor());
}

TEST(AirwayWall, OfTheWorkedAirway) {
  EXPECT_NEAR(node_humidity_ratio(20.0f, 0.6f, -500), 0.00823f, 5e-6f);
  auto net = network_of(Airway{});
  const AirwayWall wall = Airway_Wall(*net, 2, 1, rho_in, Standard_Kind_Factor());
  EXPECT_FLOAT_EQ(wall.G, 20.0f);
  EXPECT_FLOAT_EQ(wall.v, 2.0f);
  EXPECT_FLOAT_EQ(wall.alpha, 15.12f);
  EXPECT_NEAR(wall.Bi, 8.52f, 0.005f);
  EXPECT_NEAR(wall.Fo, 18.39f, 0.005f);
  EXPECT_NEAR(wall.K, 0.4685f, 5e-5f);
}

TEST(AirwayWall, WithoutAreaAndPerimeterTakesTwoMetresASecondAndThreeMetres) {
  Airway bare;
  bare.area = 0.0f;
  bare.peri = 0.0f;
  auto net = network_of(bare);
  const AirwayWall wall = Airway_Wall(*net, 2, 1, rho_in, Standard_Kind_Factor());
  EXPECT_EQ(wall.v, 2.0f);
  EXPECT_EQ(wall.D, 3.0f);
  EXPECT_EQ(wall.r, 1.5f);
}

TEST(AirwayWall, WithoutPerimeterTakesItsDiameterFromTheArea) {
  // What an airway of a shape code outside the four shapes keeps: no
  // perimeter. Its wall stays finite.
  Airway no_perimeter;
  no_perimeter.area = 9.0f;
  no_perimeter.peri = 0.0f;
  auto net = network_of(no_perimeter);
  const AirwayWall wall = Airway_Wall(*net, 2, 1, rho_in, Standard_Kind_Factor());
  EXPECT_FLOAT_EQ(wall.D, 3.3f);
  EXPECT_TRUE(std::isfinite(wall.Bi));
  EXPECT_TRUE(std::isfinite(wall.Fo));
  EXPECT_TRUE(std::isfinite(step_into_node_2(*net).T));
}

TEST(AirwayClimateStep, TheWorkedAirway) {
  struct Case {
    const char* what;
    Airway airway;
    float outlet, tolerance;
  };
  Airway wet30;
  wet30.wet = 30.0f;
  Airway down;
  down.down_elev = -1000;
  const Case cases[] = {
      {"1 percent wet", Airway{}, 21.66f, 0.005f},
      {"30 percent wet cools the air", wet30, 16.94f, 0.006f},
      {"running down to -1000 warms it", down, 26.9f, 0.05f},
  };
  for (const Case& c : cases) {
    auto net = network_of(c.airway);
    const AirwayOutlet out = step_into_node_2(*net);
    EXPECT_NEAR(out.T, c.outlet, c.tolerance) << c.what;
    EXPECT_FLOAT_EQ(out.G, 20.0f) << c.what;
    EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.rho_s) && std::isfinite(out.T_s)) << c.what;
  }

  auto net = network_of(down);
  EXPECT_NEAR(step_into_node_2(*net).T_rock, 47.0f, 1e-4f) << "the last segment lies in rock of 47 degrees";
}

TEST(AirwayClimateStep, ReportsTheMiddleSegmentInBothSlotsOfTheAirway) {
  auto net = network_of(Airway{});
  step_into_node_2(*net);
  EXPECT_NEAR(net->Airway_Temp(2, 1), 20.89f, 0.005f);
  EXPECT_NEAR(net->Airway_Hum(2, 1), 0.575f, 0.0005f);
  EXPECT_EQ(net->Airway_Temp(1, 1), net->Airway_Temp(2, 1));
  EXPECT_EQ(net->Airway_Hum(1, 1), net->Airway_Hum(2, 1));
}

TEST(AirwayClimateStep, AShortAirwayIsOneSegmentAndA25mOneReportsItsFirstOf12AndAHalf) {
  Airway five;
  five.length = 5.0f;
  auto net = network_of(five);
  EXPECT_EQ(step_into_node_2(*net).T, net->Airway_Temp(2, 1)) << "middle and outlet are one segment";

  // Level, without friction or heat source, the first 12.5 m of a 25 m
  // airway behave as a 12.5 m airway.
  Airway half;
  half.length = 12.5f;
  auto half_net = network_of(half);
  Airway whole;
  whole.length = 25.0f;
  auto whole_net = network_of(whole);
  const AirwayOutlet half_out = step_into_node_2(*half_net);
  const AirwayOutlet whole_out = step_into_node_2(*whole_net);
  EXPECT_EQ(whole_net->Airway_Temp(2, 1), half_out.T);
  EXPECT_NE(whole_out.T, half_out.T);
}

TEST(AirwayClimateStep, ADryWallStillEvaporatesFromOneHundredthOfAPercent) {
  Airway dry;
  dry.wet = 0.0f;
  Airway barely;
  barely.wet = 0.01f;
  auto dry_net = network_of(dry);
  auto barely_net = network_of(barely);
  const AirwayOutlet a = step_into_node_2(*dry_net);
  const AirwayOutlet b = step_into_node_2(*barely_net);
  EXPECT_EQ(a.T, b.T);
  EXPECT_EQ(a.x, b.x);
  EXPECT_GT(a.x, node_humidity_ratio(20.0f, 0.6f, -500));
}

TEST(AirwayClimateStep, HumidAirCooledByTheRockCondensesWithEitherWetSurfaceModel) {
  for (std::int16_t model : {std::int16_t{1}, std::int16_t{2}}) {
    Airway humid;
    humid.inlet_temp = 40.0f;  // the rock is 32 degrees
    humid.inlet_hum = 0.99f;
    humid.wet_model = model;
    auto net = network_of(humid);
    const AirwayOutlet out = step_into_node_2(*net);
    EXPECT_LT(out.T, 40.0f) << model;
    EXPECT_EQ(out.x, Humid_Ratio(Elevation_Pressure(-500), Sat_Vapor_Press(out.T))) << model;
    EXPECT_EQ(net->Airway_Hum(2, 1), 1.0f) << model;
  }
}

// The segment elevations step evenly to the downstream elevation, so the
// last segment lies in the rock of the downstream node: a 1000 m drift that
// falls 1 m once ended 100 m too low.
TEST(AirwayClimateStep, TheLastSegmentEndsAtTheDownstreamElevation) {
  struct Case {
    float length;
    std::int16_t down_elev;
  };
  const Case cases[] = {
      {1000.0f, -501},  // falls 1 m over 100 segments
      {500.0f, -517},   // 17 m over 50
      {35.0f, -498},    // rises 2 m over 3
      {995.0f, -600},   // 100 m over 99
      {500.0f, -1000},  // a whole 10 m per segment, as always
      {5.0f, -490},     // one segment
  };
  for (const Case& c : cases) {
    Airway airway;
    airway.length = c.length;
    airway.down_elev = c.down_elev;
    auto net = network_of(airway);
    EXPECT_NEAR(step_into_node_2(*net).T_rock, net->Rock_Temp_Node(2), 1e-4f) << c.length << " m to " << c.down_elev;
  }
}

TEST(AirwayClimateStep, AFourierNumberBelowTheFitsTakesTheFluxAtTheirLimit) {
  // Rock diffusivities so small that the Fourier number falls to 0.03 and
  // 0.06: both walls give the flux at 0.1.
  Airway a;
  a.rock_diffus = 0.00001f;
  Airway b;
  b.rock_diffus = 0.00002f;
  auto net_a = network_of(a);
  auto net_b = network_of(b);
  EXPECT_LT(Airway_Wall(*net_b, 2, 1, rho_in, Standard_Kind_Factor()).Fo, 0.1f);
  const AirwayOutlet out_a = step_into_node_2(*net_a);
  const AirwayOutlet out_b = step_into_node_2(*net_b);
  EXPECT_EQ(out_a.T, out_b.T);
  EXPECT_EQ(out_a.T_s, out_b.T_s);
}

TEST(AirwayClimateStep, TheAgeFloorLeavesTheSavedAgeAlone) {
  Airway young;
  young.age = 0.0f;
  Airway floor;
  floor.age = 0.1f;
  auto net_young = network_of(young);
  auto net_floor = network_of(floor);
  const AirwayOutlet out_young = step_into_node_2(*net_young);
  const AirwayOutlet out_floor = step_into_node_2(*net_floor);
  EXPECT_EQ(out_young.T, out_floor.T);
  EXPECT_EQ(net_young->Airway_Time(2, 1), 0.0f);
  EXPECT_EQ(net_young->Airway_Time(1, 1), 0.0f);
}

TEST(AirwayClimateStep, AThermalRowOfConductivityZeroUsesTheNetworkConductivity) {
  auto net = network_of(Airway{});
  net->NThermal = 1;
  net->Thermal_Node1(1) = 1;
  net->Thermal_Node2(1) = 2;
  net->Thermal_Conduct(1) = 0.0f;
  net->Thermal_Rock_Temp(1) = 32.0f;
  Init_Rock_Props(*net);
  EXPECT_NEAR(step_into_node_2(*net).T, 21.66f, 0.005f);
}

// The worked airway climbing 40 m to node 2, whose air (30 degrees) is warmer
// than node 1's (20): the airway's temperature as Airway_Air_Step gives it for
// a flow of q m3/s from node 1 to node 2 (q below 0: from node 2 to node 1).
float air_step_temperature(float q) {
  Airway a;
  a.down_elev = -460;
  a.length = 100.0f;
  a.wet = 30.0f;
  a.flow = q;
  auto net = network_of(a);
  net->Node_Temp(2) = 30.0f;
  net->Node_Hum(2) = 0.5f;
  const float x_1 = node_humidity_ratio(net->Node_Temp(1), net->Node_Hum(1), net->Node_Elev(1));
  const float x_2 = node_humidity_ratio(net->Node_Temp(2), net->Node_Hum(2), net->Node_Elev(2));
  if (q >= 0.0f) {
    Airway_Air_Step(*net, 2, 1, x_1, x_2, rho_in, Standard_Kind_Factor());
  } else {
    Airway_Air_Step(*net, 1, 1, x_2, x_1, rho_in, Standard_Kind_Factor());
  }
  return net->Airway_Temp(2, 1);
}

// Air that barely moves does not depend on which way a flow too small to
// carry heat goes, and its temperature is continuous in the flow: the
// density that drives the airway's natural draught does not flip with the
// flow's direction. The airway step alone gives the air of one end or the
// other.
TEST(AirwayAirStep, StillAirIsTheSameEitherWayAndTheStepTakesOverByDegrees) {
  EXPECT_EQ(air_step_temperature(0.0001f), air_step_temperature(-0.0001f));
  EXPECT_EQ(air_step_temperature(0.005f), air_step_temperature(0.0f));
  const float above = air_step_temperature(moving_air_flow);
  const float still = air_step_temperature(still_air_flow);
  // A flow a thousandth of the band above its floor, or below its top, moves
  // the airway's temperature by about a thousandth of the way between them.
  EXPECT_NEAR(air_step_temperature(1.001f * still_air_flow), still, 0.002f * std::fabs(above - still) + 1e-4f);
  EXPECT_NEAR(air_step_temperature(0.9995f * moving_air_flow), above, 0.002f * std::fabs(above - still) + 1e-4f);
  // Between the air of the two ends and the rock (32 degrees at node 1).
  for (float q : {-0.015f, -0.0001f, 0.0f, 0.0001f, 0.015f, 0.02f}) {
    EXPECT_GE(air_step_temperature(q), 20.0f - 1.0f) << q;
    EXPECT_LE(air_step_temperature(q), 32.0f + 1.0f) << q;
  }
}

TEST(AirwayClimateStep, ArithmeticFaultsRaiseInsteadOfGivingNaN) {
  struct Case {
    const char* what;
    Airway airway;
    ErrorCode code;
  };
  Airway no_conduct;
  no_conduct.rock_conduct = 0.0f;
  Airway no_flow;
  no_flow.flow = 0.0f;
  Airway flat;  // a perimeter without an area: a hydraulic diameter of 0
  flat.area = 0.0f;
  Airway cliff;
  cliff.down_elev = 32500;
  Airway kind;
  kind.kind = 8;
  const Case cases[] = {
      {"rock conductivity 0", no_conduct, ErrorCode::CalculationError},
      {"no flow", no_flow, ErrorCode::CalculationError},
      {"hydraulic diameter 0", flat, ErrorCode::CalculationError},
      {"rise beyond 16 bits", cliff, ErrorCode::CalculationError},
      {"support kind 8", kind, ErrorCode::SubscriptOutOfRange},
  };
  for (const Case& c : cases) {
    auto net = network_of(c.airway);
    EXPECT_EQ(raised_error([&] { step_into_node_2(*net); }), c.code) << c.what;
  }
}

}  // namespace
}  // namespace zorvak
