// Networks for the annual climate calculation's tests: small hand-made
// networks with the rock and air parameters of the defaults and flows set by
// hand (chains and recirculating loops), a small mine (an intake, a downcast
// shaft, two levels, a return shaft with a surface fan) numbered along or
// against its flow, a mine whose air leaves through an intake node, and a
// generated mine of three levels; and the airway step on a copy of a
// network, to check what a run left against.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/airway_climate.h"
#include "engine/formulas/moist_air.h"
#include "model/init_data.h"
#include "model/network/lookup_tables.h"
#include "model/network/network.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/support/network_generator.h"

namespace zorvak::testing {

// Gives a network the defaults' rock and air parameters, every node and
// airway the annual base temperature `start` at 60 percent, and every airway
// a wood-supported wall of 10 m2 and 11.83 m perimeter, a year old, 1 percent
// wet; airways keep a length they have, the others get 100 m.
inline void climate_parameters(Network& w, float start = calc_defaults::Intake_Temp) {
  w.Rock_Temp_Datum = calc_defaults::Rock_Temp_Datum;
  w.Rock_Temp_Grad = calc_defaults::Rock_Temp_Grad;
  w.Datum_Elev = calc_defaults::Datum_Elev;
  w.Rock_Conduct = calc_defaults::Rock_Conduct;
  w.Rock_Diffus = calc_defaults::Rock_Diffus;
  w.Wet_Model = calc_defaults::Wet_Model;
  w.Intake_Temp = calc_defaults::Intake_Temp;
  w.Intake_Hum = calc_defaults::Intake_Hum;
  for (std::int16_t n = 1; n <= w.NNode; ++n) {
    w.Node_Temp(n) = w.Node_Temp_Annual(n) = start;
    w.Node_Hum(n) = 0.6f;
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) {
      w.Airway_Temp(n, k) = w.Airway_Temp_Annual(n, k) = start;
      w.Airway_Hum(n, k) = 0.6f;
      if (w.Airway_Length(n, k) == 0.0f) w.Airway_Length(n, k) = 100.0f;
      w.Airway_Area(n, k) = 10.0f;
      w.Airway_Peri(n, k) = 11.83f;
      w.Airway_Time(n, k) = 1.0f;
      w.Airway_Wet(n, k) = 1.0f;
      w.Airway_Kind(n, k) = 1;
    }
  }
}

// Air flowing from a to b at q m3/s, as the flow solver leaves it: +q in a's
// slot toward b, -q in b's slot toward a.
inline void set_flow(Network& w, std::int16_t a, std::int16_t b, float q) {
  w.Airway_Flow(a, slot_of(w, a, b)) = q;
  w.Airway_Flow(b, slot_of(w, b, a)) = -q;
}

// The length (m) of airway a-b, on both slots.
inline void set_length(Network& w, std::int16_t a, std::int16_t b, float length) {
  w.Airway_Length(a, slot_of(w, a, b)) = length;
  w.Airway_Length(b, slot_of(w, b, a)) = length;
}

// What the airway step makes of the air of an airway's upstream node.
struct StepAir {
  std::int16_t slot = 0;  // the inflow junction of the downstream node
  float middle = 0.0f;    // the airway's temperature, at its middle segment (deg C)
  float outlet = 0.0f;    // the temperature of the air leaving it (deg C)
  AirwayOutlet air;       // the whole state of that air, with its flow
};

// The airway step, on a copy of the network in the state the run ended in,
// for every inflowing airway of node i: from the upstream node's temperature
// and humidity, the airway's density of its temperature at its mean
// elevation, the rock of the network.
inline std::vector<StepAir> inflow_steps(const Network& net, std::int16_t i) {
  auto copy = net.clone();
  Network& w = *copy;
  Init_Rock_Props(w);
  const float rho_in = Air_Density(w.Intake_Temp, 0);
  const KindFactorTable factors = Standard_Kind_Factor();
  std::vector<StepAir> steps;
  for (std::int16_t k = 1; k <= w.Node_NJunc(i); ++k) {
    if (!(w.Airway_Flow(i, k) < 0.0f)) continue;
    const std::int16_t m = w.Junc_Node(i, k);
    const float P = Elevation_Pressure(w.Node_Elev(m));
    const float x_sat = Humid_Ratio(P, Sat_Vapor_Press(w.Node_Temp(m)));
    const double phi = w.Node_Hum(m);
    const auto x_m = static_cast<float>(x_sat * phi * (phi * x_sat + 0.622) / (x_sat + 0.622));
    w.Airway_Density(i, k) = Air_Density(
        w.Airway_Temp(i, k), static_cast<std::int16_t>(std::floor((w.Node_Elev(i) + w.Node_Elev(m)) * 0.5)));
    const AirwayOutlet air = Airway_Climate_Step(w, i, k, x_m, rho_in, factors);
    steps.push_back({k, w.Airway_Temp(i, k), air.T, air});
  }
  return steps;
}

// The outlet temperature of every inflowing airway of node i (inflow_steps).
inline std::vector<float> inflow_outlets(const Network& net, std::int16_t i) {
  std::vector<float> outlets;
  for (const StepAir& step : inflow_steps(net, i)) outlets.push_back(step.outlet);
  return outlets;
}

// The nodes of the small mine in the order the air passes them.
enum class MinePlace : std::int16_t {
  Intake,       // surface, 0 m
  ShaftLevel1,  // the downcast shaft at level 1, -200 m
  ShaftLevel2,  // its bottom at level 2, -400 m
  Drift1a,      // level 1: shaft - 1a - 1b - return
  Drift1b,
  Drift2a,  // level 2: two parallel drifts from the shaft to the return
  Drift2b,
  ReturnLevel2,  // the return shaft at level 2, -400 m
  ReturnLevel1,  // at level 1, -200 m
  Fan,           // its top, a surface fan, 0 m
};
inline constexpr std::int16_t mine_places = 10;

// The node number of a place: 1..10 along the flow, or 10..1 against it.
inline std::int16_t mine_node(MinePlace place, bool along_flow) {
  const auto p = static_cast<std::int16_t>(place);
  return static_cast<std::int16_t>(along_flow ? p + 1 : mine_places - p);
}

// The small mine with a surface fan of 150 mmAq, the defaults' rock whose
// temperature rises with depth, and the air everywhere at the intake's
// temperature; no flows yet (Calc_Flow gives them).
inline std::unique_ptr<Network> small_mine(bool along_flow) {
  using P = MinePlace;
  auto n = [&](P p) { return mine_node(p, along_flow); };
  FlowFixture f(mine_places);
  Network& w = f.net();
  const std::pair<P, std::int16_t> elevations[] = {
      {P::Intake, 0},     {P::ShaftLevel1, -200}, {P::ShaftLevel2, -400},  {P::Drift1a, -200},      {P::Drift1b, -205},
      {P::Drift2a, -400}, {P::Drift2b, -400},     {P::ReturnLevel2, -400}, {P::ReturnLevel1, -200}, {P::Fan, 0}};
  for (auto [p, z] : elevations) w.Node_Elev(n(p)) = z;

  struct Way {
    P a, b;
    float resist, length;
  };
  const Way ways[] = {
      {P::Intake, P::ShaftLevel1, 8, 200},    {P::ShaftLevel1, P::ShaftLevel2, 8, 200},
      {P::ShaftLevel1, P::Drift1a, 40, 300},  {P::Drift1a, P::Drift1b, 40, 400},
      {P::Drift1b, P::ReturnLevel1, 40, 300}, {P::ShaftLevel2, P::Drift2a, 40, 300},
      {P::ShaftLevel2, P::Drift2b, 60, 600},  {P::Drift2a, P::ReturnLevel2, 40, 300},
      {P::Drift2b, P::ReturnLevel2, 60, 600}, {P::ReturnLevel2, P::ReturnLevel1, 8, 200},
      {P::ReturnLevel1, P::Fan, 8, 200},
  };
  for (const Way& way : ways) {
    f.airway(n(way.a), n(way.b), way.resist);
    set_length(w, n(way.a), n(way.b), way.length);
  }
  f.intake(n(P::Intake));
  f.main_fan(n(P::Fan), n(P::Fan), 0, 0, 0, 0, 0).fan_points({{0, 150}, {3000, 150}, {6000, 150}, {9000, 150}});
  climate_parameters(w);
  w.Wet_Method_Tag = "evaporate";
  return f.take();
}

// A mine whose air enters through one intake node and leaves through
// another: the intake 7 on the surface, a shaft down to node 1, drifts
// 1-2-3, an underground main fan sucking at 3 and discharging at 4, drifts
// 4-5-6 and a shaft from 6 up to the intake node 8 on the surface, with a
// door 5-2 through which some air returns from the fan's discharge side to
// its suction side. The nodes underground lie `depth` m deep, so each shaft
// is `depth` m long. Air everywhere at the intake's temperature, no flows
// yet.
inline constexpr std::int16_t fan_loop_inlet = 7;
inline constexpr std::int16_t fan_loop_outlet = 8;
inline std::unique_ptr<Network> fan_loop_mine(std::int16_t depth) {
  const auto z = static_cast<std::int16_t>(-depth);
  FlowFixture f(8, {z, z, z, z, z, z, 0, 0});
  f.airway(1, 2, 60).airway(2, 3, 60).airway(3, 4, 10).airway(4, 5, 60).airway(5, 6, 60);
  f.airway(1, 7, 20).airway(6, 8, 20).airway(2, 5, 2000);
  f.intake(fan_loop_inlet).intake(fan_loop_outlet);
  f.main_fan(3, 4, 0, 0, 0, 0, 0).fan_points({{0, 150}, {600, 137.5f}, {1200, 100}, {1800, 37.5f}});
  Network& w = f.net();
  for (auto [a, b] : {std::pair<std::int16_t, std::int16_t>{1, 7}, {6, 8}}) set_length(w, a, b, depth);
  for (auto [a, b] : {std::pair<std::int16_t, std::int16_t>{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {2, 5}})
    set_length(w, a, b, 300.0f);
  climate_parameters(w);
  w.Wet_Method_Tag = "evaporate";
  return f.take();
}

// A generated mine of 111 nodes: three levels of 4 x 9 nodes 300 m apart,
// two intake shafts and a fan shaft of about 4 murgue a segment, the air of
// the airways warming with depth; no flows yet.
inline std::unique_ptr<Network> three_level_mine() {
  MineLayout m;
  m.levels = 3;
  m.rows = 4;
  m.columns = 9;
  m.intake_shafts = 2;
  m.level_depth = 300;
  m.temp_gradient = 0.03f;
  m.shaft_resistance = 4.0f;
  m.seed = 7;
  auto net = generate_network(m);
  net->Wet_Method_Tag = "evaporate";
  return net;
}

// The built-in sample network, as File > New gives it.
inline std::unique_ptr<Network> sample_network() {
  auto net = Network::create();
  Init_Data(*net);
  return net;
}

// The mines on which the climate results are checked whole: the sample and
// a mine of more than a hundred nodes.
struct ClimateMine {
  const char* name;
  std::unique_ptr<Network> (*make)();
};
inline const ClimateMine climate_mines[] = {{"Sample", sample_network}, {"ThreeLevels111Nodes", three_level_mine}};

// ---- Small networks with flows set by hand, annual base everywhere ----------

// A chain of `count` nodes, airways of `length` m carrying 10 m3/s from the
// intake at one end to the other: along rising node numbers, or from the
// last node down to node 1. Annual base 15 degrees everywhere.
inline std::unique_ptr<Network> climate_chain(std::int16_t count, bool rising = true, float length = 100.0f) {
  FlowFixture f(count);
  for (std::int16_t n = 1; n < count; ++n) f.airway(n, static_cast<std::int16_t>(n + 1), 10.0f);
  f.intake(rising ? 1 : count);
  Network& w = f.net();
  for (std::int16_t n = 1; n < count; ++n) set_length(w, n, static_cast<std::int16_t>(n + 1), length);
  climate_parameters(w, 15.0f);
  for (std::int16_t n = 1; n < count; ++n)
    rising ? set_flow(w, n, static_cast<std::int16_t>(n + 1), 10.0f)
           : set_flow(w, static_cast<std::int16_t>(n + 1), n, 10.0f);
  return f.take();
}

// A chain 1-2-3-4 with intakes at nodes 1 and 3: 10 m3/s from the intake 1
// through node 2 into the intake node 3, where it leaves the mine. With
// `takes_in`, 4 m3/s enter the mine at node 3 as well and go on to node 4;
// otherwise node 4 receives nothing. Annual base 15 degrees.
inline std::unique_ptr<Network> chain_out_through_intake(bool takes_in) {
  FlowFixture f(4);
  f.airway(1, 2, 10).airway(2, 3, 10).airway(3, 4, 10).intake(1).intake(3);
  Network& w = f.net();
  climate_parameters(w, 15.0f);
  set_flow(w, 1, 2, 10.0f);
  set_flow(w, 2, 3, 10.0f);
  set_flow(w, 3, 4, takes_in ? 4.0f : 0.0f);
  return f.take();
}

// The network with the intake node n made an ordinary node: the same flows,
// the air leaving through n now computed at n like at any node.
inline std::unique_ptr<Network> without_intake_node(const Network& net, std::int16_t n) {
  auto copy = net.clone();
  Network& w = *copy;
  std::int16_t kept = 0;
  for (std::int16_t j = 1; j <= w.NIntake; ++j)
    if (w.Intake_Node(j) != n) w.Intake_Node(++kept) = w.Intake_Node(j);
  w.NIntake = kept;
  w.Node_Kind(n) = node_kind::Ordinary;
  return copy;
}

// Node 2 receives 10 m3/s from the intake 1 and a return of `back` m3/s from
// node 4, which receives its air from node 3, which receives it from node 2;
// node 3 gives 10 m3/s to the return 5. Annual base 15 degrees.
inline std::unique_ptr<Network> return_loop(float back) {
  FlowFixture f(5);
  f.airway(1, 2, 10).airway(2, 3, 10).airway(3, 4, 10).airway(2, 4, 10).airway(3, 5, 10).intake(1);
  Network& w = f.net();
  climate_parameters(w, 15.0f);
  set_flow(w, 1, 2, 10.0f);
  set_flow(w, 2, 3, 10.0f + back);
  set_flow(w, 3, 4, back);
  set_flow(w, 4, 2, back);
  set_flow(w, 3, 5, 10.0f);
  return f.take();
}

// A loop 2 -> 3 -> 4 -> 2 carrying 6 m3/s, each node receiving 4 m3/s of
// fresh air from the intake 1 and giving 4 m3/s to the return 5: at every
// node of the loop the recirculated share (60 percent) exceeds the fresh one.
// Annual base 20 degrees.
inline std::unique_ptr<Network> recirculating_loop() {
  FlowFixture f(5);
  f.airway(1, 2, 10).airway(1, 3, 10).airway(1, 4, 10).airway(2, 3, 10).airway(3, 4, 10).airway(2, 4, 10);
  f.airway(2, 5, 10).airway(3, 5, 10).airway(4, 5, 10).intake(1);
  Network& w = f.net();
  climate_parameters(w, 20.0f);
  for (std::int16_t n : {2, 3, 4}) {
    set_flow(w, 1, n, 4.0f);
    set_flow(w, n, 5, 4.0f);
  }
  set_flow(w, 2, 3, 6.0f);
  set_flow(w, 3, 4, 6.0f);
  set_flow(w, 4, 2, 6.0f);
  return f.take();
}

// Nodes 1-2-3: 10 m3/s from the intake 1 to node 2, and a return of
// 0.05 m3/s from node 3 to node 2. Cutting NNode to 2 afterwards puts the
// return's source beyond the network's nodes. Annual base 15 degrees.
inline std::unique_ptr<Network> return_from_node_3() {
  FlowFixture f(3);
  f.airway(1, 2, 10).airway(2, 3, 10).intake(1);
  Network& w = f.net();
  climate_parameters(w, 15.0f);
  set_flow(w, 1, 2, 10.0f);
  set_flow(w, 3, 2, 0.05f);
  return f.take();
}

}  // namespace zorvak::testing
