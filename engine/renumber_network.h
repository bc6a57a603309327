// The rewrite of the whole network under new node numbers.
//
// Everything that belongs to a node or to a junction slot moves with its node
// to the node's new number: the node and airway data, the cross-section shape
// and height, the analysis switch Airway_Stop, the pictures, the flow signs
// and every result, so that a calculation after the renumbering gives what it
// gave before. Every node number held elsewhere (the other ends of the
// airways, intakes, main fans with their panel copies, assist fans, thermal
// rows, the recorded temperature curves) is mapped to its new number, the
// airway table lists every airway under its lower-numbered end again, node
// and element kinds are derived again, and NNode and Max_Node_No shrink to
// the highest new number that has airways.
//
// The picture lists of the database grids (Node_Row_Picture,
// Airway_Row_Picture) follow the grid rows, which the grid fills lay out
// again from the node tables after the renumbering.
#pragma once

#include "engine/node_numbering.h"
#include "model/network/network.h"

namespace zorvak {

// Renumbers `net`: old node n becomes New_Node_No(n) for n = 1..NNode; every
// other number keeps its own (0, an empty slot or an intake or fan not placed
// yet, and the rows above NNode, which move nowhere and so lose nothing).
// Numbers 1..NNode must be a permutation of 1..NNode, else InvalidCall is
// raised; a node number of the network outside 0..550 raises
// SubscriptOutOfRange. On a failure the network is left as it was.
void renumber_network(Network& net, const NodeNumbers& New_Node_No);

}  // namespace zorvak
