// The flow calculation command: one flow run for the temperatures now in the
// network, from the question whether to start from the last results to the
// density-corrected flows and their direction signs.
//
// Who calls it: the analysis window's "Calc Flow for given Temp." button and
// the Analysis menu's "Flow Analysis for Given Con." command.
//
// A run ends in one of two states: every result valid (Result_Exist true, the
// flows corrected for density, the signs refreshed, the success shown), or
// Result_Exist false with no success shown. Cancel in the question ends the
// command before anything in the network changes.
#pragma once

#include <string>

#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// Runs the command:
// 1. lblDisp(0) = the title of the thermal basis (thermal_basis_title). A
//    network whose pressures no balance fixes (a dead end, or a node no
//    intake or surface main fan reaches) is refused here (refuse_unsolvable_network,
//    model/network_refusals.h): the message naming the node, Result_Exist
//    false (the analysis window then shows no figure of an earlier run), the
//    end. So is a main fan the solver cannot run (its points give no curve,
//    its suction node is an intake or a surface fan's node), with the
//    message naming it and nothing changed (refuse_calculation,
//    engine/calculation_refusals.h).
// 2. With results present, Msg_Use_Results: Yes starts the solver from the
//    last results; No (like having no results) clears Result_Exist and
//    prepares Init_Fan_Point(1), then Set_Const_Temp(1), after which the
//    temperatures are no annual or seasonal ones (Annual_Mode and Season_Mode
//    0); Cancel ends the command here.
// 3. Result_Exist and Annual_Done = false (the seasonal calculation needs an
//    annual run after this one); Solve_Flow under the hourglass, to the user's
//    Flow_Tolerance. A run that does not converge ends here (the solver has
//    shown its message).
// 4. The main fans outside their points are found at the solver's flows, the
//    intake air condition of the panel is computed, then the density
//    correction (correct_flow_density, all or nothing). A failure of either
//    ends the run as a failure (below) before anything of the success shows.
// 5. Success, where nothing can fail any more: Result_Exist = true (-1);
//    Msg_Fan_Outside_Points naming the main fans the solution has working
//    outside the flows of their points, each with the flow the results show
//    (after the density correction; no box when there are none; the results
//    are valid either way); Msg_Push_Button; mnuAnalysisComDiagram
//    and mnuAnalysisComAnnual enabled; fraBase(1) visible; fraSprtr,
//    optWetR(0) and optWetR(1) enabled; the window's Tag "Flow-Given"; the
//    annual panel with the title of step 1 as its subtitle; Make_Flow_Sign.
// Failure of any step (the fan starting points included): the default
// pointer, Msg_Calc_Error("Airflow ") with why it failed below it (such as
// "main fan 2: no positive flow with a head of 0 or more"), and Result_Exist
// false, except for a
// failure in step 1, which comes before anything has changed and so leaves
// existing results valid.
void Calc_Flow(Network& net, AnalysisDisplay& display);

// The title of the thermal state the temperatures come from:
// "for Anual Ave. Temp." when Annual_Mode is 1, else "for " +
// Season_Name(Month_Index) when Season_Mode is 1, else
// "for given Thermal Conditions".
std::string thermal_basis_title(const Network& net);

// Turns the solver's flows, balanced at the reference density, into volume
// flows at each airway's own density, mass flow unchanged: with t_in the
// temperature of the first intake node, for every slot (n, k) of a node with
// airways, toward m, z = (Node_Elev(n) + Node_Elev(m)) / 2 and
// f = exp(-z / 8620),
//   rho_in = 1.293 / (1 + 0.0037 t_in) f,  rho = 1.293 / (1 + 0.0037 Airway_Temp(n, k)) f,
//   Airway_Density(n, k) = rho,  Airway_Flow(n, k) = rho_in Airway_Flow(n, k) / rho.
// Every value is computed and checked before any is written: a density that
// is not a positive finite number (a temperature at which 1 + 0.0037 t is 0
// or below) or a flow that is not finite raises
// RuntimeError(CalculationError) and leaves the network as it was.
void correct_flow_density(Network& net);

}  // namespace zorvak
