// The rule on nodes with a single airway: such a node is a dead end, whose
// pressure no balance fixes, unless air enters there from the surface (an
// intake node) or leaves there through a main fan (its suction node). The
// flow solver gives a dead end the identity row, so its pressure keeps its
// start and the airway into it carries whatever flow that drives: a network
// with one is refused, by the data check and by every calculation.
//
// The rule only finds the node: engine/network_refusals.h refuses the
// network for it, for the database window's data check (on the main fans of
// its panel) and for the flow, annual and seasonal calculations (on the main
// fans the solver runs), before anything changes.
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

// The first node 1..NNode with a single airway that is neither an intake
// node nor one of `fan_suction`(1..NMain_Fan); 0 when there is none.
std::int16_t first_single_airway_node(const Network& net, const MainFanTable<std::int16_t>& fan_suction);

}  // namespace zorvak
