// The flow solver's continuation: Newton's method on the same physics as the
// nodal-pressure iteration, for the runs that iteration ends without a
// solution (two or three fans on low-resistance shafts, a main fan
// underground or inside a loop, a fan that came to rest on one of the bounds
// the iteration damps its fans with).
//
// Method: the global gradient algorithm of Todini and Pilati ("A gradient
// algorithm for the analysis of pipe networks", 1988), in double precision,
// with the flows of the branches and the pressures of the nodes as unknowns.
// A branch is an airway, with on it an underground main fan's curve when it
// carries one, or a surface main fan leading from its node to the
// atmosphere. Each branch obeys
//   p_from - p_to + S = R Q|Q| - h(Q),
// S its natural ventilation and assist-fan head (the iteration's Junc_NV), R
// its working resistance (Junc_Resist), h the main fan's law at the flow it
// delivers (engine/fan_law.h: its fitted curve between its points, a falling
// straight line outside them), without the iteration's bounds. The flows
// leaving every node that is not an intake sum to 0; intakes and the
// atmosphere are at pressure 0.
// Eliminating the flow corrections leaves a symmetric system in the pressure
// corrections with the nodal matrix's pattern, so each step assembles and
// factors it in the iteration's own envelope store. A backtracking line
// search on the largest imbalance takes a step only where it lowers that
// imbalance.
//
// Who calls it: Solve_Flow, after its iteration ended without converging or
// with a fan held by a bound.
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

  // Starts from the pressures `press` (by node, 0..NNode): the airways' flows
  // follow from the pressures, and each main fan delivers what the other
  // branches at its suction node bring it. False when a value is not finite.
  bool start(const std::vector<double>& press);
  // Starts from pressure 0, a flow of 1 m3/s in every airway and every fan
  // in the middle of its flow range.
  void start_fresh();

  // One Newton step with its line search. False when no step along the
  // Newton direction lowers the largest imbalance, or the system cannot be
  // solved; the state is then the one before the step. A fan working where
  // its curve rises (left of a hump) makes its branch's law fall: the step
  // takes that slope as it is, so that Newton's method keeps to a solution
  // there, and where that finds no lower imbalance it is tried again with
  // the slope floored above 0, which always gives a solvable system.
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
    const MainFanLaw* law = nullptr;
    double q_min = 0.0, q_lim = 0.0;  // m3/s: a tenth of the limit flow and the limit flow
    double weight = 0.0;              // m3/s per mmAq of head mismatch
    double slope_floor = 0.0;         // least slope of the branch law taken in a step
    std::size_t branch = 0;
  };

  void hold_unreferenced_parts();
  double head(const Fan& fan, double Q) const;
  double law(const Branch& b, double Q) const;  // R Q|Q| - h(Q)
  // The slope of a branch's law taken for a step: kept away from 0 by a
  // floor, and floored above it (Slopes::Floored) or kept when it falls below
  // minus the floor (Slopes::AsTheyAre).
  enum class Slopes { AsTheyAre, Floored };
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
  bool any_falling_ = false;  // a law slope was taken below 0 in the last step
};

}  // namespace zorvak::flow
