// The order in which the flow solver factors its envelope store.
//
// The envelope of the nodal matrix follows the node numbering: a node joined
// to a node numbered far below it stores every column in between. The user's
// numbering can be anything (a mine numbered by its owners, or at random), so
// the solver also computes the reverse Cuthill-McKee order of the network
// (A. George and J. W. H. Liu, "Computer Solution of Large Sparse Positive
// Definite Systems", 1981, chapter 4: a breadth-first numbering from a
// pseudo-peripheral node, neighbours by increasing degree, reversed) and
// factors in whichever of the two orders has the smaller envelope; a tie
// keeps the user's. The order is internal to the solver: every table of the
// network keeps the user's numbering.
//
// Who calls it: the flow solver's preparation, once per run; the tests, to
// renumber a network in the same order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/envelope_matrix.h"
#include "model/network/network.h"

namespace zorvak {

// The reverse Cuthill-McKee order of the graph whose node i (1..rows) has
// the neighbours neighbours[i] (element 0 unused): row_of[i] is node i's row
// 1..rows in the new order (element 0 unused). Each connected part is ordered
// from a pseudo-peripheral node of least degree, the parts in the order of
// their lowest node; a node without neighbours is a part of its own. The
// same graph always gives the same order.
std::vector<std::int32_t> reverse_cuthill_mckee(Index rows, const std::vector<std::vector<std::int32_t>>& neighbours);

// Which order a flow run factors in.
enum class EnvelopeOrder {
  Smaller,  // the smaller envelope of the user's numbering and its reverse Cuthill-McKee order
  Users,    // the user's numbering, whatever its envelope
};

// The profile the flow run factors and each node's row in it: the profile of
// the user's numbering with row_of[n] = n, or, where `order` allows and the
// reverse Cuthill-McKee order's envelope is strictly smaller, that order's.
// A junction that names no node 1..NNode raises "Subscript out of range".
void choose_envelope_order(const Network& net, EnvelopeOrder order, EnvelopeProfile& profile,
                           std::vector<std::int32_t>& row_of);

}  // namespace zorvak
