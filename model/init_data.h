// The starting state of the network data: every default, the lookup tables and
// the built-in five-node sample network "Sample". Run at start-up, before the
// main window shows, and by File > New after the child windows have closed.
#pragma once

#include <memory>

#include "model/network/network.h"

namespace zorvak {

// Puts `net` into its starting state. Tables it does not name (coordinates and
// airway data of the nodes above 5, the main fans above 1, the results) keep
// what they held; the counts and flags leave them unused. Revised_Date comes
// from the installed clock service. A failure reaches the caller.
void Init_Data(Network& net);

// The network as the program starts with it: every member as a network just
// created holds it, then Init_Data. The one place that makes a network anew:
// start-up, File > New, and the staged copy that File > Open, a recent file and
// Import read into all start from it, so that no result, derived value,
// diagram curve, view setting or flag of an earlier network survives into the
// next one.
std::unique_ptr<Network> new_network();

}  // namespace zorvak
