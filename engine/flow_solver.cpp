// The flow iteration: flows, imbalances, progress, stop tests, assembly of
// the envelope system, pinned rows, solve and relaxation.
#include "engine/flow_solver.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>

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

    const double t0 = clock().seconds_since_midnight();
    for (int pass = 0;; ++pass) {
      set_intake_press();
      flow::Update_Main_Fans(net_, work_, pass);
      const int c = pass + 1;
      const auto elapsed = static_cast<float>(clock().seconds_since_midnight() - t0);
      net_.Iter_No = static_cast<std::int16_t>(c);

      compute_flows();
      compute_imbalances();
      const float e_max = largest_error();
      Show_Flow_Progress(net_, display_, net_.Iter_No, elapsed, e_max, n_max_, work_.Fan_Flow_Now, tolerance_);

      if (net_.Iter_No > iteration_limit) {
        if (limit_box_ == IterationLimitBox::Show) Msg_Iteration_Limit(iteration_limit);
        return FlowEnd::IterationLimit;
      }
      if (e_max > divergence_error) {
        Msg_Divergence();
        return FlowEnd::Divergence;
      }
      if (e_max < tolerance_) {
        check_results_finite();
        flow::check_fans_receive_air(net_);
        if (net_.Iter_No < 2) display_.set_enabled("mnuAnalysisComDiagram", false);
        status = 1;
        return FlowEnd::Converged;
      }

      assemble();
      for (std::int16_t f = 1; f <= net_.NMain_Fan; ++f) fix_node_row(net_.MFan_Suction(f));
      for (std::int16_t j = 1; j <= net_.NIntake; ++j) fix_node_row(net_.Intake_Node(j));
      Solve_Envelope(work_.profile, work_.store);
      relax();
    }
  }

 private:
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

  // The node balances' matrix: a node with fewer than two airways gets the
  // row of the identity; the entries (n, m) with m > n are written by row m.
  void assemble() {
    const std::int16_t* njunc = net_.Node_NJunc.data();
    const float* conduct = work_.Junc_Conduct.data();
    const Index* position = work_.matrix_position.data();
    const float* imbalance = work_.Node_Imbalance.data();
    float* matrix = work_.store.Env_Matrix.data();
    float* diag = work_.store.Diag_Copy.data();
    float* rhs = work_.store.Node_Rhs.data();
    for (Index n = 1; n <= net_.NNode; ++n) {
      if (njunc[n] < 2) {
        diag[n] = 1.0f;
        rhs[n] = 0.0f;
        continue;
      }
      double sum = 0.0;
      for (Index k = 1; k <= njunc[n]; ++k) {
        const Index nk = slot_index(n, k);
        sum += conduct[nk];
        if (position[nk] >= 0) matrix[position[nk]] = -conduct[nk];
      }
      diag[n] = static_cast<float>(sum);
      rhs[n] = -imbalance[n];
    }
  }

  // Pins node v's correction to 0: the identity row, and column v cleared in
  // the rows below it (only the rows up to Env_Last(v) can reach it).
  void fix_node_row(std::int16_t v) {
    EnvelopeStore& store = work_.store;
    const EnvelopeProfile& profile = work_.profile;
    if (net_.Node_NJunc(v) > 1) {
      store.Diag_Copy[static_cast<std::size_t>(v)] = 1.0f;
      store.Node_Rhs[static_cast<std::size_t>(v)] = 0.0f;
      for (Index k = 1; k <= net_.Node_NJunc(v); ++k) {
        const Index position = work_.matrix_position(v, k);
        if (position >= 0) store.Env_Matrix[static_cast<std::size_t>(position)] = 0.0f;
      }
    }
    const Index last = profile.Env_Last[static_cast<std::size_t>(v)];
    for (Index i = v + 1; i <= last; ++i)
      if (profile.reaches(i, v)) store.matrix(profile, i, v) = 0.0f;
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
    double* press = net_.Node_Press.data();
    double* old = net_.Node_Press_Old.data();
    for (Index n = 1; n <= net_.NNode; ++n) {
      press[n] = static_cast<double>(acc_) * x[n] + old[n];
      old[n] = press[n];
    }
  }

  Network& net_;
  AnalysisDisplay& display_;
  FlowWork& work_;
  float tolerance_;
  IterationLimitBox limit_box_;
  float acc_ = 0.0f;
  std::int16_t n_max_ = 0;
};

}  // namespace

FlowEnd Solve_Flow(Network& net, AnalysisDisplay& display, float tolerance, std::int16_t& status,
                   IterationLimitBox limit_box) {
  status = 0;
  try {
    auto work = std::make_unique<FlowWork>();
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
