// The rule on nodes with a single airway: such a node is a dead end, whose
// pressure no balance fixes, unless air enters or leaves the mine there: an
// intake node, or the node of a surface main fan (whose suction node is its
// discharge node). An underground main fan joins no node to the atmosphere:
// it only moves air from its suction node to its discharge node, so a node of
// its with no airway but the fan's own has nothing to draw from or deliver
// to. The flow solver gives a dead end the identity row, so its pressure
// keeps its start and the airway into it carries whatever flow that drives:
// a network with one is refused, by the data check and by every calculation.
//
// The rule only finds the node: model/network_refusals.h refuses the network
// for it, for the database window's data check (on the main fans of its
// panel) and for the flow, annual and seasonal calculations (on the main fans
// the solver runs), before anything changes.
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

// A dead end: the node, and the underground main fan whose suction or
// discharge node it is (0 for a node of no main fan). Node 0: none.
struct SingleAirwayNode {
  std::int16_t node = 0;
  std::int16_t fan = 0;
};

// The first node 1..NNode with a single airway that is neither an intake node
// nor the node of a surface main fan; the main fans are 1..NMain_Fan with
// their suction nodes in `fan_suction` and discharge nodes in
// `fan_discharge`.
SingleAirwayNode first_single_airway_node(const Network& net, const MainFanTable<std::int16_t>& fan_suction,
                                          const MainFanTable<std::int16_t>& fan_discharge);

}  // namespace zorvak
