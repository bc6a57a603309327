// The parts of the network that no intake and no main fan reaches.
//
// The flow calculation gives a node its pressure through the airways that
// join it, step by step, to an intake (open to the atmosphere) or to a main
// fan's nodes. A part of the network joined to neither, such as a ring of
// airways standing on its own, has no pressure to start from: its equations
// have no single solution, and a calculation would "succeed" with pressures
// that mean nothing.
//
// The rule only finds the node: engine/network_refusals.h refuses the
// network for it, for the data check of the database window (after the
// network is built) and for the flow, annual and seasonal calculations
// (before anything changes). The flow solver itself would leave the nodes of
// such a part out of its balance, at their starting pressure with no flow.
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

// The lowest node 1..NNode with airways that no chain of airways joins to an
// intake node (Intake_Node 1..NIntake) or to a main fan's suction or
// discharge node (MFan_Suction, MFan_Discharge of fans 1..NMain_Fan); 0 when
// every node with airways is reached. Node numbers outside 1..NNode (a fan
// not placed yet) reach nothing.
std::int16_t First_Unreached_Node(const Network& net);

}  // namespace zorvak
