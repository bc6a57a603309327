#include "engine/formulas/moist_air.h"

#include <cmath>

#include "engine/formulas/calc_value.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

// Decimal logarithm formed as the natural logarithm over that of 10.
double log10_of(double a) { return std::log(a) / std::log(10.0); }

bool finite(float v) { return std::isfinite(v); }

// Enthalpy of air of temperature t and humidity ratio x.
float enthalpy(float t, float x) { return calc_single((597.5 + 0.441 * t) * x + 0.24 * t); }

// True when the answer of Sat_Temp_From_Enthalpy lies below t: saturated air
// of temperature t holds more heat than h, or water cannot saturate air at t
// and P at all (its saturation pressure reaches P). Over the range -273..1000
// degrees the saturation pressure rises with t, and below the boiling point
// the saturated enthalpy rises with t, so this test is false below the answer
// and true above it.
bool above_saturation_answer(float P, float h, float t) {
  const float e = Sat_Vapor_Press(t);
  if (e >= P) return true;
  return enthalpy(t, Humid_Ratio(P, e)) > h;
}

// The temperatures the bisections search, in degrees C.
constexpr float coldest = -273.0f;
constexpr float hottest = 1000.0f;

// The largest float temperature in [coldest, hottest] at which `above` is
// false, for an `above` that is false up to some temperature and true from
// there on. Raises when `above` is true at the coldest or false at the
// hottest temperature.
template <class Above>
float last_below(Above above) {
  float lo = coldest;
  float hi = hottest;
  if (above(lo) || !above(hi)) raise(ErrorCode::CalculationError);
  // Halve until no float lies between the two ends.
  for (;;) {
    const float middle = lo + 0.5f * (hi - lo);
    if (middle <= lo || middle >= hi) break;
    if (above(middle)) {
      hi = middle;
    } else {
      lo = middle;
    }
  }
  return lo;
}

// Sat_Temp_From_Enthalpy by bisection, for the enthalpies its stepped search
// does not bracket. Raises when no saturated air between -273 and 1000
// degrees has the enthalpy h at pressure P.
float saturation_temperature_by_bisection(float P, float h) {
  return last_below([&](float t) { return above_saturation_answer(P, h, t); });
}

}  // namespace

float Sat_Vapor_Press(float t) {
  const float T = calc_single(t + 273.15);
  float L;
  if (t < 0.0f) {
    const float a = calc_single(273.15 / T);
    L = calc_single(-9.09718 * (a - 1.0) - 3.56654 * log10_of(a) + 0.876793 * (1.0 - 1.0 / a) + log10_of(0.006028));
  } else {
    const float a = calc_single(373.15 / T);
    L = calc_single(-7.90298 * (a - 1.0) + 5.02808 * log10_of(a) -
                    1.3816e-7 * (std::pow(10.0, 11.344 * (1.0 - 1.0 / a)) - 1.0) +
                    8.1328e-3 * (std::pow(10.0, -3.49149 * (a - 1.0)) - 1.0));
  }
  return calc_single(std::pow(10.0, L));
}

float Humid_Ratio(float P, float e) {
  if (e == 1.0f) return 1.0e20f;
  const float x = calc_single(0.622 * e / (static_cast<double>(P) - e));
  return x <= 0.0f ? 1.0e-7f : x;
}

float Vapor_Press_From_WBT(float P, float t, float& tw) {
  if (tw > t) tw = t;
  const float ew = Sat_Vapor_Press(tw);
  const float xs = calc_single(0.622 * ew / (static_cast<double>(P) - ew));
  const float A = calc_single((0.24 + 0.441 * xs) * (static_cast<double>(t) - tw));
  float B = calc_single(597.3 + 0.441 * t - tw);
  if (tw <= 0.0f) B = calc_single(B + 79.7 - 0.5 * tw);
  float x = calc_single(xs - static_cast<double>(A) / B);
  if (x < 0.0f) x = 0.0f;
  return calc_single(static_cast<double>(x) * P / (x + 0.622));
}

float Solve_Wet_Bulb(float P, float t, float x) {
  if (!finite(P) || !finite(t) || !finite(x)) raise(ErrorCode::CalculationError);
  const float e = calc_single(static_cast<double>(P) * x / (x + 0.622));

  // Descent in whole degrees until the balance gives no more vapour than e.
  float tw = t;
  float ew = Vapor_Press_From_WBT(P, t, tw);
  if (ew == 0.0f) ew = 0.0001f;
  while (ew > e) {
    const float lower = tw - 1.0f;
    // A temperature so large that a degree no longer changes it would repeat
    // the same step for ever.
    if (lower == tw) raise(ErrorCode::CalculationError);
    tw = lower;
    ew = Vapor_Press_From_WBT(P, t, tw);
    if (ew <= 0.0f) break;
  }
  if (ew >= e) return tw;

  // The answer lies in [tw, tw + 1]. While the balance gives no vapour at tw,
  // move tw to the middle of the bracket; stop when no float lies between tw
  // and the middle any more (the upper end gives no vapour either).
  float tw2 = tw + 1.0f;
  while (ew == 0.0f) {
    const float middle = (tw + tw2) / 2.0f;
    if (middle == tw) break;
    tw = middle;
    ew = Vapor_Press_From_WBT(P, t, tw);
  }
  const float e2 = Vapor_Press_From_WBT(P, t, tw2);
  if (e2 - ew == 0.0f) ew = 0.0f;
  const float r = calc_single(static_cast<double>(e - ew) / static_cast<double>(e2 - ew));
  return calc_single((1.0 - r) * tw + static_cast<double>(r) * tw2);
}

float Sat_Temp_From_Enthalpy(float P, float h) {
  if (!finite(P) || !finite(h)) raise(ErrorCode::CalculationError);
  const double hd = h;
  const float t0 = calc_single(0.0005981 * std::pow(hd, 3.0) - 0.05829 * std::pow(hd, 2.0) + 2.537 * hd - 5.233);
  const float ts = calc_single(t0 - 8.0);
  // The start point is taken with humidity ratio 0, not saturated.
  float h_prev = calc_single(0.24 * ts);
  float e_prev = 0.0f;  // saturation pressure at the previous step
  for (int i = 1; i <= 200; ++i) {
    const float t = calc_single(ts + 0.1 * i);
    const float e = Sat_Vapor_Press(t);
    const float x = Humid_Ratio(P, e);
    const float h_t = enthalpy(t, x);
    if (h_t > h) {
      // The step brackets the answer unless the answer lies below the step's
      // lower end: below the start point when the first step already passes
      // h, or below a previous step at which water could not saturate the
      // air (there the humidity ratio is held at 1.0E-7 and the enthalpy
      // falls back to that of dry air).
      const bool lower_end_above = i == 1 ? above_saturation_answer(P, h, ts) : e_prev >= P;
      if (lower_end_above) return saturation_temperature_by_bisection(P, h);
      if (h_t == h_prev) return t0;
      return calc_single((t - 0.1) + 0.1 * (hd - h_prev) / (static_cast<double>(h_t) - h_prev));
    }
    h_prev = h_t;
    e_prev = e;
  }
  // No step passed h: the answer lies outside the 20 degrees searched.
  return saturation_temperature_by_bisection(P, h);
}

float Air_Density(float t, std::int16_t z) {
  return calc_single(1.293 / (1.0 + 0.0037 * t) * std::exp(-static_cast<double>(static_cast<float>(z)) / 8620.0));
}

float Boiling_Temp(float P) {
  if (!finite(P)) raise(ErrorCode::CalculationError);
  return last_below([&](float t) { return Sat_Vapor_Press(t) >= P; });
}

float Humid_Ratio_Of_Relative(float phi, float x_sat) {
  const double p = phi;
  return calc_single(static_cast<double>(x_sat) * p * (p * x_sat + 0.622) / (static_cast<double>(x_sat) + 0.622));
}

float Elevation_Pressure(std::int16_t z) {
  return calc_single(std::exp(-static_cast<double>(static_cast<float>(z)) / 8620.0));
}

}  // namespace zorvak
