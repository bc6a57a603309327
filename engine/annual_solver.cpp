#include "engine/annual_solver.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "engine/formulas/calc_value.h"
#include "engine/formulas/moist_air.h"
#include "engine/node_passes.h"
#include "messages/calc_file_messages.h"
#include "model/conversions/number_format.h"
#include "platform/core/error.h"

namespace zorvak {

namespace {

using node_state::computed;
using node_state::waiting;

constexpr float counted_inflow = 0.1f;  // m3/s: a node receiving less, or an airway carrying less, does not count

// The enthalpy of air at t with humidity ratio x (kcal per kg dry air).
float enthalpy(float t, float x) { return calc_single((597.5 + 0.441 * t) * x + 0.24 * t); }

// The working data of one call, indexed by node 0..capacity.
struct AnnualWork {
  NodeTable<float> x;             // humidity ratio the solver holds for the node
  NodeTable<float> P;             // pressure, exp(-Node_Elev / 8620) atm
  NodeTable<float> inflow;        // 0.00001 + the absolute flows entering the node (m3/s)
  NodeTable<float> surface;       // flow-weighted rock surface temperature of the inflows
  NodeTable<std::int16_t> state;  // waiting, computed or provisional
};

class AnnualRun final : public NodePassSteps {
 public:
  AnnualRun(Network& net, AnalysisDisplay& display, const KindFactorTable& Kind_Factor, AnnualWork& work,
            AnnualCall& call)
      : net_(net), display_(display), kind_factor_(Kind_Factor), w_(work), call_(call) {}

  // Runs the call; false when the passes exceeded the limit.
  bool run(float& dTmax) {
    initialise();
    if (!passes()) return false;
    Run_Intake_Outflows(net_, *this);
    still_airways();
    check_results_finite();
    dTmax = relax();
    net_.Annual_Mode = 1;
    net_.Season_Mode = 0;
    return true;
  }

  std::int16_t pass_count() const { return pass_; }

 private:
  void show(int index, const std::string& text) { display_.show_caption(LabelArray::lblDisp, index, text); }

  void initialise() {
    show(7, "No Recirculate");
    Init_Rock_Props(net_);
    const float phi_in = calc_single(net_.Intake_Hum * 0.01);
    seconds_.start();
    rho_in_ = Air_Density(net_.Intake_Temp, 0);
    net_.Annual_Mode = 0;
    log_.clear();
    log_.reserve(2048);

    const Index nodes = net_.NNode;
    for (Index i = 1; i <= nodes; ++i) {
      w_.inflow(i) = 0.0f;
      w_.surface(i) = 0.0f;
      if (net_.Node_NJunc(i) > 0) {
        const float T = net_.Node_Temp_Annual(i);
        net_.Node_Temp(i) = T;
        const float P = Elevation_Pressure(net_.Node_Elev(i));
        w_.P(i) = P;
        w_.x(i) = Humid_Ratio_Of_Relative(net_.Node_Hum(i), Humid_Ratio(P, Sat_Vapor_Press(T)));
        net_.Node_WBT(i) = Wet_Bulb_Of_Relative(P, T, net_.Node_Hum(i));
        w_.state(i) = waiting;
        for (Index k = 1; k <= net_.Node_NJunc(i); ++k) net_.Airway_Temp(i, k) = net_.Airway_Temp_Annual(i, k);
      } else {
        net_.Node_Temp(i) = 0.0f;
        w_.P(i) = 0.0f;
        w_.x(i) = 0.0f;
        net_.Node_WBT(i) = 0.0f;
        w_.state(i) = computed;
      }
    }

    const float e_in = Sat_Vapor_Press(net_.Intake_Temp);
    for (Index j = 1; j <= net_.NIntake; ++j) {
      const Index n = net_.Intake_Node(j);
      w_.x(n) = Humid_Ratio_Of_Relative(phi_in, Humid_Ratio(w_.P(n), e_in));
      net_.Node_Temp(n) = net_.Intake_Temp;
      w_.surface(n) = net_.Intake_Temp;
      net_.Node_Hum(n) = phi_in;
      net_.Node_WBT(n) = Wet_Bulb_Of_Relative(w_.P(n), net_.Intake_Temp, phi_in);
      w_.state(n) = computed;
    }

    for (Index i = 1; i <= nodes; ++i) {
      float inflow = 0.00001f;
      bool any_inflow = false;
      for (Index k = 1; k <= net_.Node_NJunc(i); ++k) {
        const Index m = net_.Junc_Node(i, k);
        const int mean = static_cast<int>(std::floor((net_.Node_Elev(i) + net_.Node_Elev(m)) * 0.5));
        if (mean < -32768 || mean > 32767) raise(ErrorCode::CalculationError);
        net_.Airway_Density(i, k) = Air_Density(net_.Airway_Temp(i, k), static_cast<std::int16_t>(mean));
        const float q = net_.Airway_Flow(i, k);
        if (q < 0.0f) {
          inflow = calc_single(static_cast<double>(inflow) + std::fabs(q));
          any_inflow = true;
        }
      }
      w_.inflow(i) = inflow;
      // A node that receives no air keeps the state it starts the call with.
      if (!any_inflow && w_.state(i) == waiting) w_.state(i) = computed;
    }
  }

  // The passes in node order until every node is computed; false when they
  // exceed the limit.
  bool passes() {
    return Run_Node_Passes(net_, w_.inflow, w_.state, call_.pass_limit, provisional_settle_change, pass_, *this);
  }

  void pass_ended(int waiting_count) override {
    show(9, format_number(static_cast<std::int16_t>(waiting_count), "##0"));
    seconds_.pass_ended();
  }

  // Runs the airway step for every inflow of node i and mixes the outlets.
  ComputedNode compute_node(Index i, float thr, std::int16_t episodes) override {
    show(9, format_number(static_cast<std::int16_t>(i), "##0"));
    const float before = net_.Node_Temp(i);
    const Inflows in = step_inflows(i, thr, episodes);
    // A node none of whose inflows could be computed keeps the state it
    // started the call with.
    if (in.mixed) take_mixture(i, in);
    show_node(i);
    return {in.cut, std::fabs(net_.Node_Temp(i) - before)};
  }

  // The outlets of a node's inflows, summed for the mixing.
  struct Inflows {
    bool mixed = false;  // at least one airway was computed into the node
    bool cut = false;    // an inflow from a waiting node was left out
    double flow = 0.00001;
    double heat = 0.0, vapour = 0.0, mass = 0.0, surface = 0.0;
  };

  // Runs the airway step for every inflow of node i, leaving out (and
  // logging) the minor inflows from waiting nodes that the threshold allows.
  Inflows step_inflows(Index i, float thr, std::int16_t episodes) {
    Inflows in;
    const double flow_limit = static_cast<double>(thr) * w_.inflow(i);
    const auto node = static_cast<std::int16_t>(i);
    for (Index k = 1; k <= net_.Node_NJunc(i); ++k) {
      const float q = net_.Airway_Flow(i, k);
      if (!(q < 0.0f)) continue;
      const Index m = net_.Junc_Node(i, k);
      if (w_.state(m) == waiting && q > flow_limit) {
        // The accepted minor inflow: left out until its node is computed.
        in.cut = true;
        log_ += right_justified3(episodes);
        log_ += "   ";
        log_ += right_justified3(static_cast<int>(i));
        log_ += "   ";
        log_ += format_number(std::fabs(thr), "0.00");
        log_ += '\r';
        show(7, log_);
        continue;
      }
      const AirwayOutlet out =
          Airway_Air_Step(net_, node, static_cast<std::int16_t>(k), w_.x(m), w_.x(i), rho_in_, kind_factor_);
      in.mixed = true;
      last_rock_ = out.T_rock;
      const double G = out.G;
      in.flow += G;
      in.heat += (0.24 + 0.441 * out.x) * out.rho_s * G * out.T;
      in.vapour += G * out.x * out.rho_s;
      in.surface += G * out.T_s;
      in.mass += static_cast<double>(out.rho_s) * G;
    }
    return in;
  }

  // Node i takes the mixture of its inflows, condensed at constant enthalpy
  // when it is supersaturated.
  void take_mixture(Index i, const Inflows& in) {
    w_.surface(i) = calc_single(in.surface / in.flow);
    const double rho = in.mass / in.flow;
    float x_m = calc_single(in.vapour / (rho * in.flow));
    float T_m = calc_single(in.heat / (rho * in.flow) / (0.24 + 0.441 * x_m));
    const float P = w_.P(i);
    float x_sat = Humid_Ratio(P, Sat_Vapor_Press(T_m));
    if (x_m > x_sat) {
      // Supersaturated: condensed at constant enthalpy.
      T_m = Sat_Temp_From_Enthalpy(P, enthalpy(T_m, x_m));
      x_sat = Humid_Ratio(P, Sat_Vapor_Press(T_m));
      x_m = x_sat;
    }
    net_.Node_Temp(i) = T_m;
    w_.x(i) = x_m;
    net_.Node_Hum(i) = calc_single(static_cast<double>(x_m) / x_sat * (static_cast<double>(x_sat) + 0.622) /
                                   (static_cast<double>(x_m) + 0.622));
    net_.Node_WBT(i) = Wet_Bulb_Of_Relative(P, T_m, net_.Node_Hum(i));
  }

  void show_node(Index i) {
    const float T = net_.Node_Temp(i);
    show(8, format_number(seconds_.elapsed(), "##0.0"));
    show(10, format_number(last_rock_, "##0.0"));
    show(11, format_number(w_.surface(i), "##0.00"));
    show(12, format_number(T, "##0.00"));
    show(13, format_number(net_.Node_WBT(i), "##0.00"));
    show(14, format_number(calc_single(100.0 * net_.Node_Hum(i)), "##0.00"));
    show(15, format_number(enthalpy(T, w_.x(i)), "##0.00"));
    show(16, format_number(w_.x(i), "0.0000"));
  }

  void compute_inflows(Index i) override { step_inflows(i, 0.0f, 0); }

  // Every airway whose air barely moves takes the still air of its two ends
  // as the passes left them; one without flow is no node's inflow and is
  // reached only here.
  void still_airways() {
    for (Index i = 1; i <= net_.NNode; ++i)
      for (Index k = 1; k <= net_.Node_NJunc(i); ++k) {
        const float q = net_.Airway_Flow(i, k);
        const Index m = net_.Junc_Node(i, k);
        if (!(std::fabs(q) < moving_air_flow) || q > 0.0f || (q == 0.0f && m < i)) continue;
        Airway_Air_Step(net_, static_cast<std::int16_t>(i), static_cast<std::int16_t>(k), w_.x(m), w_.x(i), rho_in_,
                        kind_factor_);
      }
  }

  // No value that is not finite may reach the relaxation and pass as a
  // converged result.
  void check_results_finite() const {
    for (Index i = 1; i <= net_.NNode; ++i) {
      if (net_.Node_NJunc(i) == 0) continue;
      if (!std::isfinite(net_.Node_Temp(i)) || !std::isfinite(net_.Node_Temp_Annual(i)) ||
          !std::isfinite(net_.Node_Hum(i)) || !std::isfinite(net_.Node_WBT(i)))
        raise(ErrorCode::CalculationError, "annual temperature of node " + std::to_string(i));
      for (Index k = 1; k <= net_.Node_NJunc(i); ++k)
        if (!std::isfinite(net_.Airway_Temp(i, k)) || !std::isfinite(net_.Airway_Temp_Annual(i, k)) ||
            !std::isfinite(net_.Airway_Hum(i, k)))
          raise(ErrorCode::CalculationError, "annual temperature of an airway of node " + std::to_string(i));
    }
  }

  // Relaxes every temperature against the previous iteration and returns the
  // largest change of a node temperature before relaxation.
  float relax() {
    const float relax_new = call_.relaxation.new_weight;
    const float relax_old = call_.relaxation.old_weight;
    float dTmax = 0.0f;
    call_.moved_most = 0;
    call_.airway_change = 0.0f;
    call_.airway_moved_most = {0, 0};
    for (Index i = 1; i <= net_.NNode; ++i) {
      if (net_.Node_NJunc(i) == 0) continue;
      for (Index k = 1; k <= net_.Node_NJunc(i); ++k) {
        if (!(std::fabs(net_.Airway_Flow(i, k)) < counted_inflow)) {
          const float change = std::fabs(net_.Airway_Temp(i, k) - net_.Airway_Temp_Annual(i, k));
          if (change > call_.airway_change) {
            call_.airway_change = change;
            call_.airway_moved_most = {static_cast<std::int16_t>(i), net_.Junc_Node(i, k)};
          }
        }
        const float t = relax_new * net_.Airway_Temp(i, k) + relax_old * net_.Airway_Temp_Annual(i, k);
        net_.Airway_Temp(i, k) = t;
        net_.Airway_Temp_Annual(i, k) = t;
      }
      if (w_.inflow(i) >= counted_inflow) {
        const float change = std::fabs(net_.Node_Temp(i) - net_.Node_Temp_Annual(i));
        if (change > dTmax) {
          dTmax = change;
          call_.moved_most = static_cast<std::int16_t>(i);
        }
      }
      const float t = relax_old * net_.Node_Temp_Annual(i) + relax_new * net_.Node_Temp(i);
      net_.Node_Temp(i) = t;
      net_.Node_Temp_Annual(i) = t;
    }
    return dTmax;
  }

  Network& net_;
  AnalysisDisplay& display_;
  const KindFactorTable& kind_factor_;
  AnnualWork& w_;
  AnnualCall& call_;
  float rho_in_ = 0.0f;
  float last_rock_ = 0.0f;
  PassSeconds seconds_;
  std::int16_t pass_ = 0;
  std::string log_;
};

}  // namespace

Relaxation Relaxation::halved() const {
  const float half = 0.5f * new_weight;
  return {half, 1.0f - half};
}

std::int16_t Solve_Annual_Temp(Network& net, AnalysisDisplay& display, float& dTmax, const KindFactorTable& Kind_Factor,
                               std::int16_t& abort) {
  AnnualCall call;
  return Solve_Annual_Temp(net, display, dTmax, Kind_Factor, abort, call);
}

std::int16_t Solve_Annual_Temp(Network& net, AnalysisDisplay& display, float& dTmax, const KindFactorTable& Kind_Factor,
                               std::int16_t& abort, AnnualCall& call) {
  std::int16_t passes = 0;
  try {
    auto work = std::make_unique<AnnualWork>();
    AnnualRun run(net, display, Kind_Factor, *work, call);
    const bool done = run.run(dTmax);
    passes = run.pass_count();
    if (!done) {
      abort = 1;
      Msg_Calc_Error("Aunual Temp. Calc.Iteration#(> " + std::to_string(call.pass_limit) + ")");
    }
  } catch (const RuntimeError&) {
    abort = 1;
    Msg_Calc_Error("Annual Temp.");
  } catch (const std::bad_alloc&) {
    abort = 1;
    Msg_Calc_Error("Annual Temp.");
  }
  return passes;
}

}  // namespace zorvak
