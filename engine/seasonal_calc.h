// The seasonal temperature and flow calculation command: the temperatures of
// the month Month_Index over the annual results, and on request the flows for
// their air densities.
//
// Who calls it: the Analysis menu's "Seasonal Temp. &Var. and Flow" command
// and the analysis window's "Calc Seasonal Var." button.
#pragma once

#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// Runs the command:
//  0. A network whose pressures no balance fixes (a dead end, or a node no
//     intake or surface main fan reaches) is refused (refuse_unsolvable_network,
//     model/network_refusals.h): the message naming the node, Result_Exist
//     false (the analysis window then shows no figure of an earlier run),
//     the end. So is a main fan the solver cannot run (its points give no
//     curve, its suction node is an intake or a surface fan's node), with
//     the message naming it and nothing changed (refuse_calculation,
//     engine/calculation_refusals.h).
//  1. Without annual results (Annual_Done false): Msg_Seasonal_Needs_Annual,
//     and nothing changes.
//  2. Show_Seasonal_Result titles the temperature panel for Month_Index.
//  3. Msg_Replace_Annual: anything but Yes ends the command; nothing has
//     changed but the panel.
//  4. Under the hourglass: a copy of the network as it is, then
//     Solve_Seasonal_Temp(Month_Index) with the support-kind factors
//     (Standard_Kind_Factor). After a failure, which the solver has
//     reported: the network as it was before the command, the default
//     pointer and the end.
//  5. Msg_Temp_Complete: No gives the default pointer, enables
//     mnuAnalysisComGraph and ends; the new temperatures stay with the flows
//     of the annual calculation.
//  6. Yes: Result_Exist false, then Solve_Flow to the run's tolerance
//     (run_tolerance: the user's Flow_Tolerance when it lies in 0.001..10,
//     else 0.1 for this run only), then the default pointer. A run that does
//     not converge ends the command (the solver has shown why) with the
//     network as it was before the command; a converged one sets
//     Result_Exist true (-1).
//  7. Temp_Max and Temp_Min from the airway temperatures (annual_temp_range),
//     Msg_Fan_Outside_Points for the main fans the flows have working outside
//     the flows of their points (none for none), Msg_Calc_Complete, the window's Tag "Seasonal-Flow",
//     mnuAnalysisComGraph enabled.
// Any other failure (a Month_Index outside the season names, a temperature
// range beyond 16 bits): the default pointer, the network as it was before
// the command when the month had begun, then
// Msg_Calc_Error(" Seasonal Temp. Var.").
// Once the user has answered Yes to step 3, every failure thus puts the whole
// network back as the copy of step 4 holds it: the solvers write as they go,
// and a month left half done would stand beside the annual results marked
// valid. The annual temperatures, humidities, wet bulbs and flows,
// Result_Exist and Annual_Done are then those of before, each failure's
// message is shown once, and the analysis window's panels keep what the
// failed run showed. Annual_Done and the annual base are never changed, so
// the command can be repeated for other months.
void Calc_Seasonal(Network& net, AnalysisDisplay& display);

}  // namespace zorvak
