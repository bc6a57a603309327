// The flow solver's continuation: Newton's method on the same physics as the
// nodal-pressure iteration, for the runs that iteration ends without a
// solution (two or three fans on low-resistance shafts, a main fan
// underground or inside a loop).
//
// Method: the global gradient algorithm of Todini and Pilati ("A gradient
// algorithm for the analysis of pipe networks", 1988), in double precision,
// with the flows of the branches and the pressures of the nodes as unknowns.
// A branch is an airway, with on it an underground main fan's curve when it
// carries one, or a surface main fan leading from its node to the
// atmosphere. Each branch obeys
//   p_from - p_to + S = R Q|Q| - h(Q),
// S its natural ventilation and assist-fan head (the iteration's Junc_NV), R
// its working resistance (Junc_Resist), h the main fan's head by its fitted
// curve at its revolution ratio, read as the iteration reads it: at the flow
// held between a tenth of the fan's limit flow and the limit flow, and never
// below 15 % of its shut-off head. The flows leaving every node that is not
// an intake sum to 0; intakes and the atmosphere are at pressure 0.
// Eliminating the flow corrections leaves a symmetric system in the pressure
// corrections with the nodal matrix's pattern, so each step assembles and
// factors it in the iteration's own envelope store. A backtracking line
// search on the largest imbalance takes a step only where it lowers that
// imbalance.
//
// Who calls it: Solve_Flow, after its iteration ended without converging.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/flow_run.h"

namespace zorvak::flow {

class GradientNewton {
 public:
  // Branches and fan curves from the network and the run's constants; the
  // envelope store of `work` serves each step's system.
  GradientNewton(const Network& net, FlowWork& work);

  // Starts from the pressures `press` (by node, 0..NNode) and the main fans'
  // flows `fan_flow` (m3/s, by fan), the airways' flows following from the
  // pressures. False, and nothing started, when a value is not finite.
  bool start(const std::vector<double>& press, const std::vector<double>& fan_flow);
  // Starts from pressure 0, a flow of 1 m3/s in every airway and every fan
  // in the middle of its flow range.
  void start_fresh();

  // One Newton step with its line search. False when no step along the
  // Newton direction lowers the largest imbalance, or the system cannot be
  // solved; the state is then the one before the step. Where a main fan's
  // head is held (beyond its flow range, or at its floor) its law is flat,
  // and a step that finds no lower imbalance is tried again with the slope of
  // the fan's curve at the held flow, which lets the fan's flow move back
  // into its range instead of pinning the fan's pressure.
  bool step();

  // The largest imbalance of the present state in m3/s: of the flows at a
  // node, or of a branch's flow against the flow its law gives at the
  // pressures (with an underground fan's head at its flow as a source); for
  // a surface fan, its head mismatch weighted by its limit flow over its
  // shut-off head.
  double largest_imbalance() const { return merit_; }

  double pressure(Index n) const { return p_[static_cast<std::size_t>(n)]; }
  // Flow (m3/s) and head (mmAq) of main fan f at the present state.
  double fan_flow(std::int16_t f) const;
  double fan_head(std::int16_t f) const;

 private:
  struct Branch {
    Index from = 0, to = 0;  // nodes; to = 0: the atmosphere
    Index position = -1;     // envelope position of the pair's entry, -1 for the atmosphere
    double R = 0.0;          // working resistance
    double S = 0.0;          // source from `from` toward `to`
    std::int16_t fan = 0;    // main fan on it, 0 for none
  };
  struct Fan {
    double N = 1.0;
    double a[4] = {0, 0, 0, 0};
    double q_min = 0.0, q_lim = 0.0;  // m3/s
    double h_min = 0.0;               // mmAq
    double weight = 0.0;              // m3/s per mmAq of head mismatch
    double slope_floor = 0.0;         // least slope of the branch law taken in a step
    std::size_t branch = 0;
  };

  void hold_unreferenced_parts();
  double head(const Fan& fan, double Q) const;
  double law(const Branch& b, double Q) const;  // R Q|Q| - h(Q)
  // The slope of a branch's law taken for a step, floored: the law's own, or
  // with the fan curve's slope where the head is held.
  enum class Slopes { Law, Curve };
  double law_slope(const Branch& b, double Q, Slopes slopes) const;
  bool step_along(Slopes slopes);
  double drop(const Branch& b, const std::vector<double>& p) const;
  double merit(const std::vector<double>& p, const std::vector<double>& Q) const;

  const Network& net_;
  FlowWork& work_;
  std::vector<Branch> branches_;
  std::vector<Fan> fans_;   // by main fan 1..NMain_Fan, element 0 unused
  std::vector<char> free_;  // node whose balance is solved
  std::vector<std::vector<std::size_t>> node_branches_;
  std::vector<double> p_, Q_, p_trial_, Q_trial_, y_, e_;
  std::vector<double> row_sum_, row_rhs_;  // a step's node rows before they are stored
  double merit_ = 0.0;
};

}  // namespace zorvak::flow
