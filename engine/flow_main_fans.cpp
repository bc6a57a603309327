// The main fans inside the flow iteration: each fan's operating point on its
// curve, its damped pressure, and the pressure of its suction node.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/flow_run.h"

namespace zorvak::flow {

namespace {

[[noreturn]] void fan_failure(std::int16_t f, const std::string& what) {
  raise(ErrorCode::CalculationError, "main fan " + std::to_string(f) + ": " + what);
}

// Flow arriving at the suction node s through its airways other than the
// fan's own (toward d), from the present pressures, leaving s counted positive.
double suction_network_flow(const Network& net, const FlowWork& work, std::int16_t s, std::int16_t d) {
  const double* press = net.Node_Press.data();
  const std::int16_t* junc = net.Junc_Node.data();
  const float* source = work.Junc_Source.data();
  const float* resist = work.Junc_Resist.data();
  double sum = 0.0;
  for (Index k = 1; k <= net.Node_NJunc(s); ++k) {
    const Index sk = slot_index(s, k);
    const Index m = junc[sk];
    if (m == d) continue;
    const float dP = static_cast<float>(static_cast<float>(press[s] - press[m]) + static_cast<double>(source[sk]));
    float a = std::fabs(dP);
    if (a < 1e-10f) a = 1e-10f;
    const float q = static_cast<float>(std::sqrt(static_cast<double>(a) / resist[sk]));
    sum += signed_flow(dP, q);
  }
  return sum;
}

}  // namespace

CurveBounds curve_bounds(const Network& net, std::int16_t f) {
  CurveBounds b;
  b.q_lim = static_cast<float>(net.MFan_Limit_Flow(f) / 60.0);
  b.q_min = static_cast<float>(0.1 * b.q_lim);
  const double N = net.MFan_Rev_Ratio(f);
  const double a0 = net.MFan_Coef(f, 0);
  b.h_min = static_cast<float>(0.15 * N * N * a0);
  return b;
}

bool held_by_bound(const Network& net, const FlowWork& work, std::int16_t f, float tolerance) {
  const MainFanLaw& law = work.fan_law[static_cast<std::size_t>(f)];
  const double Q = delivered_fan_flow(net, f);
  const CurveBounds bounds = curve_bounds(net, f);
  const double N = net.MFan_Rev_Ratio(f);
  const double a[4] = {net.MFan_Coef(f, 0), net.MFan_Coef(f, 1), net.MFan_Coef(f, 2), net.MFan_Coef(f, 3)};
  double read =
      fan_curve_head(N, a, std::clamp(Q, static_cast<double>(bounds.q_min), static_cast<double>(bounds.q_lim)));
  if (static_cast<float>(read) < bounds.h_min) read = bounds.h_min;
  // A flow change of the tolerance along the law, and rounding.
  const double allowed = std::fabs(law.slope(Q)) * tolerance / 60.0 + 1e-6 * std::fabs(read);
  return !(std::fabs(read - law.head(Q)) <= allowed);
}

bool off_its_law(const Network& net, const FlowWork& work, std::int16_t f, float tolerance) {
  const MainFanLaw& law = work.fan_law[static_cast<std::size_t>(f)];
  const double Q = delivered_fan_flow(net, f);
  if (!(Q > 0.0)) return true;
  const double head = law.head(Q);
  const double applied = net.MFan_Press(f);
  const double steeper = std::max(std::fabs(law.slope(Q)), 2.0 * std::fabs(applied) / Q);
  const double flow_error = std::max(static_cast<double>(tolerance) / 60.0, fan_lag_share * Q);
  const double allowed = steeper * flow_error + 1e-6 * std::fabs(head);
  return !(std::fabs(applied - head) <= allowed);
}

void Update_Main_Fans(Network& net, FlowWork& work, int pass) {
  const std::int16_t fans = net.NMain_Fan;
  double suction_old = 0.0;
  std::int16_t last_suction = 0;

  for (std::int16_t f = 1; f <= fans; ++f) {
    const std::int16_t s = net.MFan_Suction(f);
    const std::int16_t d = net.MFan_Discharge(f);
    const double N = net.MFan_Rev_Ratio(f);
    const double a[4] = {net.MFan_Coef(f, 0), net.MFan_Coef(f, 1), net.MFan_Coef(f, 2), net.MFan_Coef(f, 3)};

    // Operating flow: what the network brings to the suction node, kept
    // between a tenth of the limit flow and the limit flow.
    const CurveBounds bounds = curve_bounds(net, f);
    const float q_lim = bounds.q_lim;
    const float q_min = bounds.q_min;
    double Q = std::fabs(suction_network_flow(net, work, s, d));
    float q_c = static_cast<float>(Q);
    if (q_c > q_lim) q_c = q_lim;
    if (q_c < q_min) q_c = q_min;

    // Up to iteration 49 (by the count the previous iteration left, the
    // previous run's in the first), a damped Newton step moves the operating
    // point toward the crossing of the fan curve with the parabola R Q^2
    // through the present fan pressure.
    int weight = fans == 1 ? 1 : 2;
    if (net.Iter_No < 50) {
      const float p_f = static_cast<float>(std::fabs(net.MFan_Press(f)));
      const double r_f = p_f / (static_cast<double>(q_c) * q_c);
      const double F = fan_curve_head(N, a, q_c) - p_f;
      const double slope = fan_curve_slope(N, a, q_c) - 2.0 * r_f * q_c;
      if (slope == 0.0 || !std::isfinite(slope) || !std::isfinite(F)) fan_failure(f, "no Newton step on its curve");
      double dQ = F / slope;
      const double step_limit = 0.05 * q_c;
      if (std::fabs(dQ) > step_limit) dQ = std::copysign(step_limit, dQ);
      Q = Q - dQ;
      q_c = static_cast<float>(Q);
    } else {
      weight = 3;
    }

    // The head toward which the fan pressure moves, floored at 15 % of the
    // shut-off head.
    double H = fan_curve_head(N, a, q_c);
    const float h_min = bounds.h_min;
    if (static_cast<float>(H) < h_min) H = h_min;
    if (fans == 1) weight = 1;
    const double previous = pass == 0 ? H : net.MFan_Press(f);
    net.MFan_Press(f) = (weight * previous + H) / (1 + weight);
    work.Fan_Flow_Now(f) = q_c;

    suction_old = net.Node_Press(s);
    last_suction = s;
    if (s == d) {
      // A surface fan exhausts at its node.
      net.Node_Press(s) = -net.MFan_Press(f);
    } else {
      // An underground fan: its airway carries the fan pressure as a source
      // both ways, and the suction node sits below the discharge node by the
      // fan pressure less the airway's natural ventilation and square-law loss
      // at the operating flow, so the airway carries that flow.
      const std::int16_t ks = work.fan_suction_slot(f);
      const std::int16_t kd = work.fan_discharge_slot(f);
      const double loss = static_cast<double>(q_c) * net.Airway_Resist(s, ks) * q_c * 0.001;
      work.Junc_Source(s, ks) = static_cast<float>(work.Junc_NV(s, ks) + net.MFan_Press(f));
      work.Junc_Source(d, kd) = static_cast<float>(work.Junc_NV(d, kd) - net.MFan_Press(f));
      net.Node_Press(s) = net.Node_Press(d) - net.MFan_Press(f) + work.Junc_NV(d, kd) + loss;
    }
    net.Node_Press_Old(s) = net.Node_Press(s);
  }

  // One fan: every other node follows the suction pressure in proportion. A
  // suction node still at 0 gives no proportion; the nodes then stay as they are.
  if (fans == 1 && suction_old != 0.0) {
    const double suction_new = net.Node_Press(last_suction);
    double* press = net.Node_Press.data();
    double* old = net.Node_Press_Old.data();
    for (Index n = 1; n <= net.NNode; ++n) {
      if (n == last_suction) continue;
      press[n] = press[n] * suction_new / suction_old;
      old[n] = press[n];
    }
  }
}

void check_fans_receive_air(const Network& net) {
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f)
    if (!(delivered_fan_flow(net, f) > 0.0))
      fan_failure(f, "its suction node " + std::to_string(net.MFan_Suction(f)) + " receives no air");
}

void check_suction_balance(const Network& net, float tolerance) {
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    const std::int16_t s = net.MFan_Suction(f);
    if (s == net.MFan_Discharge(f)) continue;
    double leaving = 0.0;
    for (Index k = 1; k <= net.Node_NJunc(s); ++k) leaving += net.Airway_Flow(s, k);
    if (!(std::fabs(leaving) * 60.0 < tolerance))
      fan_failure(f, "its suction node " + std::to_string(s) + " is out of balance");
  }
}

}  // namespace zorvak::flow
