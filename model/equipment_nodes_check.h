// The check of where a network a data file brought in places its intakes and
// main fans: at a node of the network, or at node 0 (not placed yet, as the
// clearing leaves them and as a file may leave them).
//
// Who calls it: the version 6 reader before the derived data, and the import
// of a version 4/5 data set after its component files, as the junction check
// (junction_check.h). A damaged file (a node number beyond the network's
// highest) is refused with the intake or fan named, instead of marking a
// node kind on a node the network does not hold.
#pragma once

#include "model/network/network.h"

namespace zorvak {

// Raises InvalidCall naming the first intake 1..NIntake whose Intake_Node,
// or main fan 1..NMain_Fan whose MFan_Suction or MFan_Discharge, is outside
// 0..NNode.
void check_equipment_nodes(const Network& net);

}  // namespace zorvak
