#include "engine/flow_start.h"

#include <map>
#include <string>

#include "engine/fan_curve.h"
#include "model/conversions/number_format.h"
#include "model/derived_data.h"
#include "platform/core/numeric.h"

namespace zorvak {

namespace {

// Head (mmAq) of fan f at flow `limit` (m3/min) by the fan laws.
double head_at_limit(const Network& net, std::int16_t f, float limit) {
  const float N = net.MFan_Rev_Ratio(f);
  if (N == 0.0f) raise(ErrorCode::DivisionByZero);
  const double q = static_cast<float>(static_cast<float>(limit / 60.0) / N);
  const double a0 = net.MFan_Coef(f, 0);
  const double a1 = net.MFan_Coef(f, 1);
  const double a2 = net.MFan_Coef(f, 2);
  const double a3 = net.MFan_Coef(f, 3);
  return (a3 * q * q * q + a2 * q * q + a1 * q + a0) * N * N;
}

// The largest flow (m3/min) below `above`, where fan f's head is negative,
// at which its head is 0 or more: the highest of a hundred flows evenly below
// `above` with such a head, then bisected toward `above`. 0 when none of
// them has one.
float highest_flow_with_head(const Network& net, std::int16_t f, float above) {
  constexpr int grid = 100;
  float lo = 0.0f;
  float hi = above;
  for (int i = grid - 1; i >= 1; --i) {
    const auto q = static_cast<float>(static_cast<double>(above) * i / grid);
    if (head_at_limit(net, f, q) >= 0.0) {
      lo = q;
      break;
    }
    hi = q;
  }
  if (!(lo > 0.0f)) return 0.0f;
  for (int i = 0; i < 40; ++i) {
    const auto mid = static_cast<float>((static_cast<double>(lo) + hi) / 2.0);
    if (!(mid > lo && mid < hi)) break;
    (head_at_limit(net, f, mid) >= 0.0 ? lo : hi) = mid;
  }
  return lo;
}

// Lowers MFan_Limit_Flow(f) by 0, 100, 200 ... m3/min, cumulatively, until the
// head there is not negative. A fan whose last step would leave no positive
// flow (a small fan, whose points end below 100 m3/min, or one whose curve
// falls below 0 well before its last point) gets the highest flow below the
// last one tried at which its head is not negative. A curve that is negative
// at every positive flow tried cannot run the solver.
void lower_limit_flow(Network& net, std::int16_t f) {
  for (std::int16_t i = 0;; i = to_int16(i + 1)) {
    const float tried = net.MFan_Limit_Flow(f);
    const float limit = static_cast<float>(tried - i * 100.0);
    if (!(limit > 0.0f)) {
      const float highest = tried > 0.0f ? highest_flow_with_head(net, f, tried) : 0.0f;
      net.MFan_Limit_Flow(f) = highest;
      if (highest > 0.0f) return;
      raise(ErrorCode::CalculationError,
            "main fan " + std::to_string(f) + ": no positive flow with a head of 0 or more");
    }
    net.MFan_Limit_Flow(f) = limit;
    if (head_at_limit(net, f, limit) >= 0.0) return;
  }
}

}  // namespace

void Init_Fan_Point(Network& net, AnalysisDisplay& display, const std::int16_t& flag) {
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    std::string equation;
    Fit_Fan_Curve(net, f, equation);
    lower_limit_flow(net, f);
  }

  double shut_off = 0.0;
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    const double N = net.MFan_Rev_Ratio(f);
    shut_off += net.MFan_Coef(f, 0) * N * N;
  }
  const double Hm = net.NMain_Fan > 0 ? shut_off / net.NMain_Fan : 0.0;
  const double start_press = -net.Init_Press_Coeff * Hm;

  if (flag == 1) {
    for (std::int16_t n = 1; n <= net.NNode; ++n) {
      net.Node_Press(n) = start_press;
      net.Node_Press_Old(n) = start_press;
    }
  }
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    const double N = net.MFan_Rev_Ratio(f);
    net.MFan_Press(f) = net.MFan_Coef(f, 0) * (net.Init_Press_Coeff + 0.4) * N * N;
    const std::int16_t s = net.MFan_Suction(f);
    net.Node_Press(s) = -net.MFan_Press(f);
    net.Node_Press_Old(s) = -net.MFan_Press(f);
  }
  for (std::int16_t j = 1; j <= net.NIntake; ++j) {
    net.Node_Press(net.Intake_Node(j)) = 0.0;
    net.Node_Press_Old(net.Intake_Node(j)) = 0.0;
  }

  display.show_caption(LabelArray::lblTitle, 1, format_number(Hm, "###0.0##") + "mmH2O");
  display.show_caption(LabelArray::lblTitle, 3, format_number(start_press, "###0.0##") + "mmH2O");
}

void Set_Const_Temp(Network& net, const std::int16_t& flag) {
  const float h = static_cast<float>(net.Intake_Hum * 0.01);
  const float rho = static_cast<float>(1.293 / (0.00366 * net.Intake_Temp + 1.0));
  if (flag != 1) return;
  // Every node holds the same air, whose wet bulb changes only with the
  // pressure of the node's elevation: nodes at one elevation share it.
  std::map<std::int16_t, float> wet_bulb_at;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    net.Node_Temp(n) = net.Intake_Temp;
    net.Node_Temp_Annual(n) = net.Intake_Temp;
    net.Node_Hum(n) = h;
    const auto [at, added] = wet_bulb_at.try_emplace(net.Node_Elev(n), 0.0f);
    if (added) at->second = node_wet_bulb(net, n);
    net.Node_WBT(n) = at->second;
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      net.Airway_Temp(n, k) = net.Intake_Temp;
      net.Airway_Temp_Annual(n, k) = net.Intake_Temp;
      net.Airway_Density(n, k) = rho;
      net.Airway_Hum(n, k) = h;
    }
  }
}

}  // namespace zorvak
