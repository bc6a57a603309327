#include "engine/airway_climate.h"

#include <cmath>

#include "engine/formulas/calc_value.h"
#include "engine/formulas/moist_air.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

// A whole number held in 16 bits; beyond that range the calculation stops.
std::int16_t calc_int16(std::int64_t value) {
  if (value < -32768 || value > 32767) raise(ErrorCode::CalculationError);
  return static_cast<std::int16_t>(value);
}

// The first slot of node n leading to node other, or 0 when there is none.
Index slot_toward(const Network& net, Index n, Index other) {
  for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
    if (net.Junc_Node(n, k) == other) return k;
  }
  return 0;
}

// Elevation at the end of segment s of n on an airway rising by rise from
// z_up: the rise shared evenly, rounded down to a whole metre, so that the
// last segment ends at the downstream elevation. When the rise per segment is
// a whole number d this is z_up + s d.
std::int16_t segment_elevation(std::int16_t z_up, std::int16_t rise, int s, int n) {
  const std::int64_t part = static_cast<std::int64_t>(rise) * s;
  std::int64_t whole = part / n;
  if (part % n != 0 && part < 0) --whole;
  return calc_int16(z_up + whole);
}

// Number of 10 m segments of an airway, at least one.
int segment_count(float length) {
  const double tenths = std::trunc(0.1 * static_cast<double>(length));
  if (!(std::fabs(tenths) <= 32767.0)) raise(ErrorCode::CalculationError);
  const int n = static_cast<int>(tenths);
  return n < 1 ? 1 : n;
}

}  // namespace

KindFactorTable Standard_Kind_Factor() {
  KindFactorTable factor;
  const float values[8] = {1.1f, 1.2f, 1.0f, 1.05f, 1.0f, 1.7f, 1.7f, 1.0f};
  for (Index kind = 0; kind <= 7; ++kind) factor(kind) = values[kind];
  return factor;
}

void Init_Rock_Props(Network& net) {
  for (Index n = 1; n <= net.NNode; ++n) {
    const std::int16_t below_datum = calc_int16(net.Node_Elev(n) - net.Datum_Elev);
    net.Rock_Temp_Node(n) = calc_single(net.Rock_Temp_Datum - static_cast<double>(below_datum) * net.Rock_Temp_Grad);
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      net.Rock_Conduct_Junc(n, k) = net.Rock_Conduct;
      net.Rock_Diffus_Junc(n, k) = net.Rock_Diffus;
    }
  }
  for (Index j = 1; j <= net.NThermal; ++j) {
    const Index na = net.Thermal_Node1(j);
    const Index nb = net.Thermal_Node2(j);
    const Index ka = slot_toward(net, na, nb);
    const Index kb = slot_toward(net, nb, na);
    if (ka == 0 || kb == 0) continue;
    // A conductivity of 0 in a thermal row stands for the network's value.
    const float conduct = net.Thermal_Conduct(j) == 0.0f ? net.Rock_Conduct : net.Thermal_Conduct(j);
    net.Rock_Conduct_Junc(na, ka) = conduct;
    net.Rock_Conduct_Junc(nb, kb) = conduct;
    net.Rock_Temp_Node(na) = net.Thermal_Rock_Temp(j);
    net.Rock_Temp_Node(nb) = net.Thermal_Rock_Temp(j);
  }
}

float Rock_Heat_Flux(float Fo) {
  if (std::isnan(Fo)) raise(ErrorCode::CalculationError);
  // The fits start at 0.1; below it the wall of a very young or very wide
  // airway takes the flux of 0.1.
  if (Fo < 0.1f) Fo = 0.1f;
  const float L = calc_single(std::log(static_cast<double>(Fo)));
  const double l = L;
  if (Fo <= 1.5f) return calc_single(1.0 / (0.9879 + 0.3281 * l + 0.03064 * std::pow(l, 2.0)));
  if (Fo <= 10.0f) return calc_single(1.0 / (0.979813 + 0.37386 * l));
  if (Fo <= 100.0f) return calc_single(1.0 / (0.839337 + 0.444718 * l));
  if (Fo <= 1000.0f) return calc_single(1.0 / (0.683043 + 0.479054 * l));
  const float a = calc_single(0.57722 / (std::log(4.0 * Fo) - 1.15444));
  const double ad = a;
  return calc_single(2.0 * ad * (1.0 - ad - std::pow(ad, 2.0) - std::pow(ad, 3.0)) / 0.57722);
}

namespace {

// The wall of the airway of slot (i, k) for a flow of `flow` m3/s through it.
AirwayWall airway_wall_at(const Network& net, std::int16_t i, std::int16_t k, float flow, float rho_in,
                          const KindFactorTable& Kind_Factor) {
  AirwayWall wall;
  const float rho_ik = net.Airway_Density(i, k);
  wall.G = calc_single(std::fabs(static_cast<double>(flow)) * rho_ik / rho_in);
  wall.Gh = calc_single(3600.0 * wall.G);
  const float area = net.Airway_Area(i, k);
  wall.v = area > 0.0f ? calc_single(static_cast<double>(wall.G) / area) : 2.0f;
  wall.alpha = calc_single((5.4 + 3.6 * wall.v) * Kind_Factor(net.Airway_Kind(i, k)));
  wall.beta = calc_single(wall.alpha / (0.24 * rho_ik));
  const float peri = net.Airway_Peri(i, k);
  if (peri > 0.0f) {
    wall.D = calc_single(4.0 * area / peri);
  } else if (area > 0.0f) {
    wall.D = calc_single(1.1 * std::sqrt(static_cast<double>(area)));
  } else {
    wall.D = 3.0f;
  }
  wall.r = calc_single(0.5 * wall.D);
  // The age floor applies to this calculation only, so the saved data keep
  // the user's value and the two slots of the airway stay equal.
  float age = net.Airway_Time(i, k);
  if (age < 0.1f) age = 0.1f;
  wall.Bi = calc_single(static_cast<double>(wall.alpha) * wall.r / net.Rock_Conduct_Junc(i, k));
  wall.Fo = calc_single(static_cast<double>(age) * 24.0 * 365.0 * net.Rock_Diffus / std::pow(wall.r, 2.0));
  wall.K = Rock_Heat_Flux(wall.Fo);
  return wall;
}

// The air at the middle segment of an airway and at its outlet.
struct AirwayRun {
  float T_mid = 0.0f;    // temperature of the middle segment (deg C)
  float phi_mid = 0.0f;  // its relative humidity (fraction)
  float x_mid = 0.0f;    // its humidity ratio (kg/kg)
  float rho_mid = 0.0f;  // its density (kg/m3)
  float T_s_mid = 0.0f;  // its rock surface temperature (deg C)
  AirwayOutlet outlet;
};

// The airway step of slot (i, k) for `flow` m3/s from node m = Junc_Node(i, k)
// into node i; writes nothing.
AirwayRun run_airway(const Network& net, std::int16_t i, std::int16_t k, float x_m, float flow, float rho_in,
                     const KindFactorTable& Kind_Factor) {
  const std::int16_t m = net.Junc_Node(i, k);
  const AirwayWall wall = airway_wall_at(net, i, k, flow, rho_in, Kind_Factor);
  const float G = wall.G, Gh = wall.Gh, alpha = wall.alpha, beta = wall.beta, Bi = wall.Bi, K = wall.K;
  const float rho_ik = net.Airway_Density(i, k);
  const float peri = net.Airway_Peri(i, k);

  // Segments.
  const float length = net.Airway_Length(i, k);
  const int N = segment_count(length);
  const int mid = static_cast<int>(std::floor(0.5 * N + 0.5));
  const float dL = calc_single(static_cast<double>(length) / N);

  // Start state at the upstream node.
  float T = net.Node_Temp(m);
  float x = x_m;
  const std::int16_t z_up = net.Node_Elev(m);
  const std::int16_t rise = calc_int16(net.Node_Elev(i) - z_up);
  const float dz = calc_single(static_cast<double>(rise) / N);
  std::int16_t z = z_up;
  float rho_s = Air_Density(T, z);

  // Friction heat of the whole airway (427 kgf m per kcal).
  const float press_term =
      calc_single(net.Node_Press(m) - net.Node_Press(i) + (static_cast<double>(rho_ik) - rho_in) * rise);
  const float Qf = calc_single(static_cast<double>(press_term) * Gh / 427.0);

  // Degree of saturation of the entering air.
  const float phi = net.Node_Hum(m);
  float x_sat = Humid_Ratio(Elevation_Pressure(z), Sat_Vapor_Press(T));
  float psi = calc_single(static_cast<double>(phi) * (static_cast<double>(phi) * x_sat + 0.622) / (x_sat + 0.622));

  const double K_Bi = static_cast<double>(K) / Bi;

  float w = calc_single(net.Airway_Wet(i, k) * 0.01);
  if (w < 0.0001f) w = 0.0001f;

  const bool area_model = net.Wet_Model == 2;
  const float rock_up = net.Rock_Temp_Node(m);
  const float grad = net.Rock_Temp_Grad;
  const float datum_temp = net.Rock_Temp_Datum;
  const float heat = net.Airway_Heat(i, k);

  AirwayRun run;
  AirwayOutlet& out = run.outlet;
  out.G = G;
  run.T_mid = T;
  run.phi_mid = phi;
  run.x_mid = x;
  run.rho_mid = rho_s;
  for (int s = 1; s <= N; ++s) {
    z = segment_elevation(z_up, rise, s, N);
    float T_rock = calc_single(rock_up - static_cast<double>(z - z_up) * grad);
    if (T_rock <= datum_temp) T_rock = datum_temp;

    // Dry and wet surface temperatures.
    const float T_w = calc_single(T_rock - (static_cast<double>(T_rock) - T) * Bi / (static_cast<double>(Bi) + K));
    float a, b, c;
    if (area_model) {
      a = 0.0467f;
      b = calc_single(K_Bi + 1.0 + 0.436);
      c = calc_single(9.09 * (1.0 - psi) - (1.0 + 0.436 * psi) * T - 0.0467 * psi * std::pow(T, 2.0) - K_Bi * T_rock);
    } else {
      a = calc_single(0.0467 * w);
      b = calc_single(K_Bi + 1.0 + 0.436 * w);
      c = calc_single(9.09 * w * (1.0 - psi) - (1.0 + 0.436 * w * psi) * T - 0.0467 * w * psi * std::pow(T, 2.0) -
                      K_Bi * T_rock);
    }
    const double discriminant = std::pow(b, 2.0) - 4.0 * a * c;
    float T_ww =
        calc_single((-static_cast<double>(b) + std::sqrt(discriminant > 0.0 ? discriminant : 0.0)) / (2.0 * a));
    if (T_ww > T_rock + 30.0f) {
      T_ww = T_rock + 30.0f;
    } else if (T_ww < 0.0f) {
      T_ww = 0.0f;
    }
    const float T_s = area_model ? calc_single((1.0 - w) * T_w + static_cast<double>(w) * T_ww) : T_ww;
    const float dT_s = calc_single(static_cast<double>(T_s) - T);

    // Moisture from (or to) the wet part of the surface.
    const float P_z = Elevation_Pressure(z);
    const float x_w = Humid_Ratio(P_z, Sat_Vapor_Press(T_ww));
    float E = calc_single(static_cast<double>(dL) * peri * w * beta * (static_cast<double>(x_w) - x) / (1.0 + x_w + x));
    const float x_next = calc_single(x + (E / 3600.0) / (static_cast<double>(rho_s) * G));
    if ((x < x_w) != (x_next < x_w) &&
        std::fabs(static_cast<double>(x_next) - x_w) > std::fabs(static_cast<double>(x) - x_w)) {
      // No more water than brings the air to the wet surface's own state,
      // where a segment would carry it further past that state than it
      // started from it: air that barely moves would otherwise take up, in
      // one segment, what saturates it many times over and then release it
      // as heat.
      E = calc_single((static_cast<double>(x_w) - x) * rho_s * G * 3600.0);
      x = x_w;
    } else {
      x = x_next;
    }
    if (x < 0.0f) x = 0.0f;

    // Heat terms (kcal/h): auto-compression, water brought to the air,
    // friction and source, sensible heat (no more than brings the air to the
    // surface temperature).
    const float Qz = calc_single(-static_cast<double>(dz) * rho_ik * Gh / 427.0);
    const float Ql = calc_single(std::fabs(static_cast<double>(E)) * dT_s);
    const float Qfs = calc_single((static_cast<double>(Qf) + heat) / N);
    float c_p = calc_single(0.24 + 0.441 * x);
    float Qs = calc_single(static_cast<double>(dL) * peri * alpha * dT_s);
    const float sensible_rise = calc_single(std::fabs(static_cast<double>(Qs)) / (0.24 * rho_s * Gh));
    if (sensible_rise > std::fabs(dT_s)) Qs = calc_single(static_cast<double>(rho_s) * c_p * Gh * dT_s);
    const float Q = calc_single(static_cast<double>(Qfs) + Qs + Ql + Qz);
    c_p = calc_single(0.24 + 0.441 * x);

    // New air temperature, at most 30 degrees above the rock.
    if (T - T_rock > 30.0f) T = T_rock + 30.0f;
    rho_s = Air_Density(T, z);
    T = calc_single(T + Q / (static_cast<double>(rho_s) * c_p * Gh));
    if (T > T_rock + 30.0f) T = T_rock + 30.0f;

    // Supersaturated air condenses at constant enthalpy.
    const float h = calc_single((597.5 + 0.441 * T) * x + 0.24 * T);
    x_sat = Humid_Ratio(P_z, Sat_Vapor_Press(T));
    if (x > x_sat) {
      T = Sat_Temp_From_Enthalpy(P_z, h);
      if (T > T_rock + 30.0f) T = T_rock + 30.0f;
      x_sat = Humid_Ratio(P_z, Sat_Vapor_Press(T));
      x = x_sat;
      rho_s = Air_Density(T, z);
    }
    psi = calc_single(static_cast<double>(x) / x_sat);

    if (s == mid) {
      run.T_mid = T;
      run.phi_mid = psi == 1.0f ? 1.0f
                                : calc_single(static_cast<double>(psi) * (static_cast<double>(x_sat) + 0.622) /
                                              (static_cast<double>(psi) * x_sat + 0.622));
      run.x_mid = x;
      run.rho_mid = rho_s;
      run.T_s_mid = T_s;
    }
    out.T_s = T_s;
    out.T_rock = T_rock;
  }

  out.T = T;
  out.x = x;
  out.rho_s = rho_s;
  return run;
}

// The airway's temperature and humidity, on both of its slots.
void write_airway_air(Network& net, std::int16_t i, std::int16_t k, float T, float phi) {
  net.Airway_Temp(i, k) = T;
  net.Airway_Hum(i, k) = phi;
  const Index twin = slot_toward(net, net.Junc_Node(i, k), i);
  if (twin != 0) {
    net.Airway_Temp(net.Junc_Node(i, k), twin) = T;
    net.Airway_Hum(net.Junc_Node(i, k), twin) = phi;
  }
}

float blend(float still, float moving, float s) {
  return calc_single(still + (static_cast<double>(moving) - still) * s);
}

}  // namespace

AirwayWall Airway_Wall(const Network& net, std::int16_t i, std::int16_t k, float rho_in,
                       const KindFactorTable& Kind_Factor) {
  return airway_wall_at(net, i, k, net.Airway_Flow(i, k), rho_in, Kind_Factor);
}

AirwayOutlet Airway_Climate_Step(Network& net, std::int16_t i, std::int16_t k, float x_m, float rho_in,
                                 const KindFactorTable& Kind_Factor) {
  const AirwayRun run = run_airway(net, i, k, x_m, net.Airway_Flow(i, k), rho_in, Kind_Factor);
  write_airway_air(net, i, k, run.T_mid, run.phi_mid);
  return run.outlet;
}

AirwayOutlet Airway_Air_Step(Network& net, std::int16_t i, std::int16_t k, float x_m, float x_i, float rho_in,
                             const KindFactorTable& Kind_Factor) {
  const float q = std::fabs(net.Airway_Flow(i, k));
  if (!(q < moving_air_flow)) return Airway_Climate_Step(net, i, k, x_m, rho_in, Kind_Factor);

  // The still air: the airway step from each end at the floor flow, the
  // friction and draught of one direction cancelling those of the other.
  const std::int16_t m = net.Junc_Node(i, k);
  const auto back = static_cast<std::int16_t>(slot_toward(net, m, i));
  const AirwayRun in = run_airway(net, i, k, x_m, still_air_flow, rho_in, Kind_Factor);
  const AirwayRun out = back != 0 ? run_airway(net, m, back, x_i, still_air_flow, rho_in, Kind_Factor) : in;
  AirwayRun still;
  still.T_mid = blend(in.T_mid, out.T_mid, 0.5f);
  still.phi_mid = blend(in.phi_mid, out.phi_mid, 0.5f);
  AirwayOutlet& air = still.outlet;
  air.T = still.T_mid;
  air.x = blend(in.x_mid, out.x_mid, 0.5f);
  air.rho_s = blend(in.rho_mid, out.rho_mid, 0.5f);
  air.T_s = blend(in.T_s_mid, out.T_s_mid, 0.5f);
  air.T_rock = in.outlet.T_rock;

  // Above the floor the step of the air that moves takes over by degrees.
  const float s = q > still_air_flow ? calc_single((q - still_air_flow) / (moving_air_flow - still_air_flow)) : 0.0f;
  AirwayRun mixed = still;
  if (s > 0.0f) {
    const AirwayRun moving = run_airway(net, i, k, x_m, q, rho_in, Kind_Factor);
    mixed.T_mid = blend(still.T_mid, moving.T_mid, s);
    mixed.phi_mid = blend(still.phi_mid, moving.phi_mid, s);
    mixed.outlet.T = blend(air.T, moving.outlet.T, s);
    mixed.outlet.x = blend(air.x, moving.outlet.x, s);
    mixed.outlet.rho_s = blend(air.rho_s, moving.outlet.rho_s, s);
    mixed.outlet.T_s = blend(air.T_s, moving.outlet.T_s, s);
    mixed.outlet.T_rock = moving.outlet.T_rock;
  }
  mixed.outlet.G = airway_wall_at(net, i, k, q, rho_in, Kind_Factor).G;
  write_airway_air(net, i, k, mixed.T_mid, mixed.phi_mid);
  return mixed.outlet;
}

}  // namespace zorvak
