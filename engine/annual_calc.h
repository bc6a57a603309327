// The annual temperature and flow calculation command: annual temperature
// passes alternating with flow runs until the temperatures settle.
//
// Who calls it: the Analysis menu's "&Annual Temp. and Flow" command and the
// analysis window's "Calc Ann. Temp." button, both available once a flow
// calculation has converged.
//
// A run ends in one of two states: annual results present (Annual_Done and
// Result_Exist true, the temperature range set, the success shown), or both
// false with the failure reported once (by the solver that failed, or here).
#pragma once

#include <cstdint>
#include <string>

#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// The turns of temperature pass and flow run every annual run is given. A
// run that has not settled by then goes on only while it keeps settling
// (each 20 turns bring its largest change a tenth lower than the 20 before),
// up to annual_turn_ceiling turns: a safety net, not the rule.
inline constexpr int annual_turn_limit = 100;
inline constexpr int annual_turn_ceiling = 1000;

// The largest change of a node temperature in a temperature pass (deg C,
// before relaxation), and of an airway's temperature where it carries
// 0.1 m3/s or more, at which the turns have settled. It does not grow with
// the network: each pass moves a temperature only part of the way to its new
// value, so a run stopped at a change of whole degrees lies degrees short of
// the model's answer, and a second run on its result moves it again. The
// airways count too because their temperatures are what the flow runs take:
// nodes that have settled beside airways still moving are not the model's
// answer. At this change a second run moves no node temperature by more than
// a few hundredths of a degree.
inline constexpr float annual_settled_change = 0.01f;

// Runs the command:
//  0. A network whose pressures no balance fixes (a dead end, or a node no
//     intake or surface main fan reaches) is refused (refuse_unsolvable_network,
//     model/network_refusals.h): the message naming the node, Result_Exist
//     false (the analysis window then shows no figure of an earlier run),
//     the end. So is a main fan the solver cannot run (its points give no
//     curve, its suction node is an intake or a surface fan's node), with
//     the message naming it and nothing changed (refuse_calculation,
//     engine/calculation_refusals.h).
//  1. Show_Annual_Result (the panel for annual mean temperatures and the
//     intake air); pgbPercent(0) = 0; the run's flow tolerance (run_tolerance).
//  2. Under the hourglass: the support-kind factors (Standard_Kind_Factor);
//     every airway's support kind checked to lie in 0..7; Wet_Model from
//     Wet_Method_Tag (wet_model_of_tag); Annual_Done and Result_Exist false.
//  3. Turns: Solve_Annual_Temp; pgbPercent(1) =
//     annual_percent(annual_settled_change, change); Solve_Flow to the run's
//     tolerance. The turns end when the largest change of a node, and of an
//     airway carrying 0.1 m3/s or more (AnnualCall::airway_change), is at
//     most annual_settled_change and the flow run converged; the temperature
//     panel's bar shows the larger of the two changes. A flow run that
//     reached its iteration limit lets the turns go on (the next run resumes
//     from the pressures reached); one that diverged or failed ends the run,
//     as does a failed temperature pass. Temperatures and flows that drive
//     each other round instead of settling are damped: once the largest
//     change grows, or an airway's flow turns round while the change falls
//     by less than a tenth, the flow runs are given half the weight of the
//     new temperatures (Relaxation, engine/annual_solver.h; never below
//     0.05). A run not settled after annual_turn_limit turns goes on while
//     each 20 turns settle a tenth further than the 20 before, up to
//     annual_turn_ceiling.
//  4. The default pointer. After a failure reported by a solver the command
//     ends there. A run that stops without settling (temperatures and flows
//     that keep driving each other, such as an airway whose own air drives
//     its flow the other way whichever way it goes) puts the network back as
//     it was before the run, shows the fan lines of those results again
//     (Show_Fan_Operating_Points) and Msg_Annual_Not_Settled, naming the
//     turns made and the airways whose flow turned round in the last 20
//     turns, or else the node that moved most in the last one.
//  5. Success: Temp_Max and Temp_Min from the airway temperatures
//     (annual_temp_range); Annual_Done and Result_Exist true (-1);
//     Msg_Fan_Outside_Points for the main fans the last flow run has working
//     outside the flows of their points (once a run, none for none);
//     Msg_Save_Annual; the window's Tag "Annual-Flow"; mnuAnalysisComMonthly
//     enabled.
// Any other failure (a support kind outside 0..7, a panel value that cannot
// be computed): the default pointer, then Msg_Calc_Error("Annual Temp").
// Annual_Done and Result_Exist keep their values after a failure that comes
// before step 2 clears them: nothing of the results has changed then. The
// stored Flow_Tolerance is never changed.
void Calc_Annual(Network& net, AnalysisDisplay& display);

// The command with at most `turn_limit` turns: Calc_Annual is
// Calc_Annual_Within(net, display, annual_turn_ceiling).
void Calc_Annual_Within(Network& net, AnalysisDisplay& display, int turn_limit);

// The flow tolerance (m3/min) of an annual run: the user's Flow_Tolerance when
// it lies in 0.001..10, else 0.1 for this run only.
float run_tolerance(const Network& net);

// The temperature panel's progress: floor(100 x square root of (threshold /
// dTmax)), 100 when dTmax is at or below the threshold (0 and a change too
// small to divide by included): 4 times the threshold gives 50.
std::int16_t annual_percent(float threshold, float dTmax);

// Wet_Model of the menu's method text: 1 for "evaporate", 2 for "area"
// (exact, case-sensitive), `current` for any other text.
std::int16_t wet_model_of_tag(const std::string& tag, std::int16_t current);

// The temperature range of the drawings' colour index, from Airway_Temp of
// every slot of every node with airways: Temp_Max the highest (at least -50)
// truncated toward zero, Temp_Min the floor of the lowest (at most 100) less
// 1. Raises RuntimeError(CalculationError) when a value leaves the 16-bit
// range.
void annual_temp_range(Network& net);

}  // namespace zorvak
