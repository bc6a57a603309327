#include "engine/flow_newton.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/error.h"

namespace zorvak::flow {

namespace {

// A flow below which an airway's slope 2 R |Q| is taken at this flow, so
// that an airway carrying nothing still has a finite conductance (m3/s).
// Small enough that a flow dying away toward 0 (in a loop nothing drives)
// halves each step until it is far below any tolerance.
constexpr double least_flow = 1e-3;
// The line search halves the step down to this fraction.
constexpr double least_step = 1.0 / 1024.0;

double square_law_flow(double drop, double R) {
  const double q = std::sqrt(std::fabs(drop) / R);
  return drop < 0.0 ? -q : q;
}

}  // namespace

GradientNewton::GradientNewton(const Network& net, FlowWork& work) : net_(net), work_(work) {
  const auto nodes = static_cast<std::size_t>(net.NNode + 1);
  free_.assign(nodes, 0);
  node_branches_.assign(nodes, {});

  // Airways, each once from its lower node, with its source the mean of its
  // two slots' (equal and opposite in any network held alike from both ends).
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const Index m = net.Junc_Node(n, k);
      if (m <= n) continue;
      const Index km = slot_toward(net, static_cast<std::int16_t>(m), static_cast<std::int16_t>(n));
      Branch b;
      b.from = n;
      b.to = m;
      b.position = work.matrix_position(m, km);
      b.R = work.Junc_Resist(n, k);
      b.S = 0.5 * (static_cast<double>(work.Junc_NV(n, k)) - work.Junc_NV(m, km));
      branches_.push_back(b);
    }
  }

  fans_.assign(static_cast<std::size_t>(net.NMain_Fan + 1), Fan{});
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    Fan& fan = fans_[static_cast<std::size_t>(f)];
    fan.law = &work.fan_law[static_cast<std::size_t>(f)];
    fan.q_lim = static_cast<float>(net.MFan_Limit_Flow(f) / 60.0);
    fan.q_min = static_cast<float>(0.1 * fan.q_lim);
    const double N = net.MFan_Rev_Ratio(f);
    const double shut_off = N * N * net.MFan_Coef(f, 0);
    const double scale = std::max(std::fabs(shut_off), 1e-3);
    fan.weight = fan.q_lim / scale;
    fan.slope_floor = 0.01 * scale / fan.q_lim;

    const Index s = net.MFan_Suction(f);
    const Index d = net.MFan_Discharge(f);
    if (s == d) {
      Branch b;
      b.from = s;
      b.fan = f;
      fan.branch = branches_.size();
      branches_.push_back(b);
      continue;
    }
    // An underground fan: its airway, turned to run from suction to discharge.
    for (std::size_t i = 0; i < branches_.size(); ++i) {
      Branch& b = branches_[i];
      if ((b.from == s && b.to == d) || (b.from == d && b.to == s)) {
        if (b.from == d) {
          std::swap(b.from, b.to);
          b.S = -b.S;
        }
        b.fan = f;
        fan.branch = i;
      }
    }
  }

  for (std::size_t i = 0; i < branches_.size(); ++i) {
    node_branches_[static_cast<std::size_t>(branches_[i].from)].push_back(i);
    if (branches_[i].to != 0) node_branches_[static_cast<std::size_t>(branches_[i].to)].push_back(i);
  }
  for (Index n = 1; n <= net.NNode; ++n)
    free_[static_cast<std::size_t>(n)] = !node_branches_[static_cast<std::size_t>(n)].empty();
  for (Index j = 1; j <= net.NIntake; ++j) free_[static_cast<std::size_t>(net.Intake_Node(j))] = 0;
  hold_unreferenced_parts();

  row_sum_.assign(nodes, 0.0);
  row_rhs_.assign(nodes, 0.0);
  p_.assign(nodes, 0.0);
  p_trial_.assign(nodes, 0.0);
  Q_.assign(branches_.size(), 0.0);
  Q_trial_.assign(branches_.size(), 0.0);
  y_.assign(branches_.size(), 0.0);
  e_.assign(branches_.size(), 0.0);
}

// A part of the network joined neither to an intake nor, through a surface
// fan, to the atmosphere has pressures only up to a constant, and a singular
// system: its lowest node keeps the pressure it starts with.
void GradientNewton::hold_unreferenced_parts() {
  std::vector<char> seen(free_.size(), 0);
  std::vector<Index> part;
  for (Index first = 1; first <= net_.NNode; ++first) {
    if (seen[static_cast<std::size_t>(first)] || node_branches_[static_cast<std::size_t>(first)].empty()) continue;
    part.assign(1, first);
    seen[static_cast<std::size_t>(first)] = 1;
    bool referenced = false;
    for (std::size_t next = 0; next < part.size(); ++next) {
      const Index n = part[next];
      referenced = referenced || !free_[static_cast<std::size_t>(n)];
      for (std::size_t i : node_branches_[static_cast<std::size_t>(n)]) {
        const Branch& b = branches_[i];
        if (b.to == 0) referenced = true;
        for (Index m : {b.from, b.to}) {
          if (m == 0 || seen[static_cast<std::size_t>(m)]) continue;
          seen[static_cast<std::size_t>(m)] = 1;
          part.push_back(m);
        }
      }
    }
    if (!referenced) free_[static_cast<std::size_t>(first)] = 0;
  }
}

double GradientNewton::head(const Fan& fan, double Q) const { return fan.law->head(Q); }

double GradientNewton::law(const Branch& b, double Q) const {
  double value = b.R * Q * std::fabs(Q);
  if (b.fan != 0) value -= head(fans_[static_cast<std::size_t>(b.fan)], Q);
  return value;
}

double GradientNewton::law_slope(const Branch& b, double Q, Slopes slopes) const {
  double slope = 2.0 * b.R * std::fabs(Q);
  double floor = 2.0 * b.R * least_flow;
  if (b.fan != 0) {
    const Fan& fan = fans_[static_cast<std::size_t>(b.fan)];
    slope -= fan.law->slope(Q);
    floor += fan.slope_floor;
  }
  if (slopes == Slopes::AsTheyAre && slope < -floor) return slope;
  return std::max(slope, floor);
}

double GradientNewton::drop(const Branch& b, const std::vector<double>& p) const {
  const double to = b.to == 0 ? 0.0 : p[static_cast<std::size_t>(b.to)];
  return p[static_cast<std::size_t>(b.from)] - to + b.S;
}

double GradientNewton::merit(const std::vector<double>& p, const std::vector<double>& Q) const {
  double worst = 0.0;
  bool not_a_number = false;
  auto take = [&](double v) {
    if (std::isnan(v))
      not_a_number = true;
    else
      worst = std::max(worst, std::fabs(v));
  };
  for (std::size_t i = 0; i < branches_.size(); ++i) {
    const Branch& b = branches_[i];
    const double dP = drop(b, p);
    const Fan* fan = b.fan == 0 ? nullptr : &fans_[static_cast<std::size_t>(b.fan)];
    if (fan == nullptr)
      take(Q[i] - square_law_flow(dP, b.R));
    else if (b.to != 0)
      take(Q[i] - square_law_flow(dP + head(*fan, Q[i]), b.R));  // the fan's head as its airway's source
    else
      take((dP - law(b, Q[i])) * fan->weight);
  }
  for (Index n = 1; n <= net_.NNode; ++n) {
    if (!free_[static_cast<std::size_t>(n)]) continue;
    double leaving = 0.0;
    for (std::size_t i : node_branches_[static_cast<std::size_t>(n)]) leaving += branches_[i].from == n ? Q[i] : -Q[i];
    take(leaving);
  }
  return not_a_number ? std::numeric_limits<double>::quiet_NaN() : worst;
}

bool GradientNewton::start(const std::vector<double>& press) {
  for (Index n = 1; n <= net_.NNode; ++n) {
    const double v = press[static_cast<std::size_t>(n)];
    if (!std::isfinite(v) && !node_branches_[static_cast<std::size_t>(n)].empty()) return false;
    p_[static_cast<std::size_t>(n)] = v;  // a node without airways keeps its value, whatever it is
  }
  for (Index j = 1; j <= net_.NIntake; ++j) p_[static_cast<std::size_t>(net_.Intake_Node(j))] = 0.0;
  for (std::size_t i = 0; i < branches_.size(); ++i) {
    const Branch& b = branches_[i];
    Q_[i] = b.fan == 0 ? square_law_flow(drop(b, p_), b.R) : 0.0;
  }
  // Each fan in turn takes what arrives at its suction node.
  for (std::int16_t f = 1; f <= net_.NMain_Fan; ++f) {
    const std::size_t own = fans_[static_cast<std::size_t>(f)].branch;
    const Index s = branches_[own].from;
    double arriving = 0.0;
    for (std::size_t i : node_branches_[static_cast<std::size_t>(s)]) {
      if (i == own) continue;
      arriving += branches_[i].from == s ? -Q_[i] : Q_[i];
    }
    Q_[own] = arriving;
  }
  merit_ = merit(p_, Q_);
  return std::isfinite(merit_);
}

void GradientNewton::start_fresh() {
  for (Index n = 1; n <= net_.NNode; ++n)
    if (!node_branches_[static_cast<std::size_t>(n)].empty()) p_[static_cast<std::size_t>(n)] = 0.0;
  for (std::size_t i = 0; i < branches_.size(); ++i) {
    const Branch& b = branches_[i];
    if (b.fan == 0) {
      Q_[i] = 1.0;
    } else {
      const Fan& fan = fans_[static_cast<std::size_t>(b.fan)];
      Q_[i] = 0.5 * (fan.q_min + fan.q_lim);
    }
  }
  merit_ = merit(p_, Q_);
}

bool GradientNewton::step() {
  if (!std::isfinite(merit_)) return false;
  if (step_along(Slopes::AsTheyAre)) return true;
  return any_falling_ && step_along(Slopes::Floored);
}

bool GradientNewton::step_along(Slopes slopes) {
  EnvelopeStore& store = work_.store;
  float* diag = store.Diag_Copy.data();
  float* rhs = store.Node_Rhs.data();
  float* matrix = store.Env_Matrix.data();
  std::fill(row_sum_.begin(), row_sum_.end(), 0.0);
  std::fill(row_rhs_.begin(), row_rhs_.end(), 0.0);
  any_falling_ = false;

  // Each branch's conductance 1 / (d law / dQ) and its law's mismatch, then
  // the node rows: sum of conductances, and minus the imbalance that the
  // branches' linearised laws would leave at unchanged pressures.
  for (std::size_t i = 0; i < branches_.size(); ++i) {
    const Branch& b = branches_[i];
    y_[i] = 1.0 / law_slope(b, Q_[i], slopes);
    if (y_[i] < 0.0) any_falling_ = true;
    e_[i] = drop(b, p_) - law(b, Q_[i]);
    const double leaving = Q_[i] + y_[i] * e_[i];
    row_sum_[static_cast<std::size_t>(b.from)] += y_[i];
    row_rhs_[static_cast<std::size_t>(b.from)] -= leaving;
    if (b.to != 0) {
      row_sum_[static_cast<std::size_t>(b.to)] += y_[i];
      row_rhs_[static_cast<std::size_t>(b.to)] += leaving;
    }
    if (b.position >= 0) {
      const bool both_free = free_[static_cast<std::size_t>(b.from)] && free_[static_cast<std::size_t>(b.to)];
      matrix[b.position] = both_free ? static_cast<float>(-y_[i]) : 0.0f;
    }
  }
  const std::int32_t* row_of = work_.row_of.data();
  for (Index n = 1; n <= net_.NNode; ++n) {
    const auto u = static_cast<std::size_t>(n);
    diag[row_of[n]] = free_[u] ? static_cast<float>(row_sum_[u]) : 1.0f;
    rhs[row_of[n]] = free_[u] ? static_cast<float>(row_rhs_[u]) : 0.0f;
  }
  try {
    Solve_Envelope(work_.profile, store);
  } catch (const RuntimeError&) {
    return false;
  }
  const float* by_row = store.Press_Correction.data();
  auto x = [&](Index n) { return by_row[row_of[n]]; };

  // The line search along (dp, dQ), dQ = y (e + dp_from - dp_to).
  for (double t = 1.0; t >= least_step; t *= 0.5) {
    for (Index n = 1; n <= net_.NNode; ++n) {
      const auto u = static_cast<std::size_t>(n);
      p_trial_[u] = free_[u] ? p_[u] + t * x(n) : p_[u];
    }
    for (std::size_t i = 0; i < branches_.size(); ++i) {
      const Branch& b = branches_[i];
      const double dp_from = free_[static_cast<std::size_t>(b.from)] ? x(b.from) : 0.0;
      const double dp_to = b.to != 0 && free_[static_cast<std::size_t>(b.to)] ? x(b.to) : 0.0;
      Q_trial_[i] = Q_[i] + t * y_[i] * (e_[i] + dp_from - dp_to);
    }
    const double trial = merit(p_trial_, Q_trial_);
    if (trial < (1.0 - 1e-4 * t) * merit_) {
      p_.swap(p_trial_);
      Q_.swap(Q_trial_);
      merit_ = trial;
      return true;
    }
  }
  return false;
}

double GradientNewton::fan_flow(std::int16_t f) const { return Q_[fans_[static_cast<std::size_t>(f)].branch]; }

double GradientNewton::fan_head(std::int16_t f) const {
  const Fan& fan = fans_[static_cast<std::size_t>(f)];
  return head(fan, Q_[fan.branch]);
}

}  // namespace zorvak::flow
