/*
 * Extends a main fan's fitted cubic to a head and slope at any flow, and compares the flows the
 * network delivers with that law. MainFanLaw copies what it needs when built, so changed
 * coefficients, points or ratio need a new object. The delivered flows are summed from Airway_Flow
 * as it stands at the call. Work inside is in m3/s; point flows, tolerances and reported flows are
 * in m3/min, hence the factors of 60.
 */
#include "engine/fan_law.h"

#include <algorithm>
#include <cmath>

namespace zorvak {

// Each power of Q takes one N from N^2, so the cubic term divides by N, which must not be 0.
double fan_curve_head(double N, const double (&a)[4], double Q) {
  return N * N * a[0] + N * a[1] * Q + a[2] * Q * Q + a[3] * Q * Q * Q / N;
}

double fan_curve_slope(double N, const double (&a)[4], double Q) {
  return N * a[1] + 2.0 * a[2] * Q + 3.0 * a[3] * Q * Q / N;
}

MainFanLaw::MainFanLaw(const Network& net, std::int16_t f) : N_(net.MFan_Rev_Ratio(f)) {
  for (int j = 0; j < 4; ++j) a_[j] = net.MFan_Coef(f, j);

  // The points' flows at the standard revolution (m3/min).
  bool any = false;
  double lowest = 0.0, highest = 0.0;
  const Index points = std::clamp<Index>(net.MFan_NPoint(f), 0, capacity::fan_points);
  for (Index p = 1; p <= points; ++p) {
    const double q = net.MFan_Q(f, p);
    if (!std::isfinite(q)) continue;
    // The first finite flow seeds both ends; otherwise the initial 0.0 would pass for the lowest
    // point.
    lowest = any ? std::min(lowest, q) : q;
    highest = any ? std::max(highest, q) : q;
    any = true;
  }
  if (any && highest > lowest) {
    // Points at 1200 and 3000 m3/min with a ratio of 1.1 give a range of 22 to 55 m3/s.
    const double a = N_ * lowest / 60.0;
    const double b = N_ * highest / 60.0;
    q_first_ = std::min(a, b);
    q_last_ = std::max(a, b);
  } else {
    q_first_ = 0.0;
    q_last_ = std::max(0.0, static_cast<double>(net.MFan_Limit_Flow(f)) / 60.0);
  }

  h_first_ = fan_curve_head(N_, a_, q_first_);
  h_last_ = fan_curve_head(N_, a_, q_last_);
  const double range = q_last_ - q_first_;
  if (!(range > 0.0)) return;  // a single flow: the law is flat on both sides
  const double secant = (h_last_ - h_first_) / range;
  // With heads of 200 at 20 m3/s and 140 at 50, the secant is -2; an end slope of +0.5 is replaced
  // by it.
  auto falling = [&](double end_slope) {
    if (end_slope < 0.0) return end_slope;
    if (secant < 0.0) return secant;
    return 0.0;
  };
  slope_below_ = falling(fan_curve_slope(N_, a_, q_first_));
  slope_above_ = falling(fan_curve_slope(N_, a_, q_last_));
}

double MainFanLaw::head(double Q) const {
  if (Q > q_last_) return h_last_ + slope_above_ * (Q - q_last_);
  // Both factors are negative or zero here, so the head rises as the flow drops.
  if (Q < q_first_) return h_first_ + slope_below_ * (Q - q_first_);
  return fan_curve_head(N_, a_, Q);
}

double MainFanLaw::slope(double Q) const {
  if (Q > q_last_) return slope_above_;
  if (Q < q_first_) return slope_below_;
  return fan_curve_slope(N_, a_, Q);
}

double delivered_fan_flow(const Network& net, std::int16_t f) {
  const std::int16_t s = net.MFan_Suction(f);
  const std::int16_t d = net.MFan_Discharge(f);
  double arriving = 0.0;
  for (Index k = 1; k <= net.Node_NJunc(s); ++k) {
    // Airway_Flow counts air leaving s as positive, hence the subtraction. With s equal to d the
    // fan has no airway to skip.
    if (s != d && net.Junc_Node(s, k) == d) continue;
    arriving -= net.Airway_Flow(s, k);
  }
  return arriving;
}

std::vector<double> delivered_fan_flows(const Network& net) {
  std::vector<double> flows(static_cast<std::size_t>(std::max<std::int16_t>(net.NMain_Fan, 0)) + 1, 0.0);
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) flows[static_cast<std::size_t>(f)] = delivered_fan_flow(net, f);
  return flows;
}

namespace {
// Half the last place of the flow the message shows (m3/min).
constexpr double backwards_shown = 0.05;
}  // namespace

std::vector<FanBackwards> fans_driven_backwards(const Network& net, const std::vector<double>& flows) {
  std::vector<FanBackwards> backwards;
  for (std::int16_t f = 1; f <= net.NMain_Fan && static_cast<std::size_t>(f) < flows.size(); ++f) {
    // -0.0005 m3/s is -0.03 m3/min and is passed over; -0.001 is -0.06 and is listed. A NaN flow
    // is passed over too.
    const double Q = flows[static_cast<std::size_t>(f)];
    // A flow that shows as 0.0 m3/min drives nothing backwards.
    if (!(Q * 60.0 < -backwards_shown)) continue;
    backwards.push_back({f, net.MFan_Suction(f), net.MFan_Discharge(f), Q * 60.0});
  }
  return backwards;
}

std::vector<FanOutsidePoints> fans_outside_their_points(const Network& net, float tolerance) {
  // A negative tolerance counts as 0, so the margin never narrows the range.
  const double margin = std::max(0.0, static_cast<double>(tolerance)) / 60.0;
  std::vector<FanOutsidePoints> outside;
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    const MainFanLaw law(net, f);
    const double Q = delivered_fan_flow(net, f);
    const bool beyond = Q > law.last_flow() + margin;
    if (!beyond && !(Q < law.first_flow() - margin)) continue;
    FanOutsidePoints fan;
    fan.fan = f;
    fan.suction = net.MFan_Suction(f);
    fan.discharge = net.MFan_Discharge(f);
    fan.flow = Q * 60.0;
    fan.end_flow = (beyond ? law.last_flow() : law.first_flow()) * 60.0;
    fan.beyond_last = beyond;
    fan.head = law.head(Q);
    outside.push_back(fan);
  }
  return outside;
}

}  // namespace zorvak
