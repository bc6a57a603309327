// The junction check of a network a data file brought in: every airway stands
// under both of its end nodes, and its two slots hold the same airway data.
//
// Who calls it: the version 6 reader before the derived data, and the import
// of a version 4/5 data set after its component files. A damaged file (an
// airway line missing at one end, a node number 0 there, two lines of one
// airway that disagree) is refused with the airway named, instead of leaving
// an airway under one node only, which the flow calculation would then solve
// as a different mine.
#pragma once

#include "model/network/network.h"

namespace zorvak {

// Raises InvalidCall naming the first airway found unsound:
// - a slot 1..Node_NJunc(n) of node n that leads to no node 1..NNode, or to n;
// - nodes n and m that do not hold the same number of slots towards each
//   other (an airway held under one end only);
// - the i-th slot of n towards m and the i-th slot of m towards n that differ
//   in the data a file carries for both: resistance, area, perimeter, length,
//   age, heat, wetness, support kind, winding, friction factor, shape, height
//   or comment.
void Check_Junctions(const Network& net);

}  // namespace zorvak
