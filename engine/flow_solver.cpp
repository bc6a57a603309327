// The flow iteration: flows, imbalances, progress, stop tests, assembly of
// the envelope system, pinned rows, solve and relaxation; and, where it ends
// without a solution, the hand-over to Newton's continuation and back.
#include "engine/flow_solver.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/fan_law.h"
#include "engine/flow_newton.h"
#include "engine/flow_progress.h"
#include "engine/flow_run.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"

namespace zorvak {

namespace {

using flow::FlowWork;
using flow::slot_index;

constexpr std::int16_t iteration_limit = 100;
constexpr float divergence_error = 1e7f;  // m3/min
constexpr int newton_step_limit = 50;
// Newton's own largest imbalance, which also covers the main fans' nodes and
// laws, must be within this share of the tolerance.
constexpr double newton_share = 0.1;

class FlowRun {
 public:
  FlowRun(Network& net, AnalysisDisplay& display, FlowWork& work, float tolerance, IterationLimitBox limit_box)
      : net_(net), display_(display), work_(work), tolerance_(tolerance), limit_box_(limit_box) {}

  FlowEnd run(std::int16_t& status) {
    // Checks and constants first: a run the data do not allow changes nothing.
    // The store's limit is the one the user is told of; up to it the run goes on.
    flow::check_and_prepare(net_, work_);
    if (work_.profile.total() > max_envelope_positions) {
      Msg_Memory_Over();
      raise(ErrorCode::OutOfMemory, "envelope of " + std::to_string(work_.profile.total()) + " positions");
    }
    work_.store.size_for(work_.profile);
    status = 0;
    acc_ = net_.Accel_Coeff;
    flow::commit_densities(net_, work_);
    start_press_.assign(net_.Node_Press.data(), net_.Node_Press.data() + net_.NNode + 1);
    t0_ = clock().seconds_since_midnight();

    const FlowEnd end = iterate();
    if (end == FlowEnd::Converged) {
      status = 1;
      return end;
    }
    // The iteration ended without a solution: Newton's method goes on from
    // the best state the run has seen. Only when that fails too does the run
    // end as the iteration ended, with the iteration's last state.
    const auto ended = std::make_unique<EndState>(net_);
    if (continue_by_newton()) {
      status = 1;
      return FlowEnd::Converged;
    }
    ended->restore(net_);
    if (report(end)) Msg_Fan_Backwards(fans_driven_backwards_at_end());
    return end;
  }

 private:
  // The pressures, fan heads and fan flows of a state of Newton's method.
  struct NewtonState {
    NewtonState() = default;
    NewtonState(const flow::GradientNewton& newton, Index nodes, std::int16_t fans)
        : press(static_cast<std::size_t>(nodes) + 1), head(static_cast<std::size_t>(fans) + 1), flow(head.size()) {
      for (Index n = 1; n <= nodes; ++n) press[static_cast<std::size_t>(n)] = newton.pressure(n);
      for (std::int16_t f = 1; f <= fans; ++f) {
        head[static_cast<std::size_t>(f)] = newton.fan_head(f);
        flow[static_cast<std::size_t>(f)] = newton.fan_flow(f);
      }
    }
    double pressure(Index n) const { return press[static_cast<std::size_t>(n)]; }
    double fan_head(std::int16_t f) const { return head[static_cast<std::size_t>(f)]; }
    double fan_flow(std::int16_t f) const { return flow[static_cast<std::size_t>(f)]; }
    std::vector<double> press, head, flow;
  };

  // What the iteration leaves in the network when it ends, kept while
  // Newton's method runs and put back when that fails too.
  struct EndState {
    explicit EndState(const Network& net)
        : press(net.Node_Press),
          press_old(net.Node_Press_Old),
          flow(net.Airway_Flow),
          fan_press(net.MFan_Press),
          iteration(net.Iter_No) {}
    void restore(Network& net) const {
      net.Node_Press = press;
      net.Node_Press_Old = press_old;
      net.Airway_Flow = flow;
      net.MFan_Press = fan_press;
      net.Iter_No = iteration;
    }
    NodeTable<double> press, press_old;
    JunctionTable<float> flow;
    MainFanTable<double> fan_press;
    std::int16_t iteration;
  };

  // The nodal-pressure iteration, to convergence or to one of its other
  // ends: the iteration limit, divergence, or a failure (a value that is not
  // finite, a zero pivot, a fan whose suction node receives no air, a state
  // within the tolerance in which a bound of the iteration holds a main fan
  // away from its law).
  FlowEnd iterate() {
    try {
      for (int pass = 0;; ++pass) {
        set_intake_press();
        flow::Update_Main_Fans(net_, work_, pass);
        const int c = pass + 1;
        const float elapsed = seconds_since_start();
        net_.Iter_No = static_cast<std::int16_t>(c);

        compute_flows();
        compute_imbalances();
        const float e_max = largest_error();
        show_progress(elapsed, e_max);
        keep_if_best(e_max);

        if (net_.Iter_No > iteration_limit) return FlowEnd::IterationLimit;
        if (e_max > divergence_error) return FlowEnd::Divergence;
        if (e_max < tolerance_) {
          check_solution();
          if (!iteration_fans_on_their_laws()) return FlowEnd::Failure;
          if (net_.Iter_No < 2) display_.set_enabled("mnuAnalysisComDiagram", false);
          return FlowEnd::Converged;
        }

        assemble();
        for (std::int16_t f = 1; f <= net_.NMain_Fan; ++f) fix_node_row(net_.MFan_Suction(f));
        for (std::int16_t j = 1; j <= net_.NIntake; ++j) fix_node_row(net_.Intake_Node(j));
        Solve_Envelope(work_.profile, work_.store);
        relax();
      }
    } catch (const RuntimeError&) {
      return FlowEnd::Failure;
    }
  }

  // Newton's method from the state of the run with its smallest imbalance by
  // Newton's own measure: the pressures the run started from (the last
  // results, when the user started from them) or the iteration's best; a
  // fresh one when neither serves. Each step is shown as one more iteration
  // and judged by the iteration's own stop test; the run ends on the first
  // whose own imbalance is also within newton_share of the tolerance (a
  // state that passes before any step is taken as it is). Where none comes
  // within that share, the last state that passed the stop test as a
  // solution, with every main fan on its law, is the run's end: the share
  // only picks the state to end on where there are several.
  bool continue_by_newton() {
    try {
      flow::GradientNewton newton(net_, work_);
      if (solve_by_newton(newton)) return true;
      if (solution_passed_) {
        show_newton_state(passed_);
        check_solution();
        return fans_on_their_laws();
      }
    } catch (const RuntimeError&) {
    }
    return false;
  }

  bool solve_by_newton(flow::GradientNewton& newton) {
    try {
      bool fresh = !start_at_best(newton);
      if (fresh) newton.start_fresh();
      if (within_newton_share(newton) && take_if_solution(newton)) return true;
      for (int step = 1; step <= newton_step_limit; ++step) {
        if (!newton.step()) {
          // Stalled on the way from the run's state: once more afresh.
          if (fresh) return false;
          fresh = true;
          newton.start_fresh();
          if (!newton.step()) return false;
        }
        if (take_if_solution(newton)) return true;
      }
    } catch (const RuntimeError&) {
    }
    return false;
  }

  // The main fans a failed run leaves delivering a negative flow, with that
  // flow, in the state the panel shows at its end: the last state of
  // Newton's continuation where it showed one, else the iteration's last.
  // Newton's last state speaks only where it is a balance by Newton's own
  // measure (its imbalance within its share of the tolerance): on the way to
  // one, its flows are no flows of the mine, and none is named.
  std::vector<FanBackwards> fans_driven_backwards_at_end() const {
    if (!newton_shown_) return fans_driven_backwards(net_, delivered_fan_flows(net_));
    if (!newton_balanced_) return {};
    std::vector<double> shown(static_cast<std::size_t>(net_.NMain_Fan) + 1, 0.0);
    for (std::int16_t f = 1; f <= net_.NMain_Fan; ++f) shown[static_cast<std::size_t>(f)] = work_.Fan_Flow_Now(f);
    return fans_driven_backwards(net_, shown);
  }

  bool within_newton_share(const flow::GradientNewton& newton) const {
    return newton.largest_imbalance() * 60.0 < newton_share * tolerance_;
  }

  // Starts Newton's method at the better of the run's starting pressures and
  // the iteration's best ones; false when neither is finite.
  bool start_at_best(flow::GradientNewton& newton) const {
    double from_start = -1.0;
    if (newton.start(start_press_)) from_start = newton.largest_imbalance();
    if (best_error_ >= 0.0f && newton.start(best_press_)) {
      if (!(from_start >= 0.0) || newton.largest_imbalance() <= from_start) return true;
    }
    return from_start >= 0.0 && newton.start(start_press_);
  }

  // Shows Newton's present state as one more iteration; true, the run's
  // end, when it passes the iteration's stop test and Newton's own and is a
  // solution with every main fan on its law. A state that passes the stop
  // test as a solution, Newton's own imbalance not yet within its share, is
  // kept for the end of the continuation.
  bool take_if_solution(const flow::GradientNewton& newton) {
    const float e_max = show_newton_state(newton);
    newton_balanced_ = within_newton_share(newton);
    if (!(e_max < tolerance_)) return false;
    if (!newton_balanced_) {
      if (is_solution()) {
        passed_ = NewtonState(newton, net_.NNode, net_.NMain_Fan);
        solution_passed_ = true;
      }
      return false;
    }
    check_solution();
    return fans_on_their_laws();
  }

  // check_solution() and every main fan on its law, without raising.
  bool is_solution() const {
    try {
      check_solution();
    } catch (const RuntimeError&) {
      return false;
    }
    return fans_on_their_laws();
  }

  // Newton's state in the network as one more iteration: flows, imbalances
  // and progress. Returns the largest error (m3/min). `State` is Newton's
  // method itself or a NewtonState kept of it.
  template <typename State>
  float show_newton_state(const State& newton) {
    newton_shown_ = true;
    take_newton_state(newton);
    const float elapsed = seconds_since_start();
    net_.Iter_No = static_cast<std::int16_t>(net_.Iter_No + 1);
    compute_flows();
    compute_imbalances();
    const float e_max = largest_error();
    show_progress(elapsed, e_max);
    return e_max;
  }

  // Newton's pressures and fan operating points as the iteration keeps them:
  // a surface fan's pressure is minus its node's (its head at its flow to
  // within Newton's imbalance); an underground fan's is its head at its flow,
  // which its airway carries as a source both ways.
  template <typename State>
  void take_newton_state(const State& newton) {
    for (Index n = 1; n <= net_.NNode; ++n) {
      net_.Node_Press(n) = newton.pressure(n);
      net_.Node_Press_Old(n) = net_.Node_Press(n);
    }
    for (std::int16_t f = 1; f <= net_.NMain_Fan; ++f) {
      net_.MFan_Press(f) = newton.fan_head(f);
      work_.Fan_Flow_Now(f) = static_cast<float>(newton.fan_flow(f));
      const std::int16_t s = net_.MFan_Suction(f);
      const std::int16_t d = net_.MFan_Discharge(f);
      if (s == d) {
        net_.MFan_Press(f) = -net_.Node_Press(s);
        continue;
      }
      const std::int16_t ks = work_.fan_suction_slot(f);
      const std::int16_t kd = work_.fan_discharge_slot(f);
      work_.Junc_Source(s, ks) = static_cast<float>(work_.Junc_NV(s, ks) + net_.MFan_Press(f));
      work_.Junc_Source(d, kd) = static_cast<float>(work_.Junc_NV(d, kd) - net_.MFan_Press(f));
    }
  }

  float seconds_since_start() const { return static_cast<float>(clock().seconds_since_midnight() - t0_); }

  void show_progress(float elapsed, float e_max) {
    Show_Flow_Progress(net_, display_, net_.Iter_No, elapsed, e_max, n_max_, work_.Fan_Flow_Now, tolerance_);
  }

  // The pressures of the iteration with the smallest error.
  void keep_if_best(float e_max) {
    if (best_error_ >= 0.0f && !(e_max < best_error_)) return;
    best_error_ = e_max;
    best_press_.assign(net_.Node_Press.data(), net_.Node_Press.data() + net_.NNode + 1);
  }

  // The message of the way the iteration ended; false when none is shown.
  bool report(FlowEnd end) {
    switch (end) {
      case FlowEnd::IterationLimit:
        if (limit_box_ == IterationLimitBox::Silent) return false;
        Msg_Iteration_Limit(iteration_limit);
        return true;
      case FlowEnd::Divergence:
        Msg_Divergence();
        return true;
      case FlowEnd::Failure:
        Msg_Calc_Error("Nodal Pressure");
        return true;
      case FlowEnd::Converged:
        break;
    }
    return false;
  }

  void set_intake_press() {
    for (std::int16_t j = 1; j <= net_.NIntake; ++j) {
      net_.Node_Press(net_.Intake_Node(j)) = 0.0;
      net_.Node_Press_Old(net_.Intake_Node(j)) = 0.0;
    }
  }

  // The square law on every slot from the present pressures: the flow, and
  // the coefficient q / |dP| of the node balances' matrix. A pressure
  // difference below 1e-10 mmAq counts as 1e-10 for the coefficient; one that
  // is not a number gives a flow that is not one, for the error scan to find.
  void compute_flows() {
    const double* press = net_.Node_Press.data();
    const std::int16_t* njunc = net_.Node_NJunc.data();
    const std::int16_t* junc = net_.Junc_Node.data();
    const float* source = work_.Junc_Source.data();
    const float* resist = work_.Junc_Resist.data();
    float* conduct = work_.Junc_Conduct.data();
    float* flow = net_.Airway_Flow.data();
    for (Index n = 1; n <= net_.NNode; ++n) {
      for (Index k = 1; k <= njunc[n]; ++k) {
        const Index nk = slot_index(n, k);
        const double dP = press[n] - press[junc[nk]] + source[nk];
        float a = static_cast<float>(std::fabs(dP));
        if (a < 1e-10f) a = 1e-10f;
        const float q = static_cast<float>(std::sqrt(static_cast<double>(a) / resist[nk]));
        conduct[nk] = static_cast<float>(static_cast<double>(q) / a);
        flow[nk] = flow::signed_flow(dP, q);
      }
    }
  }

  // Flows leaving each node with two airways or more; intakes and main-fan
  // suction nodes are outside the balance.
  void compute_imbalances() {
    const std::int16_t* njunc = net_.Node_NJunc.data();
    const float* flow = net_.Airway_Flow.data();
    float* imbalance = work_.Node_Imbalance.data();
    for (Index n = 1; n <= net_.NNode; ++n) {
      if (njunc[n] > 1) {
        double sum = 0.0;
        for (Index k = 1; k <= njunc[n]; ++k) sum += flow[slot_index(n, k)];
        imbalance[n] = static_cast<float>(sum);
      } else {
        imbalance[n] = 0.0f;
      }
    }
    for (std::int16_t f = 1; f <= net_.NMain_Fan; ++f) imbalance[net_.MFan_Suction(f)] = 0.0f;
    for (std::int16_t j = 1; j <= net_.NIntake; ++j) imbalance[net_.Intake_Node(j)] = 0.0f;
  }

  // The largest imbalance in m3/min and its node (the lowest on a tie; the
  // node of an earlier iteration when every error is 0). An error that is not
  // finite ends the run: no comparison would ever pick it.
  float largest_error() {
    const float* imbalance = work_.Node_Imbalance.data();
    float e_max = 0.0f;
    for (Index n = 1; n <= net_.NNode; ++n) {
      const auto e = static_cast<float>(std::fabs(static_cast<double>(imbalance[n])) * 60.0);
      if (!std::isfinite(e)) raise(ErrorCode::CalculationError, "flow error at node " + std::to_string(n));
      if (e > e_max) {
        e_max = e;
        n_max_ = static_cast<std::int16_t>(n);
      }
    }
    return e_max;
  }

  // The node balances' matrix, node n in row row_of[n]: a node with fewer
  // than two airways gets the row of the identity; the entry of the pair
  // (n, m) with m < n is written by node n's slot.
  void assemble() {
    const std::int16_t* njunc = net_.Node_NJunc.data();
    const float* conduct = work_.Junc_Conduct.data();
    const Index* position = work_.matrix_position.data();
    const float* imbalance = work_.Node_Imbalance.data();
    const std::int32_t* row_of = work_.row_of.data();
    float* matrix = work_.store.Env_Matrix.data();
    float* diag = work_.store.Diag_Copy.data();
    float* rhs = work_.store.Node_Rhs.data();
    for (Index n = 1; n <= net_.NNode; ++n) {
      const std::int32_t row = row_of[n];
      if (njunc[n] < 2) {
        diag[row] = 1.0f;
        rhs[row] = 0.0f;
        continue;
      }
      double sum = 0.0;
      for (Index k = 1; k <= njunc[n]; ++k) {
        const Index nk = slot_index(n, k);
        sum += conduct[nk];
        if (position[nk] >= 0) matrix[position[nk]] = -conduct[nk];
      }
      diag[row] = static_cast<float>(sum);
      rhs[row] = -imbalance[n];
    }
  }

  // Pins node v's correction to 0: the identity row, and every entry of its
  // airways cleared (the only entries of its row and column the assembly
  // writes).
  void fix_node_row(std::int16_t v) {
    EnvelopeStore& store = work_.store;
    const auto row = static_cast<std::size_t>(work_.row_of[static_cast<std::size_t>(v)]);
    if (net_.Node_NJunc(v) > 1) {
      store.Diag_Copy[row] = 1.0f;
      store.Node_Rhs[row] = 0.0f;
    }
    for (Index k = 1; k <= net_.Node_NJunc(v); ++k)
      store.Env_Matrix[static_cast<std::size_t>(work_.pair_position(v, k))] = 0.0f;
  }

  // True when every main fan applies its law's head at the flow it delivers.
  bool fans_on_their_laws() const {
    for (std::int16_t f = 1; f <= net_.NMain_Fan; ++f)
      if (flow::off_its_law(net_, work_, f, tolerance_)) return false;
    return true;
  }

  // True when, besides, no bound of the iteration holds a main fan away from
  // its law: the iteration's bounds damp its steps and are not the fans.
  bool iteration_fans_on_their_laws() const {
    for (std::int16_t f = 1; f <= net_.NMain_Fan; ++f)
      if (flow::held_by_bound(net_, work_, f, tolerance_)) return false;
    return fans_on_their_laws();
  }

  // What a state within the tolerance must also be to be a solution: every
  // value a number, every main fan drawing air from the network, and the
  // suction node of every underground fan in balance (the stop test leaves it
  // out, so an operating flow held at a limit of the fan's range, away from
  // the flow the network brings, would otherwise pass).
  void check_solution() const {
    check_results_finite();
    flow::check_fans_receive_air(net_);
    flow::check_suction_balance(net_, tolerance_);
  }

  // Results are reported only when every pressure is a number: a value that
  // is not finite can sit where no balance looks (an intake's neighbour with
  // one airway, a node without airways).
  void check_results_finite() const {
    for (Index n = 1; n <= net_.NNode; ++n)
      if (!std::isfinite(net_.Node_Press(n)))
        raise(ErrorCode::CalculationError, "pressure at node " + std::to_string(n));
    for (std::int16_t f = 1; f <= net_.NMain_Fan; ++f)
      if (!std::isfinite(net_.MFan_Press(f)))
        raise(ErrorCode::CalculationError, "pressure of main fan " + std::to_string(f));
  }

  void relax() {
    const float* x = work_.store.Press_Correction.data();
    const std::int32_t* row_of = work_.row_of.data();
    double* press = net_.Node_Press.data();
    double* old = net_.Node_Press_Old.data();
    for (Index n = 1; n <= net_.NNode; ++n) {
      press[n] = static_cast<double>(acc_) * x[row_of[n]] + old[n];
      old[n] = press[n];
    }
  }

  Network& net_;
  AnalysisDisplay& display_;
  FlowWork& work_;
  float tolerance_;
  IterationLimitBox limit_box_;
  float acc_ = 0.0f;
  double t0_ = 0.0;
  std::int16_t n_max_ = 0;
  float best_error_ = -1.0f;  // none yet
  std::vector<double> best_press_;
  std::vector<double> start_press_;  // the pressures the run started from
  bool newton_shown_ = false;        // Newton's continuation has shown a state
  bool newton_balanced_ = false;     // its last shown state was within newton_share of the tolerance
  bool solution_passed_ = false;     // passed_ holds a state that passed the stop test as a solution
  NewtonState passed_;
};

}  // namespace

FlowEnd Solve_Flow(Network& net, AnalysisDisplay& display, float tolerance, std::int16_t& status,
                   IterationLimitBox limit_box, EnvelopeOrder order) {
  status = 0;
  try {
    auto work = std::make_unique<FlowWork>();
    work->order = order;
    return FlowRun(net, display, *work, tolerance, limit_box).run(status);
  } catch (const RuntimeError&) {
    status = 0;
    Msg_Calc_Error("Nodal Pressure");
  } catch (const std::bad_alloc&) {
    status = 0;
    Msg_Calc_Error("Nodal Pressure");
  }
  return FlowEnd::Failure;
}

}  // namespace zorvak
