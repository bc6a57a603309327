// The network builder: from the airway table (grdRoot) and the node table
// (grdNode) of the database window back to the network's junctions, where
// every node holds up to five airways and every airway is stored at both of
// its ends.
//
// It compares the node pairs the airway table names with the airways of the
// current network, asks about every airway that has disappeared from the
// table and every one that is new, keeps five airways a node at most,
// renumbers the junction slots of every node by the node at the other end,
// takes each airway's record from its table row or from the network, and
// stores both end copies with their element kinds. Airways side by side
// between the same two nodes stay apart: a row goes back to the airway it was
// filled from (the row's key, database/data_pages.h), and the rows added since
// go to the pair's other airways in listing order. An airway keeps its stop
// flag, flow sign and results wherever its slots move, also when a row of its
// pair above it was deleted; when an airway was added or deleted the results
// no longer fit the network and Result_Exist becomes 0.
//
// Callers: the data check command and the graphic window's data check, after
// the airway rows passed their checks. Both entry points load the database
// window when it is not open.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

// The whole build. A node number of the node table outside 0..550 shows its
// failure message and changes nothing; so does any other failure before the
// network is written.
void Make_Network();

// Asks for one node number ("Please input " + side + " Nodal No."), again
// after Msg_Value_Range_Int for anything but a whole number 1..550; `node` is
// 0 when the user leaves the box empty or cancels it.
void Input_Node_No(const std::string& side, std::int16_t& node);

}  // namespace zorvak
