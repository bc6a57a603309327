// What the version 6 data file keeps of the CAD plan: each coordinate of
// every node's position, nodes 1 to NNode, in a field of ten columns with
// five decimals (ver6/ver6_fields.h), so from -999.9999 to 9999.999. The CAD
// window keeps its positions in its unit square; only a frame pushed far out,
// or a file written by another program, holds positions beyond, and a save of
// those fails.
//
// Callers: the frame dialog, which moves no position beyond; the CAD
// window's fit, which fits the plan over the positions the file keeps and
// puts the others at its edge, or, when it keeps none, fits it over them as
// they are where its step keeps the nodes apart; the data check, which names the first node
// whose position the file cannot keep; the writer of the file, which names it
// when a save fails; the import's trial save, which leaves such positions to
// the data check; the test whether the network changed since it was read,
// which compares such positions as they stand.
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

// The lowest and the highest coordinate the file keeps.
float lowest_kept_cad_position();
float highest_kept_cad_position();

// The step of the file's last decimal of a coordinate: two positions closer
// than this may be saved as one.
float kept_cad_position_step();

// Whether the file keeps `x` as a coordinate of a position.
bool cad_position_kept(float x);

// How far `x` lies beyond the lowest or the highest coordinate the file
// keeps; 0 within them, infinite for a value that is no number.
float distance_beyond_kept(float x);

// Whether the file keeps both coordinates of node `n`'s position.
bool cad_node_kept(const Network& net, std::int16_t n);

// The first node 1..NNode whose CAD_X or CAD_Y the file cannot keep; 0 when
// it keeps every one. The positions are looked at whatever CAD_Exist says.
std::int16_t first_node_not_kept(const Network& net);

// Puts every coordinate of nodes 1..NNode that the file cannot keep at 0: the
// positions a trial save tries, which leaves such positions to the data check.
void zero_unkept_cad_positions(Network& net);

}  // namespace zorvak
