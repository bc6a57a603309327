// New node numbers that follow each node's distance from the first intake, so
// that nodes joined by an airway get close numbers and the envelope of the
// nodal matrix (engine/envelope_matrix.h) stays narrow.
//
// Three steps, each a plain function over the network so that tests run them
// without a window; the renumbering dialog (cad/dlg_renum_node.h) calls them
// in order and shows their values:
//  1. Calc_Node_Level: each node's level, the least number of airways between
//     it and the first intake, and the farthest node;
//  2. Relax_Node_Value: the levels smoothed by repeated averaging over each
//     node's neighbours, the first intake (and a near enough farthest node)
//     held fixed;
//  3. Sort_New_Node_No: new numbers in increasing order of the smoothed value.
// All arithmetic is in single precision. The network is only read.
#pragma once

#include <cstdint>
#include <functional>

#include "model/network/network.h"

namespace zorvak {

// Node_Value: a value per old node number (level, then smoothed value).
using NodeValues = NodeTable<float>;
// New_Node_No: the new number of each old node number.
using NodeNumbers = NodeTable<std::int16_t>;

// The level of a node without airways; the farthest node is never one with
// this level.
inline constexpr float kLevelWithoutAirways = 100.0f;

// Levels of nodes 1..NNode from Intake_Node(1) (0 there, whatever NIntake
// says), found by sweeps over the nodes in increasing number; a node without
// airways gets 100. `far_node` is the node of the highest level other than
// 100 (the lowest number among equals), `far_level` its level; both 0 when
// there is none. A node with airways that no sweep can reach (cut off from
// the first intake, or no intake at all) raises CalculationError as soon as
// a sweep gives no node a level.
void Calc_Node_Level(const Network& net, NodeValues& Node_Value, std::int16_t& far_node, float& far_level);

// Hears, before each pass, the largest change and the pass count of the pass
// before (0 and 0 before the first).
using RenumProgress = std::function<void(float largest_change, std::int16_t passes)>;

// Passes until no value changes by more than 0.01: each node with airways
// takes the mean of its neighbours' values of the pass before; then the first
// intake gets 0 again and, while its number is below 100, the farthest node
// its level. Gives the number of passes. More than 32767 passes raise
// Overflow.
std::int16_t Relax_Node_Value(const Network& net, NodeValues& Node_Value, std::int16_t far_node, float far_level,
                              const RenumProgress& progress = {});

// New numbers 1..NNode in increasing order of Node_Value, the lower old
// number first among equal values; numbers NNode+1..550 keep their own.
void Sort_New_Node_No(const Network& net, const NodeValues& Node_Value, NodeNumbers& New_Node_No);

}  // namespace zorvak
