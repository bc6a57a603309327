// Default records of one node and of one airway slot: the data a new node or
// airway starts with. Init_Data builds the sample network with them.
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

// Node record of `node`: elevation 0, S-N 0, E-W (node - 1) x 100 m, empty
// comment and pictures. Junctions, Node_Used and Node_Kind are not touched.
void Clear_Node(Network& net, std::int16_t node);

// Default airway of slot (node, slot): area 10 m2, perimeter 3.74 x its square
// root, length 100 m, age 0.3, heat 0, wetness 1.0, winding A, support kind 1,
// friction 0.001213, shape H, height 0.8915 x the square root of the area,
// empty comment and pictures, and the resistance from these (1.43 murgue).
// Junc_Node, Airway_Type and Airway_Stop are not touched.
void Set_Airway_Default(Network& net, std::int16_t node, std::int16_t slot);

}  // namespace zorvak
