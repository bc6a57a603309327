// An independent check of the flow solver on generated mines.
//
// For each generated network the solver either converges or ends with one of
// its failure messages, and it may fail only where the physics has no
// solution in which every main fan draws air from the mine (none found from
// small flows nor from where the run ended). Every converged run must have
// its nodes balanced, every airway on its law and every main fan on its law
// at the flow it delivers, and is checked against the physics itself, solved
// here by another method than the solver's: Newton's method in double
// precision on the branch and node equations together, by dense elimination
// (unknowns: the pressure of every node that is not an intake, the flow of
// every airway and of every main fan), from the run's own state, with
//   p_from - p_to + natural ventilation + source(Q) + fan(Q) = R Q |Q|   on each airway,
//   the flows leaving every node other than an intake summing to 0,
//   p_s = -fan(Q_f) at a surface fan's node s, Q_f its flow,
// where fan(Q) is the law of the main fan on the airway (0 for none) at the
// flow it delivers (reference_fan_law.h: its curve between its points, a
// falling straight line outside them, no bound on the flow and no floor
// under the head); an
// assist fan's source is h (1 - Q|Q| / q^2), a closed airway's R is raised
// by 10, and the natural ventilation of an airway is
// (rho_intake - rho_airway) x its rise, both densities 1.293 / (1 + 0.00366 t)
// at the airway's mean elevation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/flow_calc.h"
#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/engine/panel_checks.h"
#include "tests/engine/reference_fan_law.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_generator.h"
#include "tests/support/network_invariants.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::MineLayout;
using testing::Numbering;

// ---- The physics, solved by Newton's method --------------------------------

struct Branch {
  int from = 0, to = 0;  // nodes; for a fan the suction node first
  double R = 0.0;        // working resistance (mmAq per (m3/s)^2)
  double nv = 0.0;       // natural ventilation from `from` toward `to` (mmAq)
  double head = 0.0;     // assist fan: its head h and flow q (m3/s)
  double q = 0.0;
  int fan = -1;  // the underground main fan on it, an index into the fans
};

// A main fan by its law (reference_fan_law.h). A surface fan takes the air
// of its node to the atmosphere; an underground fan adds its head to its
// airway.
struct MainFan {
  int node = 0;     // a surface fan's node, 0 for an underground fan
  int branch = -1;  // an underground fan's airway
  testing::ReferenceFanLaw law;

  double head(double Q) const { return law.head(Q); }
  double slope(double Q) const { return law.slope(Q); }
};

class Physics {
 public:
  explicit Physics(const Network& net) {
    const double t_in = net.Node_Temp(net.Intake_Node(1));
    auto density = [](double t, double z) { return 1.293 / (1.0 + 0.00366 * t) * std::exp(-z / 8620.0); };
    nodes_ = net.NNode;
    auto fan_of = [&net](int from, int to) {
      for (std::int16_t f = 1; f <= net.NMain_Fan; ++f)
        if (net.MFan_Suction(f) == from && net.MFan_Discharge(f) == to) return static_cast<int>(f);
      return 0;
    };
    intake_.assign(static_cast<std::size_t>(nodes_ + 1), false);
    for (Index j = 1; j <= net.NIntake; ++j) intake_[static_cast<std::size_t>(net.Intake_Node(j))] = true;
    for (std::int16_t n = 1; n <= net.NNode; ++n) {
      for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
        std::int16_t m = net.Junc_Node(n, k);
        if (m < n) continue;
        Branch b;
        b.from = n;
        b.to = m;
        for (Index a = 1; a <= net.NAssist_Fan; ++a) {
          if (net.AFan_Discharge(a) == n && net.AFan_Suction(a) == m) std::swap(b.from, b.to);
          if ((net.AFan_Suction(a) == b.from && net.AFan_Discharge(a) == b.to)) {
            b.head = net.AFan_Head(a);
            b.q = net.AFan_Flow(a) / 60.0;
          }
        }
        if (fan_of(b.to, b.from) != 0) std::swap(b.from, b.to);
        if (fan_of(b.from, b.to) != 0) b.fan = fan_of(b.from, b.to) - 1;
        b.R = 0.001 * net.Airway_Resist(n, k) + 10.0 * net.Airway_Stop(n, k);
        const double zf = net.Node_Elev(b.from);
        const double zt = net.Node_Elev(b.to);
        const double z = 0.5 * (zf + zt);
        b.nv = (density(t_in, z) - density(net.Airway_Temp(n, k), z)) * (zt - zf);
        branches_.push_back(b);
      }
    }
    for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
      MainFan fan;
      if (net.MFan_Suction(f) == net.MFan_Discharge(f)) fan.node = net.MFan_Suction(f);
      fan.law = testing::ReferenceFanLaw(net, f);
      fans_.push_back(fan);
    }
    for (std::size_t b = 0; b < branches_.size(); ++b)
      if (branches_[b].fan >= 0) fans_[static_cast<std::size_t>(branches_[b].fan)].branch = static_cast<int>(b);
    for (int n = 1; n <= nodes_; ++n)
      if (!intake_[static_cast<std::size_t>(n)]) press_index_[n] = static_cast<int>(press_index_.size());
    size_ = static_cast<int>(press_index_.size() + branches_.size() + fans_.size());
  }

  // Newton's method with a backtracking line search from small flows.
  bool solve() {
    x_.assign(static_cast<std::size_t>(size_), 0.0);
    for (std::size_t b = 0; b < branches_.size(); ++b) x_[q_index(b)] = 1.0;
    for (std::size_t f = 0; f < fans_.size(); ++f) x_[f_index(f)] = 50.0;
    return newton();
  }

  // The same from the pressures and flows a run left in `w`: the solution
  // nearest to them, where a mine has several (humped curves in parallel).
  bool solve_from(const Network& w) {
    x_.assign(static_cast<std::size_t>(size_), 0.0);
    for (const auto& [n, i] : press_index_)
      x_[static_cast<std::size_t>(i)] = w.Node_Press(static_cast<std::int16_t>(n));
    for (std::size_t b = 0; b < branches_.size(); ++b)
      x_[q_index(b)] = testing::flow_between(w, static_cast<std::int16_t>(branches_[b].from),
                                             static_cast<std::int16_t>(branches_[b].to));
    for (std::size_t f = 0; f < fans_.size(); ++f) x_[f_index(f)] = delivered(w, f);
    for (double v : x_)
      if (!std::isfinite(v)) return false;
    return newton();
  }

  // What main fan f delivers by the flows of `w`: the air arriving at its
  // suction node through its other airways.
  double delivered(const Network& w, std::size_t f) const {
    const MainFan& fan = fans_[f];
    if (fan.node == 0) {
      const Branch& b = branches_[static_cast<std::size_t>(fan.branch)];
      return testing::flow_between(w, static_cast<std::int16_t>(b.from), static_cast<std::int16_t>(b.to));
    }
    double arriving = 0.0;
    for (std::int16_t k = 1; k <= w.Node_NJunc(static_cast<std::int16_t>(fan.node)); ++k)
      arriving -= w.Airway_Flow(static_cast<std::int16_t>(fan.node), k);
    return arriving;
  }

  // Flow from n toward m (m3/s).
  double flow(int n, int m) const {
    for (std::size_t b = 0; b < branches_.size(); ++b) {
      if (branches_[b].from == n && branches_[b].to == m) return x_[q_index(b)];
      if (branches_[b].from == m && branches_[b].to == n) return -x_[q_index(b)];
    }
    return 0.0;
  }
  double pressure(int n) const {
    return intake_[static_cast<std::size_t>(n)] ? 0.0 : x_[static_cast<std::size_t>(press_index_.at(n))];
  }
  // Flow through main fan f (m3/s): out of a surface fan's node to the
  // atmosphere, along an underground fan's airway from suction to discharge.
  double fan_flow(std::size_t f) const { return x_[f_index(f)]; }
  const std::vector<Branch>& branches() const { return branches_; }
  const std::vector<MainFan>& fans() const { return fans_; }

  // Source of a branch at flow Q and its derivative.
  static double source(const Branch& b, double Q) {
    return b.q == 0.0 ? 0.0 : b.head * (1.0 - Q * std::fabs(Q) / (b.q * b.q));
  }

 private:
  bool newton() {
    std::vector<double> F = residual(x_);
    for (int iteration = 0; iteration < 200; ++iteration) {
      double norm = max_abs(F);
      if (norm < 1e-10) return true;
      std::vector<double> dx = solve_linear(jacobian(x_), F);
      double step = 1.0;
      while (step > 1e-8) {
        std::vector<double> trial = x_;
        for (int i = 0; i < size_; ++i) trial[static_cast<std::size_t>(i)] -= step * dx[static_cast<std::size_t>(i)];
        std::vector<double> Ft = residual(trial);
        if (max_abs(Ft) < (1.0 - 1e-4 * step) * norm) {
          x_ = trial;
          F = Ft;
          break;
        }
        step *= 0.5;
      }
      if (step <= 1e-8) return false;
    }
    return max_abs(F) < 1e-10;
  }

  std::size_t q_index(std::size_t b) const { return press_index_.size() + b; }
  std::size_t f_index(std::size_t f) const { return press_index_.size() + branches_.size() + f; }
  double p_of(const std::vector<double>& x, int n) const {
    return intake_[static_cast<std::size_t>(n)] ? 0.0 : x[static_cast<std::size_t>(press_index_.at(n))];
  }

  std::vector<double> residual(const std::vector<double>& x) const {
    std::vector<double> F(static_cast<std::size_t>(size_), 0.0);
    for (std::size_t b = 0; b < branches_.size(); ++b) {
      const Branch& br = branches_[b];
      const double Q = x[q_index(b)];
      if (!intake_[static_cast<std::size_t>(br.from)]) F[static_cast<std::size_t>(press_index_.at(br.from))] += Q;
      if (!intake_[static_cast<std::size_t>(br.to)]) F[static_cast<std::size_t>(press_index_.at(br.to))] -= Q;
      F[q_index(b)] = p_of(x, br.from) - p_of(x, br.to) + br.nv + source(br, Q) - br.R * Q * std::fabs(Q);
      if (br.fan >= 0) F[q_index(b)] += fans_[static_cast<std::size_t>(br.fan)].head(Q);
    }
    for (std::size_t f = 0; f < fans_.size(); ++f) {
      const double Qf = x[f_index(f)];
      if (fans_[f].node == 0) {
        // An underground fan's flow is its airway's.
        F[f_index(f)] = Qf - x[q_index(static_cast<std::size_t>(fans_[f].branch))];
        continue;
      }
      F[static_cast<std::size_t>(press_index_.at(fans_[f].node))] += Qf;
      F[f_index(f)] = p_of(x, fans_[f].node) + fans_[f].head(Qf);
    }
    return F;
  }

  std::vector<std::vector<double>> jacobian(const std::vector<double>& x) const {
    std::vector<std::vector<double>> J(static_cast<std::size_t>(size_),
                                       std::vector<double>(static_cast<std::size_t>(size_), 0.0));
    for (std::size_t b = 0; b < branches_.size(); ++b) {
      const Branch& br = branches_[b];
      const double Q = x[q_index(b)];
      const std::size_t row = q_index(b);
      if (!intake_[static_cast<std::size_t>(br.from)]) {
        J[static_cast<std::size_t>(press_index_.at(br.from))][row] += 1.0;
        J[row][static_cast<std::size_t>(press_index_.at(br.from))] += 1.0;
      }
      if (!intake_[static_cast<std::size_t>(br.to)]) {
        J[static_cast<std::size_t>(press_index_.at(br.to))][row] -= 1.0;
        J[row][static_cast<std::size_t>(press_index_.at(br.to))] -= 1.0;
      }
      double dsource = br.q == 0.0 ? 0.0 : -2.0 * br.head * std::fabs(Q) / (br.q * br.q);
      J[row][row] = dsource - 2.0 * br.R * std::fabs(Q) - 1e-12;
      if (br.fan >= 0) J[row][row] += fans_[static_cast<std::size_t>(br.fan)].slope(Q);
    }
    for (std::size_t f = 0; f < fans_.size(); ++f) {
      const std::size_t row = f_index(f);
      if (fans_[f].node == 0) {
        J[row][row] = 1.0;
        J[row][q_index(static_cast<std::size_t>(fans_[f].branch))] = -1.0;
        continue;
      }
      const std::size_t p = static_cast<std::size_t>(press_index_.at(fans_[f].node));
      J[p][row] += 1.0;
      J[row][p] += 1.0;
      J[row][row] = fans_[f].slope(x[row]) - 1e-12;
    }
    return J;
  }

  static double max_abs(const std::vector<double>& v) {
    double m = 0.0;
    for (double e : v) m = std::max(m, std::fabs(e));
    return m;
  }

  // Gaussian elimination with partial pivoting.
  static std::vector<double> solve_linear(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
      std::size_t p = k;
      for (std::size_t i = k + 1; i < n; ++i)
        if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
      std::swap(a[k], a[p]);
      std::swap(b[k], b[p]);
      if (a[k][k] == 0.0) continue;
      for (std::size_t i = k + 1; i < n; ++i) {
        const double f = a[i][k] / a[k][k];
        if (f == 0.0) continue;
        for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
        b[i] -= f * b[k];
      }
    }
    std::vector<double> x(n, 0.0);
    for (std::size_t i = n; i-- > 0;) {
      double s = b[i];
      for (std::size_t j = i + 1; j < n; ++j) s -= a[i][j] * x[j];
      x[i] = a[i][i] == 0.0 ? 0.0 : s / a[i][i];
    }
    return x;
  }

  int nodes_ = 0;
  std::vector<bool> intake_;
  std::map<int, int> press_index_;
  std::vector<Branch> branches_;
  std::vector<MainFan> fans_;
  int size_ = 0;
  std::vector<double> x_;
};

// ---- The check -------------------------------------------------------------

// The fans a box names as driven backwards, with the flows it quotes
// (m3/min), by fan number.
std::map<int, double> fans_named_backwards(const std::string& text) {
  std::map<int, double> named;
  const std::regex line("Main fan ([0-9]+) \\([0-9-]+\\) would deliver (-?[0-9]+\\.[0-9]) m3/min");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    named[std::stoi((*it)[1])] = std::stod((*it)[2]);
  return named;
}

struct CheckCase {
  std::string name;
  std::function<std::unique_ptr<Network>()> make;
};

class IndependentCheck : public ::testing::TestWithParam<CheckCase> {
 protected:
  testing::TestServices services;
  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
  testing::RecordingDisplay display;
};

TEST_P(IndependentCheck, ConvergedFlowsAgreeWithTheNewtonSolutionOrTheRunFailsWithItsMessage) {
  auto net = GetParam().make();
  ASSERT_TRUE(testing::network_invariants_hold(*net));
  Init_Fan_Point(*net, display, 1);
  net->Result_Exist = 0;
  std::int16_t status = 0;
  Solve_Flow(*net, display, net->Flow_Tolerance, status);
  net->Result_Exist = status == 1 ? -1 : 0;

  if (status != 1) {
    ASSERT_GE(boxes.texts().size(), 1u);
    ASSERT_LE(boxes.texts().size(), 2u);
    const std::string& text = boxes.texts()[0];
    EXPECT_TRUE(text.find("interrupted by the number of iterations") != std::string::npos ||
                text.find("interrupted by divergence") != std::string::npos ||
                text.find("Calculation Error about Nodal Pressure") != std::string::npos)
        << text;
    // After it, the fans the run's end drives backwards, each named with its
    // nodes and a flow below 0.
    const bool fans_named = boxes.texts().size() == 2;
    if (fans_named) {
      const std::regex named(
          "(Main fan [0-9]+ \\([0-9]+(-[0-9]+)?\\) would deliver -[0-9]+\\.[0-9] m3/min: the air would go "
          "backwards through it\\.\r)+\\[Recommendation: The other fans or natural ventilation overpower it at "
          "these resistances: check its curve, its revolution ratio or the network !\\]");
      EXPECT_TRUE(std::regex_match(boxes.texts()[1], named)) << boxes.texts()[1];
    }
    EXPECT_EQ(net->Result_Exist, 0);
    // The physics must agree that the mine has no solution in which every
    // fan draws air from it: no solution at all, or one where a fan runs
    // backwards, from small flows or from where the run ended.
    Physics physics(*net);
    auto every_fan_draws_air = [&physics] {
      for (std::size_t f = 0; f < physics.fans().size(); ++f)
        if (!(physics.fan_flow(f) > 0.0)) return false;
      return true;
    };
    // A fan the box names is one the panel shows driven backwards at the
    // run's end, at the flow the panel shows.
    const std::map<int, double> named_at_end = fans_named_backwards(fans_named ? boxes.texts()[1] : std::string());
    const std::vector<double> shown = testing::panel_values(display.caption(LabelArray::lblDisp, 4));
    for (const auto& [fan, flow] : named_at_end) {
      ASSERT_LE(static_cast<std::size_t>(fan), shown.size()) << "main fan " << fan;
      EXPECT_NEAR(flow, shown[static_cast<std::size_t>(fan - 1)], 0.1) << "main fan " << fan;
      EXPECT_LT(flow, 0.0) << "main fan " << fan;
    }
    EXPECT_FALSE(physics.solve() && every_fan_draws_air()) << text;
    EXPECT_FALSE(physics.solve_from(*net) && every_fan_draws_air()) << text;
    // Where the mine has a balance, a box that names fans names exactly the
    // fans the balance drives backwards, each at its flow there (a fan at a
    // flow that shows as 0.0 is not backwards). A run whose end did not
    // reach the balance (the panel shows its fans forward) names none.
    if (fans_named && (physics.solve_from(*net) || physics.solve())) {
      std::map<int, double> backwards;  // fan number: m3/min
      for (std::size_t f = 0; f < physics.fans().size(); ++f)
        if (physics.fan_flow(f) * 60.0 < -0.05) backwards[static_cast<int>(f + 1)] = physics.fan_flow(f) * 60.0;
      const std::map<int, double> named = fans_named_backwards(boxes.texts()[1]);
      ASSERT_EQ(named.size(), backwards.size()) << boxes.texts()[1];
      for (const auto& [fan, flow] : backwards) {
        ASSERT_EQ(named.count(fan), 1u) << "main fan " << fan << " at " << flow << " m3/min is not named";
        EXPECT_NEAR(named.at(fan), flow, std::max(0.5, 0.01 * std::fabs(flow))) << "main fan " << fan;
      }
    }
    return;
  }
  EXPECT_TRUE(boxes.texts().empty());
  const Network& w = *net;
  const double tolerance = w.Flow_Tolerance / 60.0;  // m3/s

  // The solver's own results: balanced nodes (all but intakes and surface
  // fans' nodes), the law on every slot, and every main fan on its law at
  // the flow it delivers, to within a flow of max(0.02 m3/s, 0.2 %) along
  // the steeper of its law and the parabola of the mine it works against.
  Physics physics(w);
  for (std::int16_t n = 1; n <= w.NNode; ++n) {
    bool excluded = w.Node_Kind(n) == node_kind::Intake || w.Node_Kind(n) == node_kind::SurfaceFan;
    if (excluded) continue;
    double sum = 0.0;
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) sum += w.Airway_Flow(n, k);
    EXPECT_LT(std::fabs(sum), tolerance) << "node " << n;
  }
  for (const Branch& b : physics.branches()) {
    const float q = testing::flow_between(w, static_cast<std::int16_t>(b.from), static_cast<std::int16_t>(b.to));
    double drop = w.Node_Press(b.from) - w.Node_Press(b.to) + b.nv + Physics::source(b, q);
    if (b.fan >= 0) drop += w.MFan_Press(static_cast<std::int16_t>(b.fan + 1));
    EXPECT_NEAR(drop, b.R * q * std::fabs(q), 1e-3 + 1e-4 * std::fabs(drop)) << "airway " << b.from << "-" << b.to;
  }
  for (std::size_t f = 0; f < physics.fans().size(); ++f) {
    const MainFan& fan = physics.fans()[f];
    const double Q = physics.delivered(w, f);
    const auto number = static_cast<std::int16_t>(f + 1);
    const double P = fan.node == 0 ? w.MFan_Press(number) : -w.Node_Press(static_cast<std::int16_t>(fan.node));
    const double steepest = std::max(std::fabs(fan.slope(Q)), 2.0 * std::fabs(P) / std::max(std::fabs(Q), 1e-6));
    const double allowed_flow = std::max(0.02, 0.002 * std::fabs(Q));
    EXPECT_NEAR(P, fan.head(Q), steepest * allowed_flow) << "main fan " << number << " at " << Q << " m3/s";
  }

  // Against the Newton solution of the same physics nearest to the run's.
  ASSERT_TRUE(physics.solve_from(w)) << "Newton's method did not converge";
  double worst = 0.0;
  for (const Branch& b : physics.branches()) {
    const double expected = physics.flow(b.from, b.to);
    const double got = testing::flow_between(w, static_cast<std::int16_t>(b.from), static_cast<std::int16_t>(b.to));
    const double allowed = std::max(5.0 * tolerance, 0.001 * std::fabs(expected));
    worst = std::max(worst, std::fabs(got - expected) / allowed);
    EXPECT_NEAR(got, expected, allowed) << "airway " << b.from << "-" << b.to;
  }
  RecordProperty("worst_ratio", std::to_string(worst));
}

// Mines of one to three levels with two or three surface fans, one or two
// intake shafts, doors, regulators, closed airways and assist fans, nodes up
// and down by up to 25 m and air warming by 0.03 degrees a metre of depth.
// Most have shafts of several murgue; the last ones have the low-resistance
// shafts with which the iteration often reaches its limit.
MineLayout check_mine(int s) {
  MineLayout m;
  m.seed = static_cast<std::uint32_t>(s);
  m.levels = 1 + s % 3;
  m.rows = 3;
  m.columns = 4 + s % 3;
  m.intake_shafts = 1 + s % 2;
  m.fan_shafts = 2 + (s / 2) % 2;
  m.doors = 1 + s % 2;
  m.regulators = 2;
  m.closed_airways = 1 + s % 3;
  m.assist_fans = 1 + (s / 3) % 2;
  m.elevation_jitter = 25;
  m.temp_gradient = 0.03f;
  m.drift_resistance = s % 4 == 0 ? 2.0f : 7.0f;
  m.shaft_resistance = s > 20 ? 0.65f : 3.0f + static_cast<float>(s % 3);
  m.numbering = s % 2 == 0 ? Numbering::Random : Numbering::RowByRow;
  return m;
}

CheckCase generated(const std::string& name, const MineLayout& layout) {
  return {name, [layout] { return testing::generate_network(layout); }};
}

// The main fans of a generated mine given other curves: each keeps its
// shut-off head a0, its free-delivery flow is multiplied by `flow_scale`,
// the curve is the generator's a0 (1 + 0.3 u - 0.6 u^2 - 0.7 u^3) or the
// humped a0 (1 + 1.2 u - 1.6 u^2 - 0.6 u^3) (its top 1.2 a0 at u = 0.31), u
// the flow over the free-delivery flow, and its eight points run from u =
// `first` to u = `last`. The flow calculation fits them afresh.
struct FanShape {
  double flow_scale = 1.0;
  bool humped = false;
  double first = 0.0, last = 1.0;
};

void reshape_fans(Network& w, const FanShape& shape) {
  for (std::int16_t f = 1; f <= w.NMain_Fan; ++f) {
    const double a0 = w.MFan_H(f, 1);  // the generator's first point is at flow 0
    const double free_flow = w.MFan_Q(f, w.MFan_NPoint(f)) * shape.flow_scale;  // m3/min
    auto curve = [&](double u) {
      return shape.humped ? a0 * (1 + 1.2 * u - 1.6 * u * u - 0.6 * u * u * u)
                          : a0 * (1 + 0.3 * u - 0.6 * u * u - 0.7 * u * u * u);
    };
    w.MFan_NPoint(f) = 8;
    for (std::int16_t p = 1; p <= 8; ++p) {
      const double u = shape.first + (shape.last - shape.first) * (p - 1) / 7.0;
      w.MFan_Q(f, p) = static_cast<float>(std::round(u * free_flow * 10.0) / 10.0);
      w.MFan_H(f, p) = static_cast<float>(std::round(curve(u) * 100.0) / 100.0);
    }
  }
}

CheckCase reshaped(const std::string& name, const MineLayout& layout, const FanShape& shape) {
  return {name, [layout, shape] {
            auto net = testing::generate_network(layout);
            reshape_fans(*net, shape);
            return net;
          }};
}

// A fan in a loop driving recirculation: the mine's only fan, entered as a
// main fan from 2 to 3 on the drift 1-2-3-4 between two openings to the
// atmosphere (intakes 1 and 4), with the bypass 3-5-2 round it, so that part
// of the air it moves comes back to its suction side through the bypass. The
// iteration alone does not converge on it.
std::unique_ptr<Network> fan_in_a_loop() {
  testing::FlowFixture f(5, {0, -100, -100, 0, -100});
  f.airway(1, 2, 5.0f).airway(2, 3, 2.0f).airway(3, 4, 5.0f).airway(3, 5, 1.0f).airway(2, 5, 1.0f).intake(1).intake(4);
  f.main_fan(2, 3, 0, 0, 0, 0, 0).fan_points({{0, 150}, {3000, 140}, {6000, 100}, {9000, 40}});
  return f.take();
}

// Mines in which the stop test can pass in the first iteration, whatever
// pressure the main fans apply: one to three separate circuits, each from
// its own intake to a main fan whose suction node the balance leaves out. A
// circuit is one airway to a surface fan; or an underground fan between an
// airway from its intake and an opening to the atmosphere (an intake the air
// leaves by); or, as the mine's only circuit, two intakes whose airways of
// 3 r murgue join at a node from which one of r leads to a surface fan, so
// that with the starting pressures (the fan's node at 0.7 of its shut-off
// head, the junction at 0.3, and both scaled alike by the fan's first
// update) their flows balance there at once. The curves are those of the
// generated mines, falling or humped, their points from free delivery to
// shut-off or ending early or starting late, for shut-off heads of 10 to 60
// mmAq and free deliveries of 100 to 400 m3/min: the fans work anywhere from
// their head floor to beyond their points.
// The circuits' options: their free deliveries and airway resistances, the
// run's tolerance, and a dead end (a node of one airway off the first
// circuit's fan node, the network's last node).
struct CircuitOptions {
  double flow_lo = 100.0, flow_hi = 400.0;  // m3/min of free delivery
  double resist_lo = 200.0, resist_hi = 3000.0;
  float tolerance = calc_defaults::Flow_Tolerance;
  bool dead_end = false;
  bool surface_only = false;  // every circuit one airway to a surface fan, none balanced
  // Curves humped for even seeds, their points from a flow of 0 to 0.5 of
  // free delivery to one of 0.5 to 1.
  bool varied_points = false;
};

std::unique_ptr<Network> fan_circuits(int seed, const CircuitOptions& options = {}) {
  std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761u + 12345u;
  auto uniform = [&state](double lo, double hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<double>(state >> 8) / 16777216.0;
  };
  const int circuits = 1 + seed % 3;
  const bool balanced = circuits == 1 && seed % 2 == 1 && !options.surface_only;
  auto underground = [seed, &options](int c) { return !options.surface_only && (seed + c) % 2 == 0; };
  int count = 0;
  for (int c = 0; c < circuits; ++c) count += underground(c) ? 3 : 2;
  if (options.dead_end) ++count;
  testing::FlowFixture fixture(static_cast<std::int16_t>(balanced ? 4 + (options.dead_end ? 1 : 0) : count));
  fixture.net().Flow_Tolerance = options.tolerance;
  auto fan_curve = [&](std::int16_t s, std::int16_t d) {
    const double a0 = std::round(uniform(10.0, 60.0));
    const double free_flow = std::round(uniform(options.flow_lo, options.flow_hi));
    const bool humped = options.varied_points ? seed % 2 == 0 : uniform(0.0, 1.0) < 0.4;
    const double first = options.varied_points ? uniform(0.0, 0.5) : (uniform(0.0, 1.0) < 0.3 ? 0.3 : 0.0);
    const double last = options.varied_points ? uniform(0.5, 1.0) : (uniform(0.0, 1.0) < 0.3 ? 0.7 : 1.0);
    fixture.main_fan(s, d, 0, 0, 0, 0, 0);
    std::vector<std::pair<float, float>> points;
    for (int p = 0; p < 8; ++p) {
      const double u = first + (last - first) * p / 7.0;
      const double h = humped ? a0 * (1 + 1.2 * u - 1.6 * u * u - 0.6 * u * u * u)
                              : a0 * (1 + 0.3 * u - 0.6 * u * u - 0.7 * u * u * u);
      Network& w = fixture.net();
      w.MFan_Q(w.NMain_Fan, static_cast<std::int16_t>(p + 1)) = static_cast<float>(std::round(u * free_flow * 10) / 10);
      w.MFan_H(w.NMain_Fan, static_cast<std::int16_t>(p + 1)) = static_cast<float>(std::round(h * 100) / 100);
    }
    fixture.net().MFan_NPoint(fixture.net().NMain_Fan) = 8;
  };
  auto resistance = [&uniform, &options] {
    return static_cast<float>(std::round(uniform(options.resist_lo, options.resist_hi)));
  };
  if (balanced) {
    const float r = static_cast<float>(std::round(uniform(100.0, 1000.0)));
    fixture.airway(1, 3, 3 * r).airway(2, 3, 3 * r).airway(3, 4, r).intake(1).intake(2);
    fan_curve(4, 4);
    if (options.dead_end) fixture.airway(3, 5, r);
    return fixture.take();
  }
  std::int16_t next = 1;
  for (int c = 0; c < circuits; ++c) {
    const std::int16_t a = next++;  // the circuit's intake
    const std::int16_t b = next++;  // its fan's suction node
    fixture.intake(a).airway(a, b, resistance());
    if (underground(c)) {
      const std::int16_t e = next++;  // the opening the fan blows to
      fixture.airway(b, e, resistance()).intake(e);
      fan_curve(b, e);
    } else {
      fan_curve(b, b);
    }
  }
  if (options.dead_end) fixture.airway(2, next, resistance());
  return fixture.take();
}

// Two surface fans in parallel behind one intake drift, the second weaker
// by a random share of the first's shut-off head and free delivery: where
// it is too weak, the only balance drives it backwards and the run fails.
std::unique_ptr<Network> parallel_fans(int seed) {
  std::uint32_t state = static_cast<std::uint32_t>(seed) * 2246822519u + 7u;
  auto uniform = [&state](double lo, double hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<double>(state >> 8) / 16777216.0;
  };
  testing::FlowFixture fixture(4);
  fixture.airway(1, 2, static_cast<float>(std::round(uniform(200.0, 3000.0))))
      .airway(2, 3, static_cast<float>(std::round(uniform(20.0, 300.0))))
      .airway(2, 4, static_cast<float>(std::round(uniform(20.0, 300.0))))
      .intake(1);
  const double a0 = std::round(uniform(30.0, 100.0));
  const double free_flow = std::round(uniform(200.0, 600.0));
  const double share = uniform(0.05, 0.9);
  for (std::int16_t node = 3; node <= 4; ++node) {
    const double h0 = node == 3 ? a0 : std::round(a0 * share);
    const double q0 = node == 3 ? free_flow : std::round(free_flow * share);
    fixture.main_fan(node, node, 0, 0, 0, 0, 0);
    Network& w = fixture.net();
    for (std::int16_t p = 1; p <= 8; ++p) {
      const double u = (p - 1) / 7.0;
      w.MFan_Q(w.NMain_Fan, p) = static_cast<float>(std::round(u * q0 * 10) / 10);
      w.MFan_H(w.NMain_Fan, p) =
          static_cast<float>(std::round(h0 * (1 + 0.3 * u - 0.6 * u * u - 0.7 * u * u * u) * 100) / 100);
    }
    w.MFan_NPoint(w.NMain_Fan) = 8;
  }
  return fixture.take();
}

std::vector<CheckCase> check_cases() {
  std::vector<CheckCase> cases;
  for (int s = 1; s <= 24; ++s) cases.push_back(generated("Mine" + std::to_string(s), check_mine(s)));
  // Two and three fans on shafts of 0.65 murgue.
  for (int s = 25; s <= 104; ++s) {
    MineLayout m = check_mine(s);
    m.shaft_resistance = 0.65f;
    cases.push_back(generated("LowShafts" + std::to_string(s), m));
  }
  // One or two boosters entered as main fans, beside one or two surface fans.
  for (int s = 2045; s <= 2124; ++s) {
    MineLayout m = check_mine(s);
    m.fan_shafts = 1 + s % 2;
    m.underground_fans = 1 + (s / 2) % 2;
    cases.push_back(generated("Underground" + std::to_string(s), m));
  }
  cases.push_back({"FanInALoop", fan_in_a_loop});
  for (int s = 1; s <= 36; ++s) cases.push_back({"FanCircuits" + std::to_string(s), [s] { return fan_circuits(s); }});
  // The same at a tolerance of 0.01 m3/min, where Newton's continuation
  // approaches its own share of the tolerance without reaching it.
  CircuitOptions tight;
  tight.tolerance = 0.01f;
  for (int s = 1; s <= 36; ++s)
    cases.push_back({"TightCircuits" + std::to_string(s), [s, tight] { return fan_circuits(s, tight); }});
  // Only circuits of one airway to a surface fan: no node to balance, so
  // the stop test passes in the first iteration with the fans anywhere.
  CircuitOptions surface;
  surface.surface_only = true;
  for (int s = 1; s <= 12; ++s)
    cases.push_back({"SurfaceCircuits" + std::to_string(s), [s, surface] { return fan_circuits(s, surface); }});
  // Small fans, whose points end below 100 m3/min, on airways of tens of
  // thousands of murgue.
  CircuitOptions small;
  small.flow_lo = 30.0;
  small.flow_hi = 95.0;
  small.resist_lo = 10000.0;
  small.resist_hi = 60000.0;
  for (int s = 1; s <= 24; ++s)
    cases.push_back({"SmallFans" + std::to_string(s), [s, small] { return fan_circuits(s, small); }});
  // A weak fan beside a strong one: failed runs with a fan backwards.
  for (int s = 1; s <= 24; ++s) cases.push_back({"ParallelFans" + std::to_string(s), [s] { return parallel_fans(s); }});
  // One to three fans, surface fans and boosters entered as main fans, whose
  // curves put them near the ends of their points or beyond: weak in flow
  // (near free delivery, or past it where the points end early, a booster
  // beside a surface fan driven past its free delivery), strong in flow (near
  // shut-off, on the rising side of a humped curve, or below the first point
  // where the points start late), and humped curves where they usually work.
  const std::pair<const char*, FanShape> shapes[] = {
      {"NearFreeDelivery", {0.4, false, 0.0, 1.0}},
      {"BeyondLastPoint", {0.5, false, 0.0, 0.7}},
      {"NearShutOff", {4.0, true, 0.0, 1.0}},
      {"BelowFirstPoint", {4.0, true, 0.3, 1.0}},
      {"Humped", {1.0, true, 0.0, 1.0}},
  };
  for (const auto& [family, shape] : shapes) {
    for (int s = 3001; s <= 3012; ++s) {
      MineLayout m = check_mine(s);
      m.underground_fans = (s / 2) % 2;
      m.fan_shafts = 1 + s % (3 - m.underground_fans);
      cases.push_back(reshaped(family + std::to_string(s), m, shape));
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(GeneratedMines, IndependentCheck, ::testing::ValuesIn(check_cases()),
                         [](const auto& info) { return info.param.name; });

// The circuits with a dead end: the flow calculation refuses each before it
// iterates, naming the node, and leaves no result valid.
class DeadEndCheck : public ::testing::TestWithParam<int> {
 protected:
  testing::TestServices services;
  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
  testing::RecordingDisplay display;
};

TEST_P(DeadEndCheck, TheFlowCalculationRefusesTheNetworkNamingTheNode) {
  CircuitOptions dead_end;
  dead_end.dead_end = true;
  auto net = fan_circuits(GetParam(), dead_end);
  net->Result_Exist = -1;
  Calc_Flow(*net, display);
  ASSERT_EQ(boxes.texts().size(), 1u);
  EXPECT_NE(boxes.texts()[0].find("The number of connected airways at Node No. " + std::to_string(net->NNode) +
                                  " is only one."),
            std::string::npos)
      << boxes.texts()[0];
  EXPECT_EQ(net->Result_Exist, 0);
  EXPECT_EQ(net->Iter_No, 0);
}

INSTANTIATE_TEST_SUITE_P(GeneratedCircuits, DeadEndCheck, ::testing::Range(1, 13));

// Three circuits of one airway to a surface fan each, at a tolerance of 0.01
// m3/min, each with a balance in which its fan draws air: the solver fails
// on them (its continuation stalls on the way), and a failed run's box may
// name no fan backwards, though the continuation's last state, which is no
// balance, has one delivering a negative flow. Should the solver come to
// converge on them, the results must be the balance.
TEST_F(IndependentCheck, AFailureOnAMineWithAForwardBalanceNamesNoFan) {
  CircuitOptions options;
  options.surface_only = true;
  options.varied_points = true;
  options.tolerance = 0.01f;
  for (int seed : {1361, 1831}) {
    auto net = fan_circuits(seed, options);
    Physics physics(*net);
    ASSERT_TRUE(physics.solve());
    for (std::size_t f = 0; f < physics.fans().size(); ++f) ASSERT_GT(physics.fan_flow(f), 0.0) << "seed " << seed;
    Init_Fan_Point(*net, display, 1);
    std::int16_t status = 0;
    const std::size_t before = boxes.texts().size();
    Solve_Flow(*net, display, net->Flow_Tolerance, status);
    if (status == 1) {
      for (std::size_t f = 0; f < physics.fans().size(); ++f)
        EXPECT_NEAR(physics.delivered(*net, f), physics.fan_flow(f), 0.01 * physics.fan_flow(f)) << "seed " << seed;
      continue;
    }
    ASSERT_EQ(boxes.texts().size(), before + 1) << "seed " << seed << ": " << boxes.texts().back();
  }
}

TEST_F(IndependentCheck, TheFanInTheLoopDrivesAirRoundIt) {
  auto net = fan_in_a_loop();
  Init_Fan_Point(*net, display, 1);
  std::int16_t status = 0;
  Solve_Flow(*net, display, net->Flow_Tolerance, status);
  ASSERT_EQ(status, 1);
  EXPECT_GT(net->Iter_No, 101);
  const float through = testing::flow_between(*net, 1, 2);
  const float round = testing::flow_between(*net, 5, 2);
  EXPECT_GT(through, 10.0f);
  EXPECT_GT(round, 10.0f);
  EXPECT_NEAR(testing::flow_between(*net, 3, 5), round, 0.01f);
  EXPECT_NEAR(testing::flow_between(*net, 2, 3), through + round, 0.01f);
  EXPECT_NEAR(testing::flow_between(*net, 3, 4), through, 0.01f);
}

}  // namespace
}  // namespace zorvak
