// The sample network (Init_Data's five-node chain) turned round: its intake
// moved to node 5 and its main fan, a surface fan, to node 1. A renumbering
// of it makes every node n the node 6 - n.
#pragma once

#include "model/network/lookup_tables.h"
#include "model/network/network.h"

namespace zorvak::testing {

inline void turn_the_sample_round(Network& net) {
  net.Intake_Node(1) = 5;
  net.Node_Kind(5) = node_kind::Intake;
  net.MFan_Suction(1) = net.MFan_Discharge(1) = 1;
  net.Edit_MFan_Suction(1) = net.Edit_MFan_Discharge(1) = 1;
  net.Node_Kind(1) = node_kind::SurfaceFan;
}

}  // namespace zorvak::testing
