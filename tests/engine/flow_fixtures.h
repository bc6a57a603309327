// Small hand-made networks for the flow solver's tests: nodes, airways held
// from both ends and listed under their lower node, intakes, main fans with a
// curve given by points or by coefficients, assist fans, and the default
// calculation parameters with every temperature at the intake's 9 degrees.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "model/network/lookup_tables.h"
#include "model/network/network.h"
#include "tests/support/network_generator.h"

namespace zorvak::testing {

class FlowFixture {
 public:
  // Nodes 1..count at the given elevations (all 0 when none are given).
  explicit FlowFixture(std::int16_t count, std::initializer_list<std::int16_t> elevations = {})
      : net_(Network::create()) {
    Network& w = *net_;
    w.NNode = count;
    w.Max_Node_No = count;
    w.Flow_Tolerance = calc_defaults::Flow_Tolerance;
    w.Init_Press_Coeff = calc_defaults::Init_Press_Coeff;
    w.Accel_Coeff = calc_defaults::Accel_Coeff;
    w.Intake_Temp = calc_defaults::Intake_Temp;
    w.Intake_Hum = calc_defaults::Intake_Hum;
    w.Intake_WBT = calc_defaults::Intake_WBT;
    for (std::int16_t n = 1; n <= count; ++n) {
      w.Node_Used(n) = 1;
      w.Node_Temp(n) = w.Intake_Temp;
    }
    std::int16_t n = 1;
    for (std::int16_t z : elevations) w.Node_Elev(n++) = z;
  }

  Network& net() { return *net_; }
  std::unique_ptr<Network> take() { return std::move(net_); }

  // An airway a-b of the given resistance (murgue) and air temperature.
  FlowFixture& airway(std::int16_t a, std::int16_t b, float resist, std::int16_t stop = 0,
                      float temp = calc_defaults::Intake_Temp) {
    Network& w = *net_;
    std::int16_t ka = ++w.Node_NJunc(a);
    std::int16_t kb = ++w.Node_NJunc(b);
    w.Junc_Node(a, ka) = b;
    w.Junc_Node(b, kb) = a;
    for (auto [n, k] : {std::pair{a, ka}, std::pair{b, kb}}) {
      w.Airway_Resist(n, k) = resist;
      w.Airway_Stop(n, k) = stop;
      w.Airway_Temp(n, k) = temp;
    }
    std::int16_t lower = a < b ? a : b;
    w.Node_Row_Junc(lower, ++w.Node_NRow(lower)) = a < b ? ka : kb;
    return *this;
  }

  FlowFixture& intake(std::int16_t n) {
    net_->Intake_Node(++net_->NIntake) = n;
    net_->Node_Kind(n) = node_kind::Intake;
    return *this;
  }

  // A main fan sucking at s and discharging at d (d = s: a surface fan) with
  // the coefficients a0..a3 and limit flow (m3/min) as a fit would leave them.
  FlowFixture& main_fan(std::int16_t s, std::int16_t d, float a0, float a1, float a2, float a3, float limit,
                        float rev_ratio = 1.0f) {
    Network& w = *net_;
    std::int16_t f = ++w.NMain_Fan;
    w.MFan_Suction(f) = s;
    w.MFan_Discharge(f) = d;
    w.Node_Kind(s) = s == d ? node_kind::SurfaceFan : node_kind::FanSuction;
    w.MFan_Rev_Ratio(f) = rev_ratio;
    w.MFan_Coef(f, 0) = a0;
    w.MFan_Coef(f, 1) = a1;
    w.MFan_Coef(f, 2) = a2;
    w.MFan_Coef(f, 3) = a3;
    w.MFan_Limit_Flow(f) = limit;
    return *this;
  }

  // The head-flow points (m3/min, mmAq) of the last main fan, for Init_Fan_Point's fit.
  FlowFixture& fan_points(std::initializer_list<std::pair<float, float>> points) {
    Network& w = *net_;
    std::int16_t f = w.NMain_Fan;
    std::int16_t p = 0;
    for (auto [q, h] : points) {
      ++p;
      w.MFan_Q(f, p) = q;
      w.MFan_H(f, p) = h;
    }
    w.MFan_NPoint(f) = p;
    return *this;
  }

  FlowFixture& assist_fan(std::int16_t s, std::int16_t d, float head, float flow) {
    Network& w = *net_;
    std::int16_t a = ++w.NAssist_Fan;
    w.AFan_Suction(a) = s;
    w.AFan_Discharge(a) = d;
    w.AFan_Head(a) = head;
    w.AFan_Flow(a) = flow;
    return *this;
  }

  // Starting pressures as the driver would leave them.
  FlowFixture& pressures(std::initializer_list<double> node_press) {
    std::int16_t n = 1;
    for (double p : node_press) {
      net_->Node_Press(n) = p;
      net_->Node_Press_Old(n) = p;
      ++n;
    }
    return *this;
  }

 private:
  std::unique_ptr<Network> net_;
};

// Intake 1; airways 1-2, 2-3 and 3-4 of 500 murgue to a surface fan at 4;
// apart from them a triangle 5-6-7 of 100 murgue each airway, joined to
// nothing: no intake and no main fan reaches it, and a solver would leave its
// pressures at their start and its flows at 0.
inline std::unique_ptr<Network> unreached_island() {
  FlowFixture f(7);
  f.airway(1, 2, 500.0f).airway(2, 3, 500.0f).airway(3, 4, 500.0f).intake(1);
  f.main_fan(4, 4, 0, 0, 0, 0, 0).fan_points({{0, 40}, {100, 35.56f}, {200, 22.22f}, {300, 0}});
  f.airway(5, 6, 100.0f).airway(6, 7, 100.0f).airway(7, 5, 100.0f);
  return f.take();
}

// Intake 1; airways 1-2, 2-3 and 2-4 of 500 murgue; a surface fan at 3,
// 40 (1 - (Q/5)^2) mmAq with Q in m3/s; node 4 has one airway and is neither
// an intake nor a fan's node: a dead end, whose flow no balance fixes.
inline std::unique_ptr<Network> dead_end_branch() {
  FlowFixture f(4);
  f.airway(1, 2, 500.0f).airway(2, 3, 500.0f).airway(2, 4, 500.0f).intake(1);
  f.main_fan(3, 3, 0, 0, 0, 0, 0)
      .fan_points({{0, 40}, {60, 38.4f}, {120, 33.6f}, {180, 25.6f}, {240, 14.4f}, {300, 0}});
  return f.take();
}

// Intake 1; airways 1-2 (500 murgue), 2-3 (300) and 3-4 (100) to a surface
// fan at 4, 40 (1 - (Q/5)^2) mmAq with Q in m3/s; apart from them a triangle
// 5-6-7 of 100 murgue each airway with an underground main fan sucking at 5
// and discharging at 6, 20 (1 - (Q/3)^2) mmAq. The fan moves air round the
// triangle, but nothing ties the triangle's pressures to the atmosphere: a
// balance leaves them where the starting coefficient put them.
inline std::unique_ptr<Network> underground_fan_island(float init_press_coeff) {
  FlowFixture f(7);
  f.airway(1, 2, 500.0f).airway(2, 3, 300.0f).airway(3, 4, 100.0f).intake(1);
  f.main_fan(4, 4, 0, 0, 0, 0, 0)
      .fan_points({{0, 40}, {60, 38.4f}, {120, 33.6f}, {180, 25.6f}, {240, 14.4f}, {300, 0}});
  f.airway(5, 6, 100.0f).airway(6, 7, 100.0f).airway(7, 5, 100.0f);
  f.main_fan(5, 6, 0, 0, 0, 0, 0).fan_points({{0, 20}, {60, 17.78f}, {120, 11.11f}, {180, 0}});
  f.net().Init_Press_Coeff = init_press_coeff;
  return f.take();
}

// A mine whose only main fan is underground (sucking at 1, discharging at
// 2, on the triangle 1-2-3 of 100 murgue each airway) and which has no
// intake: nothing ties any pressure to the atmosphere.
inline std::unique_ptr<Network> underground_fan_alone() {
  FlowFixture f(3);
  f.airway(1, 2, 100.0f).airway(2, 3, 100.0f).airway(3, 1, 100.0f);
  f.main_fan(1, 2, 0, 0, 0, 0, 0).fan_points({{0, 20}, {60, 17.78f}, {120, 11.11f}, {180, 0}});
  return f.take();
}

// Intake 1; airways 1-2 (500 murgue), 2-3 (300) and 3-4 (100) to a surface
// fan at 4, 40 (1 - (Q/5)^2) mmAq with Q in m3/s; and main fan 2, underground,
// on the airway 3-5 (100 murgue), 20 (1 - (Q/3)^2) mmAq: sucking at 5 and
// discharging at 3 (at_suction), or sucking at 3 and discharging at 5. Node 5
// has no airway but the fan's: the fan has nothing to draw the air from, or
// to deliver it to, and nothing joins node 5 to the atmosphere.
inline std::unique_ptr<Network> underground_fan_dead_end(bool at_suction) {
  FlowFixture f(5);
  f.airway(1, 2, 500.0f).airway(2, 3, 300.0f).airway(3, 4, 100.0f).intake(1);
  f.main_fan(4, 4, 0, 0, 0, 0, 0)
      .fan_points({{0, 40}, {60, 38.4f}, {120, 33.6f}, {180, 25.6f}, {240, 14.4f}, {300, 0}});
  f.airway(3, 5, 100.0f);
  if (at_suction)
    f.main_fan(5, 3, 0, 0, 0, 0, 0);
  else
    f.main_fan(3, 5, 0, 0, 0, 0, 0);
  f.fan_points({{0, 20}, {60, 17.78f}, {120, 11.11f}, {180, 0}});
  return f.take();
}

// The chain 1-6 of an underground fan: intakes at both ends, the fan from 3
// (suction) to 4 (discharge) with head 150 - 0.005 Q^2, and the air warmer
// than the intake's 9 degrees in every airway, so natural ventilation acts.
// The mine's only main fan; every node is reached through the intakes.
inline std::unique_ptr<Network> underground_fan_chain() {
  FlowFixture f(6, {0, -300, -300, -100, -100, 0});
  f.airway(1, 2, 5, 0, 12).airway(2, 3, 5, 0, 20).airway(3, 4, 0.5f, 0, 25).airway(4, 5, 0.5f, 0, 25);
  f.airway(5, 6, 0.5f, 0, 25).intake(1).intake(6);
  f.main_fan(3, 4, 0, 0, 0, 0, 0);
  f.fan_points(
      {{0, 150}, {3000, 150 - 0.005f * 50 * 50}, {6000, 150 - 0.005f * 100 * 100}, {9000, 150 - 0.005f * 150 * 150}});
  return f.take();
}

// Mines of one to three levels with one to three surface fans, every second
// one with an underground main fan as well, on shafts from 0.65 to 5 murgue.
inline MineLayout bits_mine(int seed) {
  MineLayout m;
  m.seed = static_cast<std::uint32_t>(seed);
  m.levels = 1 + seed % 3;
  m.rows = 3;
  m.columns = 4 + seed % 3;
  m.intake_shafts = 1 + seed % 2;
  m.fan_shafts = 1 + (seed / 2) % 3;
  m.underground_fans = seed % 2;
  m.doors = 1 + seed % 2;
  m.regulators = 1 + seed % 3;
  m.closed_airways = seed % 3;
  m.assist_fans = (seed / 3) % 2;
  m.elevation_jitter = 25;
  m.temp_gradient = 0.03f;
  m.drift_resistance = seed % 4 == 0 ? 2.0f : 7.0f;
  const float shafts[] = {0.65f, 1.5f, 3.0f, 5.0f};
  m.shaft_resistance = shafts[(seed / 4) % 4];
  m.numbering = seed % 5 == 0 ? Numbering::Random : Numbering::RowByRow;
  return m;
}

// The slot of node n toward node m.
inline std::int16_t slot_of(const Network& net, std::int16_t n, std::int16_t m) {
  for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k)
    if (net.Junc_Node(n, k) == m) return k;
  return 0;
}

// The flow from n toward m as the slot at n holds it.
inline float flow_between(const Network& net, std::int16_t n, std::int16_t m) {
  return net.Airway_Flow(n, slot_of(net, n, m));
}

}  // namespace zorvak::testing
