// The starting state of the network data: every default, the lookup tables and
// the built-in five-node sample network "Sample". Run at start-up, before the
// main window shows, and by File > New after the child windows have closed.
#pragma once

#include "model/network/network.h"

namespace zorvak {

// Puts `net` into its starting state. Tables it does not name (coordinates and
// airway data of the nodes above 5, the main fans above 1, the results) keep
// what they held; the counts and flags leave them unused. Revised_Date comes
// from the installed clock service. A failure reaches the caller.
void Init_Data(Network& net);

}  // namespace zorvak
