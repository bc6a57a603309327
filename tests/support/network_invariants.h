// Checks the invariants that every writer of the network data keeps:
//  1. 0 <= NNode <= 550 and the other counts within their capacities; every
//     node 1..NNode uses slots 1..Node_NJunc (0..5) without gaps, each leading
//     to another node 1..NNode, and holds Junc_Node 0 above them;
//  2. every airway is held under both end nodes, as many times at each end,
//     and the twin slots hold equal airway data (Airway_Type equal, or +2 and
//     -2 at an assist fan's ends); airways side by side (several between the
//     same two nodes) may stand in another order at the two ends, each paired
//     with a twin of the same data. The pictures are not compared: both data
//     files keep an airway's pictures under the end they were attached to,
//     and a file names a picture of airways side by side by the two nodes
//     only;
//  3. the airway table lists every airway exactly once through Node_NRow and
//     Node_Row_Junc, at most 2750 rows in all;
//  4. Node_Kind is 2 at a surface fan's node and 3 at the suction node of a
//     fan with another discharge node (of the last fan there, in fan order),
//     and 1 at every other intake node; an intake or a
//     main fan at node 0 is one not placed yet (the clearing leaves them so,
//     and a file may leave them so), any other is at a node 1..NNode;
//  5. Max_Node_No >= NNode.
// The result tables are not checked. The checker never raises: an index that
// would leave a table is itself reported.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/network/network.h"

namespace zorvak::testing {

// One line for every breach found, empty when the network is sound.
std::vector<std::string> network_invariant_breaches(const Network& net);

// EXPECT_TRUE(network_invariants_hold(net)) prints the breaches on failure.
::testing::AssertionResult network_invariants_hold(const Network& net);

}  // namespace zorvak::testing
