// The removal of one node from the network's junction tables, used by the
// CAD menu's Delete Node: the node's airways vanish from both their ends,
// the neighbours' slots and airway listings close up, the node's own data
// are cleared and the node count drops to the highest node that still has
// airways (never below 2).
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

// Removes node n (0 to 550; nothing happens for any other value). At each
// neighbour the slots above the one that led to n move down one place, each
// as one record across every per-junction table (data, element kind, flows,
// signs, results and the CAD pick data); the emptied slot is cleared; the
// neighbour's airway listing loses the deleted airway's row and names the
// moved slots by their new numbers. A neighbour that does not list n among
// its junctions is left alone. The results are marked invalid.
void Delete_Node_Links(Network& net, std::int16_t n);

}  // namespace zorvak
