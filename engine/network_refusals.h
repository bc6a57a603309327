// The refusal of networks whose pressures no balance fixes.
//
// Two rules find such a network, each naming the first node that breaks it:
// a dead end (model/single_airway_nodes.h) and a node that no intake or main
// fan reaches (model/reached_nodes.h). The rules only find the node; this is
// the one place that refuses a network for them and shows the message that
// names it.
//
// Who calls it: the database window's data check, each refusal at its own
// step (the dead end on the main fans of its panel, after the tables are
// stored; the unreached node last); and the flow, annual and seasonal
// calculations, through refuse_unsolvable_network, before anything changes.
#pragma once

#include <cstdint>

#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// The dead-end rule on the main fans `fan_suction`(1..NMain_Fan): for the
// first dead end, Msg_Single_Airway_Node naming it, and true; false, showing
// nothing, when there is none.
bool refuse_single_airway_node(const Network& net, const MainFanTable<std::int16_t>& fan_suction);

// The reach rule: for the lowest node with airways that no intake or surface
// main fan reaches, Msg_Node_Unreached naming it, and true; false, showing
// nothing, when every node with airways is reached.
bool refuse_unreached_node(const Network& net);

// The refusal of the calculations, on the main fans the solver runs
// (MFan_Suction): the dead-end rule, then the reach rule. At the first that
// refuses, the results are marked invalid (Result_Exist 0: whatever they
// hold, no balance of this network gave them), the analysis window shows
// itself as before any calculation (AnalysisDisplay::show_not_run: no figure
// of an earlier run on another network stays beside the refusal) and true;
// false, changing nothing, when the network passes both.
bool refuse_unsolvable_network(Network& net, AnalysisDisplay& display);

}  // namespace zorvak
