// The refusal of networks whose pressures no balance fixes.
//
// Two rules find such a network, each naming the first node that breaks it:
// a dead end (single_airway_nodes.h) and a node that no intake or surface
// main fan reaches (reached_nodes.h). The rules only find the node; this is
// the one place that refuses a network for them and shows the message that
// names it. A refused network holds no valid result: whatever its result
// tables hold, no balance of this network gave them, so every refusal marks
// them invalid (Result_Exist 0). The analysis window then shows itself as
// before any calculation, as it does whenever the results stop being valid.
//
// Who calls it: the database window's data check, each refusal at its own
// step (the dead end on the main fans of its panel, after the tables are
// stored; the unreached node last); the flow, annual and seasonal
// calculations, through refuse_unsolvable_network, before anything else
// changes; and the reading of a file with results (refuse_stored_results).
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

// The dead-end rule on the main fans `fan_suction` / `fan_discharge`
// (1..NMain_Fan): for the first dead end, its message naming it (and, at an
// underground main fan's node, the fan), the results marked invalid, and
// true; false, changing nothing, when there is none.
bool refuse_single_airway_node(Network& net, const MainFanTable<std::int16_t>& fan_suction,
                               const MainFanTable<std::int16_t>& fan_discharge);

// The reach rule: for the lowest node with airways that no intake or surface
// main fan reaches, Msg_Node_Unreached naming it, the results marked invalid,
// and true; false, changing nothing, when every node with airways is reached.
bool refuse_unreached_node(Network& net);

// The refusal of the calculations, on the main fans the solver runs
// (MFan_Suction, MFan_Discharge): the dead-end rule, then the reach rule.
// True at the first that refuses; false, changing nothing, when the network
// passes both.
bool refuse_unsolvable_network(Network& net);

// For a network just read with results marked valid: the same refusal, so
// that stored results of a network the rules refuse are not taken as valid,
// and the user is told once why. Nothing happens to a network read without
// results. True when the results were refused.
bool refuse_stored_results(Network& net);

}  // namespace zorvak
