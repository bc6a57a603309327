// The parts of the network that no intake and no surface main fan reaches.
//
// The flow calculation gives a node its pressure through the airways that
// join it, step by step, to a node whose pressure is fixed: an intake (open
// to the atmosphere) or a surface main fan's node (the fan exhausts there, its
// suction node the same as its discharge node). An underground main fan fixes
// no pressure of its own: its suction node follows its discharge node. A part
// of the network joined to neither, such as a ring of airways standing on its
// own, or one that only an underground fan drives, has no pressure to start
// from: its equations have no single solution, and a calculation would
// "succeed" with pressures that mean nothing (those it started from).
//
// The rule only finds the node: model/network_refusals.h refuses the
// network for it, for the data check of the database window (after the
// network is built) and for the flow, annual and seasonal calculations
// (before anything changes).
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

// The lowest node 1..NNode with airways that no chain of airways joins to an
// intake node (Intake_Node 1..NIntake) or to the node of a surface main fan
// (a fan 1..NMain_Fan whose MFan_Suction equals its MFan_Discharge); 0 when
// every node with airways is reached. An underground main fan's nodes are
// reached only through such a chain. Node numbers outside 1..NNode (a fan
// not placed yet) reach nothing.
std::int16_t First_Unreached_Node(const Network& net);

}  // namespace zorvak
