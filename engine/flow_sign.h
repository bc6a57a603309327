// Flow-direction signs of the airways, for the direction marks of the CAD and
// graphic drawings. The flow calculation refreshes them after every successful
// run; the drawing builders refresh them before they draw.
#pragma once

#include "model/network/network.h"

namespace zorvak {

// Airway_Flow_Sign(n, k) = -1, 0 or +1 by the sign of Airway_Flow(n, k), for
// every node n = 1..NNode and slot k = 1..Node_NJunc(n). Other slots keep what
// they hold.
void Make_Flow_Sign(Network& net);

}  // namespace zorvak
