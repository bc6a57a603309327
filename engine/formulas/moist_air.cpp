#include "engine/formulas/moist_air.h"

#include <algorithm>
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

  // At the dry bulb itself the balance gives the saturation pressure: air
  // holding that much vapour or more is saturated, its wet bulb its dry bulb.
  // Where the balance gives no vapour at t (water boils at t, or t is too
  // cold for any vapour) it counts as 0.0001, so that only air drier than
  // that is searched for below t.
  float tw = t;
  float ew = Vapor_Press_From_WBT(P, t, tw);
  if ((ew == 0.0f ? 0.0001f : ew) <= e) return t;

  // Descent in whole degrees until the balance gives no more vapour than e;
  // hi is the last temperature passed, where it gives more (or, at t, none),
  // and far the one before it.
  float hi = tw;
  float e_hi = ew;
  float far = tw;
  float e_far = ew;
  do {
    const float lower = tw - 1.0f;
    // A temperature so large that a degree no longer changes it would repeat
    // the same step for ever.
    if (lower == tw) raise(ErrorCode::CalculationError);
    far = hi;
    e_far = e_hi;
    hi = tw;
    e_hi = ew;
    tw = lower;
    ew = Vapor_Press_From_WBT(P, t, tw);
  } while (ew > e && ew > 0.0f);
  // Exactly e, or no vapour at all for air that holds none (the first whole
  // degree below t at which the balance gives no vapour).
  if (ew >= e) return tw;
  float lo = tw;
  float e_lo = ew;

  // At and below 0 the balance counts the heat of fusion, so just above 0 it
  // gives less vapour than at 0: it rises with tw but for that drop. Air whose
  // vapour lies within the drop is balanced both by an ice wet bulb at or
  // below 0 and by a water one above 0; its wet bulb is the lower, so that the
  // answer is always the lowest temperature at which the balance reaches e,
  // wherever the whole degrees fall. A bracket above 0 therefore gives way to
  // one below 0 when the balance at 0 still reaches e (never for air holding
  // at least the saturation pressure at 0, which the balance at 0 stays
  // below), and a bracket across 0 keeps the side that holds the answer.
  static const float e_sat_zero = Sat_Vapor_Press(0.0f);
  if ((lo > 0.0f && e < e_sat_zero) || (lo < 0.0f && hi > 0.0f)) {
    float zero = 0.0f;
    const float e_zero = Vapor_Press_From_WBT(P, t, zero);
    if (e_zero == e) return 0.0f;
    if (e_zero > e) {
      hi = 0.0f;
      e_hi = e_zero;
      if (lo > 0.0f) {
        // Whole degrees down from 0 when the bracket lay above it.
        for (;;) {
          lo = hi - 1.0f;
          e_lo = Vapor_Press_From_WBT(P, t, lo);
          if (e_lo <= e) break;
          hi = lo;
          e_hi = e_lo;
        }
        if (e_lo == e) return lo;
      }
    } else if (lo < 0.0f) {
      lo = 0.0f;
      e_lo = e_zero;
    }
  }

  // A first estimate of the root: the temperature at which the parabola
  // through the balance at the last three whole degrees (lo, hi, far) gives
  // e, where the three lie on one side of 0 and the balance rises through
  // them. On the smooth balance it lies within a few ten-thousandths of a
  // degree of the root, so that the first two probes, either side of it,
  // close the bracket: two evaluations of the balance where halving the
  // degree to a thousandth takes ten.
  constexpr float resolution = 0.001f;
  constexpr float beside = 0.0004f;
  bool estimated = false;
  float estimate = 0.0f;
  const bool one_side = (lo > 0.0f) == (hi > 0.0f) && (hi > 0.0f) == (far > 0.0f);
  if (one_side && far > hi && e_lo > 0.0f && e_lo < e_hi && e_hi < e_far) {
    const double d0 = static_cast<double>(e) - e_lo;
    const double d1 = static_cast<double>(e) - e_hi;
    const double d2 = static_cast<double>(e) - e_far;
    const double f01 = static_cast<double>(e_lo) - e_hi;
    const double f02 = static_cast<double>(e_lo) - e_far;
    const double f12 = static_cast<double>(e_hi) - e_far;
    const double q = lo * d1 * d2 / (f01 * f02) - hi * d0 * d2 / (f01 * f12) + far * d0 * d1 / (f02 * f12);
    if (q > lo && q < hi) {
      estimated = true;
      estimate = static_cast<float>(q);
    }
  }

  // Then the bracket is closed to a thousandth of a degree (at large
  // temperatures, until no float lies between its ends) and the root
  // interpolated in it. Without an estimate, or where it missed, the probes
  // are regula falsi with the Illinois rule: each probe at the root
  // interpolated between the ends, and where one end has stayed for two
  // probes its distance from e counts half, so that the next probe falls past
  // the root and the far end closes in too. Halving finishes what they leave
  // (the balance has a corner where it first gives vapour).
  constexpr int interpolated_probes = 6;
  double below = static_cast<double>(e) - e_lo;  // the weights of the ends
  double above = static_cast<double>(e_hi) - e;
  int moved = 0;  // the end the last probe moved: -1 the lower, 1 the upper
  for (int probe = 0; hi - lo > resolution; ++probe) {
    float middle = lo + 0.5f * (hi - lo);
    const float planned = probe == 0 ? estimate - beside : estimate + beside;
    if (probe < 2 && estimated && planned > lo && planned < hi) {
      middle = planned;
    } else if (probe < interpolated_probes && above > 0.0) {
      const float falsi = calc_single(lo + below / (below + above) * (static_cast<double>(hi) - lo));
      if (falsi > lo && falsi < hi) middle = falsi;
    }
    if (middle <= lo || middle >= hi) break;
    float tm = middle;
    const float em = Vapor_Press_From_WBT(P, t, tm);
    if (em > e) {
      hi = middle;
      e_hi = em;
      above = static_cast<double>(em) - e;
      if (moved == 1) below *= 0.5;
      moved = 1;
    } else {
      lo = middle;
      e_lo = em;
      below = static_cast<double>(e) - em;
      if (moved == -1) above *= 0.5;
      moved = -1;
    }
  }
  // No temperature of the bracket brought the balance above e: above the
  // boiling point it gives no vapour, and there is nothing to find.
  if (!(e_hi > e)) raise(ErrorCode::CalculationError);
  const double r = (static_cast<double>(e) - e_lo) / (static_cast<double>(e_hi) - e_lo);
  return calc_single(lo + r * (static_cast<double>(hi) - lo));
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

float Wet_Bulb_Of_Relative(float P, float t, float phi) {
  const float e_sat = Sat_Vapor_Press(t);
  // Water boils at this temperature: a wet wick stays at the boiling point.
  if (e_sat >= P) return Boiling_Temp(P);
  return Solve_Wet_Bulb(P, t, Humid_Ratio_Of_Relative(std::clamp(phi, 0.0f, 1.0f), Humid_Ratio(P, e_sat)));
}

float Elevation_Pressure(std::int16_t z) {
  return calc_single(std::exp(-static_cast<double>(static_cast<float>(z)) / 8620.0));
}

}  // namespace zorvak
