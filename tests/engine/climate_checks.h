// Checks of a climate result against its own figures, written apart from the
// solvers: each airway's temperature recomputed by the airway step from the
// air its upstream node shows, each node re-mixed from what its airways
// deliver, each node's distance from the intakes re-mixed from its inflows,
// and the bounds that air between two nodes and beside rock cannot leave.
// A settled result is the model's answer only where every one of them holds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/airway_climate.h"
#include "engine/formulas/moist_air.h"
#include "engine/seasonal_solver.h"
#include "model/network/network.h"
#include "tests/engine/annual_fixtures.h"

namespace zorvak::testing {

// The largest difference a check found, and where.
struct Fault {
  float size = 0.0f;
  std::string where;

  void note(float difference, const std::string& place) {
    if (difference > size) {
      size = difference;
      where = place;
    }
  }
};

inline std::string airway_name(std::int16_t from, std::int16_t to) {
  return "airway " + std::to_string(from) + " -> " + std::to_string(to);
}

inline bool is_intake_node(const Network& net, std::int16_t n) {
  for (std::int16_t j = 1; j <= net.NIntake; ++j)
    if (net.Intake_Node(j) == n) return true;
  return false;
}

// Whether node n receives air through an airway carrying less than `carrying`
// m3/s: air that barely moves, whose temperature is the still air of its ends
// rather than the airway step.
inline bool receives_slow_air(const Network& net, std::int16_t n, float carrying) {
  for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
    const float q = net.Airway_Flow(n, k);
    if (q < 0.0f && -q < carrying) return true;
  }
  return false;
}

// Every airway carrying at least `carrying` m3/s into a node that is not an
// intake: its temperature against the airway step from its upstream node's
// shown air (inflow_steps, tests/engine/annual_fixtures.h).
inline Fault airway_step_fault(const Network& net, float carrying = 0.1f) {
  Fault fault;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (is_intake_node(net, n)) continue;
    for (const StepAir& step : inflow_steps(net, n)) {
      if (-net.Airway_Flow(n, step.slot) < carrying) continue;
      fault.note(std::fabs(net.Airway_Temp(n, step.slot) - step.middle), airway_name(net.Junc_Node(n, step.slot), n));
    }
  }
  return fault;
}

// Every node that is not an intake and receives air only through airways
// carrying at least `carrying` m3/s: its temperature against the mixture of
// what they deliver, each airway's outlet from its upstream node's shown air
// and the outlets mixed by their heat and water at the node's pressure,
// condensed where the mixture is supersaturated.
inline Fault node_mixing_fault(const Network& net, float carrying = moving_air_flow) {
  Fault fault;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (is_intake_node(net, n) || receives_slow_air(net, n, carrying)) continue;
    double heat = 0.0, mass = 0.0, water = 0.0;
    for (const StepAir& step : inflow_steps(net, n)) {
      const AirwayOutlet& out = step.air;
      const double flow = static_cast<double>(out.rho_s) * out.G;
      heat += (0.24 + 0.441 * out.x) * flow * out.T;
      mass += flow;
      water += flow * out.x;
    }
    if (mass == 0.0) continue;
    const float x = static_cast<float>(water / mass);
    float T = static_cast<float>(heat / mass / (0.24 + 0.441 * x));
    const float P = Elevation_Pressure(net.Node_Elev(n));
    if (x > Humid_Ratio(P, Sat_Vapor_Press(T))) T = Sat_Temp_From_Enthalpy(P, (597.5f + 0.441f * T) * x + 0.24f * T);
    fault.note(std::fabs(net.Node_Temp(n) - T), "node " + std::to_string(n));
  }
  return fault;
}

// After a month: every node that is not an intake, with air coming in, has as
// its distance from the intakes the flow-weighted distance of its inflows
// (each the airway's length beyond its upstream node's distance), the flows
// reduced by the densities the month took (the upstream slot of an airway
// keeps the density the month divided by).
inline Fault distance_fault(const Network& net) {
  Fault fault;
  const double rho_in = Air_Density(net.Intake_Temp, 0);
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (is_intake_node(net, n)) continue;
    double flow = 0.00001, length = 0.0;
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      const float q = net.Airway_Flow(n, k);
      if (!(q < 0.0f)) continue;
      const std::int16_t m = net.Junc_Node(n, k);
      const double G = -q * net.Airway_Density(m, slot_of(net, m, n)) / rho_in;
      flow += G;
      length += G * (net.Airway_Length(n, k) + net.Node_TLeng(m));
    }
    if (flow <= 0.00001) continue;
    fault.note(std::fabs(net.Node_TLeng(n) - static_cast<float>(length / flow)), "node " + std::to_string(n));
  }
  return fault;
}

// After a month, on the flows the month took: every airway's and every
// node's temperature against the month's wave re-mixed over the whole
// network. The thermal parameter Phi of each node's air is found here as the
// fixed point of its mixing (the flow-weighted Phi of its inflows, each its
// upstream node's Phi and what the airway adds), swept until it no longer
// moves, with no order of the nodes and nothing left out; the damping and
// lag of the wave are the fits (Seasonal_Wave_Fit). The flows are reduced by
// the densities the month divided by (kept by an airway's upstream slot),
// and the airway's own part by the density it left (its downstream slot).
struct MonthFaults {
  Fault airway;
  Fault node;
};

inline MonthFaults month_faults(const Network& net, const KindFactorTable& factors = Standard_Kind_Factor()) {
  auto copy = net.clone();
  Network& w = *copy;
  Init_Rock_Props(w);
  const double rho_in = Air_Density(w.Intake_Temp, 0);
  const double two_pi = 2.0 * 3.1415927;
  struct Inflow {
    std::int16_t n, k, m;
    double G, Gh, rho_before, rho_after;
  };
  std::vector<Inflow> inflows;
  for (std::int16_t n = 1; n <= w.NNode; ++n)
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) {
      const float q = w.Airway_Flow(n, k);
      if (!(q < 0.0f) || is_intake_node(w, n)) continue;
      const std::int16_t m = w.Junc_Node(n, k);
      const double rho_before = w.Airway_Density(m, slot_of(w, m, n));
      const double G = -q * rho_before / rho_in;
      inflows.push_back({n, k, m, G, 3600.0 * G, rho_before, w.Airway_Density(n, k)});
    }
  std::vector<double> Phi(static_cast<std::size_t>(w.NNode) + 1, 0.0);
  for (int sweep = 0; sweep < 10000; ++sweep) {
    std::vector<double> flow(Phi.size(), 0.00001), sum(Phi.size(), 0.0);
    for (const Inflow& in : inflows) {
      flow[static_cast<std::size_t>(in.n)] += in.G;
      sum[static_cast<std::size_t>(in.n)] += in.G * (Phi[static_cast<std::size_t>(in.m)] +
                                                     two_pi * w.Rock_Conduct_Junc(in.n, in.k) *
                                                         w.Airway_Length(in.n, in.k) / (in.Gh * in.rho_before * 0.24));
    }
    double moved = 0.0;
    for (std::size_t n = 1; n < Phi.size(); ++n) {
      if (sum[n] == 0.0) continue;
      const double next = sum[n] / flow[n];
      moved = std::max(moved, std::fabs(next - Phi[n]));
      Phi[n] = next;
    }
    if (moved < 1e-9) break;
  }
  MonthFaults faults;
  const double theta = Season_Phase(w.Month_Index);
  std::vector<double> flow(Phi.size(), 0.00001), deviation(Phi.size(), 0.0);
  for (const Inflow& in : inflows) {
    const double A = w.Airway_Area(in.n, in.k), L = w.Airway_Length(in.n, in.k);
    const double lambda = w.Rock_Conduct_Junc(in.n, in.k);
    const double R = 0.5 * std::sqrt(1.27 * A);
    const double v = A > 0.0 ? in.G / A : 5.0;
    const double Bi = std::clamp(R * (5.4 + 3.6 * v) * factors(w.Airway_Kind(in.n, in.k)) / lambda, 0.0001, 10000.0);
    const SeasonalWave wave =
        Seasonal_Wave_Fit(static_cast<float>(Bi), static_cast<float>(R * 0.000717 * R / w.Rock_Diffus));
    const auto wave_at = [&](double part) {
      const double Phi_at =
          Phi[static_cast<std::size_t>(in.m)] + two_pi * lambda * part * L / (in.rho_after * 0.24 * in.Gh);
      return 0.5 * w.Temp_Diff * std::exp(-wave.D1 * Phi_at) * std::sin(theta - wave.D2 * Phi_at);
    };
    const double airway = w.Airway_Temp_Annual(in.n, in.k) + wave_at(0.5);
    faults.airway.note(static_cast<float>(std::fabs(w.Airway_Temp(in.n, in.k) - airway)), airway_name(in.m, in.n));
    flow[static_cast<std::size_t>(in.n)] += in.G;
    deviation[static_cast<std::size_t>(in.n)] += in.G * wave_at(1.0);
  }
  for (std::int16_t n = 1; n <= w.NNode; ++n) {
    if (is_intake_node(w, n) || deviation[static_cast<std::size_t>(n)] == 0.0) continue;
    const double node =
        w.Node_Temp_Annual(n) + deviation[static_cast<std::size_t>(n)] / flow[static_cast<std::size_t>(n)];
    faults.node.note(static_cast<float>(std::fabs(w.Node_Temp(n) - node)), "node " + std::to_string(n));
  }
  return faults;
}

// Airways whose temperature lies outside the air of their two ends and the
// virgin rock at them, widened by the adiabatic change over the airway's
// height (9.8 degrees a km) and by a degree. For networks without heat
// sources in their airways: near-zero flows included.
inline std::vector<std::string> airway_bound_faults(const Network& net) {
  auto copy = net.clone();
  Init_Rock_Props(*copy);
  std::vector<std::string> faults;
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      const std::int16_t m = net.Junc_Node(n, k);
      if (m < n) continue;
      const float values[] = {net.Node_Temp(n), net.Node_Temp(m), copy->Rock_Temp_Node(n), copy->Rock_Temp_Node(m)};
      const float margin = 0.0098f * static_cast<float>(std::abs(net.Node_Elev(n) - net.Node_Elev(m))) + 1.0f;
      const float t = net.Airway_Temp(n, k);
      if (t < *std::min_element(std::begin(values), std::end(values)) - margin ||
          t > *std::max_element(std::begin(values), std::end(values)) + margin)
        faults.push_back(airway_name(n, m) + " at " + std::to_string(t) + " (flow " +
                         std::to_string(net.Airway_Flow(n, k)) + ")");
    }
  return faults;
}

// Nodes and airways hotter than anything in a mine without heat sources can
// make them: the warmest virgin rock, or the air entering the mine warmed by
// compression down to the deepest node (9.8 degrees a km), and a degree.
inline std::vector<std::string> air_ceiling_faults(const Network& net) {
  auto copy = net.clone();
  Init_Rock_Props(*copy);
  std::int16_t top = -32768, bottom = 32767;
  float warmest = net.Intake_Temp;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) == 0) continue;
    top = std::max(top, net.Node_Elev(n));
    bottom = std::min(bottom, net.Node_Elev(n));
    warmest = std::max(warmest, copy->Rock_Temp_Node(n));
  }
  const float ceiling = std::max(warmest, net.Intake_Temp + 0.0098f * static_cast<float>(top - bottom)) + 1.0f;
  std::vector<std::string> faults;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_Temp(n) > ceiling)
      faults.push_back("node " + std::to_string(n) + " at " + std::to_string(net.Node_Temp(n)));
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k)
      if (net.Junc_Node(n, k) > n && net.Airway_Temp(n, k) > ceiling)
        faults.push_back(airway_name(n, net.Junc_Node(n, k)) + " at " + std::to_string(net.Airway_Temp(n, k)));
  }
  return faults;
}

// Nodes colder than the wet bulb of the air entering the mine, the coldest a
// wet wall can make it (less a hundredth of a degree).
inline std::vector<std::string> node_floor_faults(const Network& net) {
  float floor = 1e30f;
  for (std::int16_t j = 1; j <= net.NIntake; ++j) {
    const float P = Elevation_Pressure(net.Node_Elev(net.Intake_Node(j)));
    floor = std::min(floor, Wet_Bulb_Of_Relative(P, net.Intake_Temp, net.Intake_Hum * 0.01f));
  }
  std::vector<std::string> faults;
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    if (net.Node_NJunc(n) > 0 && net.Node_Temp(n) < floor - 0.01f)
      faults.push_back("node " + std::to_string(n) + " at " + std::to_string(net.Node_Temp(n)));
  return faults;
}

}  // namespace zorvak::testing
