// The annual temperature solver: one outer iteration of the annual mean
// climate calculation.
//
// Starting from the node and airway temperatures of the previous iteration
// (Node_Temp_Annual, Airway_Temp_Annual) and the flows now in the network, it
// gives the intakes the intake air, follows the air through the network in
// the direction of flow, runs the airway step (engine/airway_climate.h) for
// every inflowing airway of a node and mixes the outlets at the node, and
// finally relaxes every temperature against the previous iteration.
//
// Nodes are visited in number order, pass after pass; a node is computed once
// every node it receives air from is computed, so the number of passes grows
// with how often node numbers fall along the flow. A recirculating group, in
// which every node waits for another, is broken by accepting a minor inflow
// from a node not yet computed (at first below 1 percent of the node's
// inflow, then 2 percent after a further stalled pass, and so on); that
// airway is left out of the mixing for the moment, the node is computed
// provisionally, and it is computed again once its upstream nodes are. Each
// accepted inflow is logged in lblDisp(7). An intake node holds the outside
// air; air that leaves the mine through one is followed once every node is
// computed (Run_Intake_Outflows). The order of the passes, the thresholds,
// the stall rule and the intake nodes' turn are engine/node_passes.h, shared
// with the seasonal calculation.
//
// Who calls it: the annual calculation (Calc_Annual, engine/annual_calc.h),
// alternating it with the flow solver.
//
// Units: temperatures deg C, flows m3/s, humidity ratios kg water per kg dry
// air, relative humidities as fractions, enthalpy kcal per kg dry air.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/airway_climate.h"
#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// The most passes over the nodes one call may make.
inline constexpr std::int16_t annual_pass_limit = 1000;

// How much of its new temperatures a call keeps: each node and airway takes
// new_weight x the call's value + old_weight x the previous iteration's.
struct Relaxation {
  float new_weight = 0.4f;
  float old_weight = 0.6f;

  // Half the weight of the new temperatures.
  Relaxation halved() const;
};

// What a call is given beyond the network, and what it hands back beside
// dTmax.
struct AnnualCall {
  Relaxation relaxation;
  std::int16_t pass_limit = annual_pass_limit;
  std::int16_t moved_most = 0;  // out: the node whose change is dTmax (0 when none counts)
  float airway_change = 0.0f;   // out: the largest change of an airway carrying 0.1 m3/s or more (before relaxation)
  std::pair<std::int16_t, std::int16_t> airway_moved_most{0, 0};  // out: its two nodes
};

// One outer iteration. On success dTmax is the largest change of a node
// temperature in this call (before relaxation, over the nodes receiving at
// least 0.1 m3/s), Annual_Mode is 1 and Season_Mode 0; abort is left as it
// was. Returns the number of passes over the nodes it made (the sweeps over
// the provisional nodes of a recirculation included, engine/node_passes.h).
//
// Written: Node_Temp, Node_Hum, Node_WBT, Node_Temp_Annual, Airway_Temp,
// Airway_Hum, Airway_Density, Airway_Temp_Annual, Rock_Temp_Node and
// Rock_Conduct_Junc (Init_Rock_Props), Annual_Mode, Season_Mode. At the end
// every node with airways and each of its slots take new_weight x the new
// value + old_weight x the previous iteration's (0.4 and 0.6 unless the call
// says otherwise), which also becomes the new
// Node_Temp_Annual / Airway_Temp_Annual; humidities, wet bulbs and densities
// are not relaxed: Node_WBT is the wet bulb of the node's air as the passes
// mixed it, before the relaxation moved its dry bulb. The annual driver gives
// every node the wet bulb of its settled air once the turns end.
//
// Airways whose air barely moves (below moving_air_flow, engine/airway_climate.h)
// are computed by Airway_Air_Step: their air does not depend on the direction
// of a flow too small to carry heat. An airway without flow is no node's
// inflow: once every node is computed, it and every airway below
// moving_air_flow take the still air of the two ends the passes left.
//
// Intake nodes: every intake node starts with the outside air (Intake_Temp,
// Intake_Hum). After the passes each airway whose air flows into an intake
// node is computed by the airway step like any other; an intake node through
// which air only leaves the mine then takes the mixture arriving, one that
// also takes air in keeps the outside air.
//
// Sound behaviour where the calculation used to go wrong:
// - a node with airways but no inflow that is not an intake counts as
//   computed and keeps the temperature, humidity and wet bulb it had at the
//   start of the call (the same for a node computed provisionally with every
//   inflow left out): it never mixes "no air" into 0 degrees;
// - a stall that lowering the minor-inflow threshold cannot break (a loop
//   whose recirculated share exceeds the fresh share at every node, or a node
//   with two or more minor inflows from nodes not yet computed): once the
//   threshold has passed -1, where every inflow is minor, every waiting node
//   is computed provisionally, leaving out its inflows from nodes not yet
//   computed;
// - downstream of a recirculation, the nodes computed from air that was left
//   out are computed again until they no longer move (engine/node_passes.h),
//   so that every node is the mixture of what its airways deliver;
// - a temperature, humidity or wet bulb that is not finite fails the call
//   instead of passing as converged.
//
// Failures, each ending the call with abort = 1, without the relaxation and
// with Annual_Mode 0 (what was computed so far stays in the network):
// - nodes still waiting after the pass limit (annual_pass_limit unless the
//   call says otherwise; every pass computes a node, so only a network of
//   more nodes than the limit reaches it): Msg_Calc_Error
//   ("Aunual Temp. Calc.Iteration#(> 1000)"), naming the limit;
// - any calculation error (a moist-air function that cannot be evaluated, a
//   support kind outside the factor table, an index out of range):
//   Msg_Calc_Error("Annual Temp.").
//
// Progress, each caption repainted at once: lblDisp(7) "No Recirculate" at
// the start, then the recirculation log; lblDisp(9) the node being computed
// and, after each pass, the count of waiting nodes ("##0"); for each node
// computed, lblDisp(8) the seconds since the start ("##0.0"), (10) the virgin
// rock temperature of the last airway segment computed ("##0.0"), (11) the
// node's rock surface temperature, (12) its temperature, (13) its wet bulb,
// (14) its relative humidity in percent, (15) its enthalpy (all "##0.00") and
// (16) its humidity ratio ("0.0000").
//
// Working data: node tables allocated once per call; a pass allocates nothing.
std::int16_t Solve_Annual_Temp(Network& net, AnalysisDisplay& display, float& dTmax, const KindFactorTable& Kind_Factor,
                               std::int16_t& abort);

// The same with the relaxation and pass limit of `call`, which also receives
// the node that moved most.
std::int16_t Solve_Annual_Temp(Network& net, AnalysisDisplay& display, float& dTmax, const KindFactorTable& Kind_Factor,
                               std::int16_t& abort, AnnualCall& call);

}  // namespace zorvak
