// The messages about positions of the CAD plan that the data file cannot
// keep: the frame dialog refuses a frame that would move a node there, the
// data check names a node that stands there, and the CAD window names the
// nodes it has brought from there to the edge of its plan, or into a plan of
// their own when the file keeps none of its positions. The bounds are the
// caller's (model/kept_cad_positions.h).
#pragma once

#include <cstdint>
#include <vector>

namespace zorvak {

// The frame dialog's margins would move `node` beyond the positions the file
// keeps, from `lowest` to `highest`.
void Msg_Frame_Beyond_File(const std::int16_t& node, const float& lowest, const float& highest);

// The position (x, y) of `node` lies beyond what the file keeps, from
// `lowest` to `highest`; it says how to bring it back.
void Msg_CAD_Position_Not_Kept(const std::int16_t& node, const float& x, const float& y, const float& lowest,
                               const float& highest);

// The CAD window, opening, has put `nodes` (ascending), whose positions lay
// beyond what the file keeps, from `lowest` to `highest`, at the edge of the
// plan it fitted over the other nodes.
void Msg_CAD_Nodes_Placed(const std::vector<std::int16_t>& nodes, const float& lowest, const float& highest);

// The CAD window, opening, has found `nodes` (ascending) beyond what the file
// keeps, from `lowest` to `highest`, and no node of the plan within: it has
// fitted the plan over their positions as they are, or, when `laid_out`,
// laid the plan out as Create CAD Data lays it out.
void Msg_CAD_Plan_Refitted(const std::vector<std::int16_t>& nodes, const bool& laid_out, const float& lowest,
                           const float& highest);

}  // namespace zorvak
