// The wet bulb each node shows, checked against the air beside it: the wet
// bulb the moist-air functions give for the node's own dry bulb Node_Temp and
// relative humidity Node_Hum at the pressure of its elevation, the humidity
// ratio by the climate calculations' rule (Humid_Ratio_Of_Relative).
#pragma once

#include <string>
#include <vector>

#include "model/network/network.h"

namespace zorvak::testing {

// Every node 1..NNode with airways whose Node_WBT lies more than 0.0001 deg C
// from the wet bulb of its own air, or above its dry bulb: one line each,
// naming the node, its dry bulb, humidity and wet bulb and the wet bulb of
// its air.
std::vector<std::string> wet_bulb_faults(const Network& net);

// The largest difference of Node_WBT between two networks of the same nodes,
// over the nodes with airways.
float largest_wet_bulb_difference(const Network& a, const Network& b);

}  // namespace zorvak::testing
