// The check of the CAD plan's positions, the last step of Database > Check
// and Fix Data: the positions are no table of the database window, but a
// save writes them, and one the data file cannot keep fails every save.
#pragma once

#include "model/network/network.h"

namespace zorvak {

// True when the data file keeps the position of every node 1..NNode, or the
// network has no CAD positions (CAD_Exist 0: a save writes none). Otherwise
// names the first node whose position it cannot keep, with the positions it
// keeps and how to bring the node back, and gives false.
bool Check_CAD_Positions(const Network& net);

}  // namespace zorvak
