// The nodal-pressure flow solver: the air flow in every airway and the
// pressure at every node for the air temperatures now in the network.
//
// Method: every airway obeys the square law, its pressure difference plus its
// pressure sources (natural ventilation, an assist fan, a main fan on it)
// equalling its working resistance times the flow squared. From the present
// pressures each iteration computes every flow and the flow imbalance of every
// node; unless the largest imbalance is below the tolerance it corrects all
// pressures at once by solving the envelope system of the node balances
// (engine/envelope_matrix.h), relaxed by Accel_Coeff. Main fans act through
// their fitted curves and set the pressure of their suction node; intakes stay
// at 0, the atmosphere. The working tables live for one run; nothing is
// allocated inside the iteration. A solution has every main fan on its law
// (engine/fan_law.h): its curve at the flow it delivers, continued outside its
// points by a falling straight line; the bounds within which the iteration
// reads a fan's curve only damp its steps.
//
// Who calls it: the flow calculation driver once per command, the annual and
// seasonal calculations between their temperature passes.
//
// Expected of the caller: starting pressures in Node_Press and Node_Press_Old,
// a starting MFan_Press, the current fan fit (MFan_Coef, MFan_Limit_Flow), the
// temperatures in Node_Temp and Airway_Temp, and data in which every airway is
// held from both ends. The hourglass is the caller's.
//
// Units: pressures mmAq, flows m3/s (errors and the tolerance in m3/min),
// elevations m, temperatures degrees C, densities kg/m3.
#pragma once

#include <cstdint>

#include "engine/analysis_display.h"
#include "engine/envelope_order.h"
#include "model/network/network.h"

namespace zorvak {

// How a run ended. Callers that only need to know whether the flows
// converged read `status`; the annual calculation also tells a run that only
// ran out of iterations (its next run resumes from the pressures reached)
// from one that cannot go on.
enum class FlowEnd {
  Converged,       // status 1
  IterationLimit,  // Msg_Iteration_Limit shown
  Divergence,      // Msg_Divergence shown
  Failure,         // Msg_Calc_Error("Nodal Pressure") shown (Msg_Memory_Over before it)
};

// Runs the iteration until the largest flow error is below `tolerance`
// (m3/min): the flow calculation hands in the user's Flow_Tolerance, the
// annual calculation the tolerance of its run. A run within the tolerance
// whose main fans all work on their laws keeps the iteration's results to the
// bit. A state within the tolerance is a solution only when every main fan
// applies its law's head at the flow it delivers: the stop test leaves the
// fans' suction nodes and the intakes out of the balance, so a fan at the end
// of a single airway, or behind intakes whose flows happen to balance, would
// otherwise pass it at once with any pressure. Where the iteration ends
// without a solution (its limit, divergence, a value that is not finite, a
// zero pivot, a main fan whose suction node receives no air, or a state
// within the tolerance in which a main fan is off its law), Newton's method on the same physics
// with the fans' own laws (engine/flow_newton.h) goes on from the better of
// the pressures the run started from and the best ones the iteration reached,
// for at most 50 steps, each shown as one more iteration and judged by the
// same stop test; a run it finishes is a converged run. It ends on the first
// state that also brings Newton's own imbalance within a tenth of the
// tolerance; where none does, on the last state that passed the stop test
// as a solution (with every main fan on its law), shown once more.
// `status` is 1 when the run converged and 0 after any other end, each with
// the message of the way the iteration ended, and the network as the
// iteration left it:
// - Msg_Iteration_Limit(100) after the 100th correction (the 101st
//   iteration's flows and progress are the last);
// - Msg_Divergence when the largest error exceeds 10^7 m3/min;
// - Msg_Memory_Over and then the failure when the envelope store of the
//   order factored would exceed 32700 positions;
// - Msg_Calc_Error("Nodal Pressure") for a failure: data the solver cannot run
//   (no intake, an intake that is a main fan's suction node, a fan or assist
//   fan whose nodes are not joined, an assist fan with flow 0, an airway of
//   working resistance 0 or less, a fan limit flow of 0 or less or revolution
//   ratio 0, a junction, intake or fan node outside 1..NNode), checked before
//   anything is written, without Newton's method; a value that is not finite
//   (an error, a pressure, a pivot, the slope of a fan's Newton step); or a
//   "converged" state in which a main fan's suction node receives no air from
//   the network, an underground fan's suction node is out of balance, or a
//   main fan off its law.
// After the message of an iteration that ended without a solution (not after
// a failure of the data, nor where the iteration-limit box is left out),
// Msg_Fan_Backwards names the main fans that the state the panel shows at the
// end (the last state of Newton's method where it showed one, else the
// iteration's last) has delivering a negative flow, with that flow: fans the
// others or natural ventilation drive backwards. Newton's last state names
// fans only where it is a balance by Newton's own measure (its imbalance
// within a tenth of the tolerance); a fan whose flow shows as 0.0 m3/min is
// not named.
// Written: Node_Press, Node_Press_Old, Airway_Flow (of the last iteration),
// Airway_Density, MFan_Press, Iter_No (kept for the next run, whose first fan
// update reads it) and, through the progress display, Conv_History.
// After a run that converged in its first iteration mnuAnalysisComDiagram is
// disabled: there is no history to draw. Returns how the run ended.
// `limit_box` Silent leaves out the iteration-limit box: the annual
// calculation, which runs the solver once a turn, shows it for its first turn
// only. The envelope is factored in the order with the smaller store
// (engine/envelope_order.h); `order` Users keeps the user's numbering, for
// comparing the two orders. The 32700-position limit applies to the store of
// the order factored.
enum class IterationLimitBox { Show, Silent };
FlowEnd Solve_Flow(Network& net, AnalysisDisplay& display, float tolerance, std::int16_t& status,
                   IterationLimitBox limit_box = IterationLimitBox::Show, EnvelopeOrder order = EnvelopeOrder::Smaller);

// The most positions the envelope store of a run may have.
inline constexpr std::int32_t max_envelope_positions = 32700;

}  // namespace zorvak
