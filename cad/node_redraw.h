// The redraw of one node on the CAD picture without a rebuild: its mark and
// number and the airways of its first slots are painted in a mode ("draw",
// or "erase" in the background colour) and only the records appended for
// them are replayed. Moving, placing and deleting a node use it.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

class PictureCanvas;

// Paints node `node` and the airways of its slots 1 to `slots` in `mode` and
// replays what was appended: lines, then texts, then circles. With
// keep_records false the lists are cut back afterwards (drawn, not kept).
void Redraw_CAD_Node(PictureCanvas& picDraw, std::int16_t node, std::int16_t slots, const std::string& mode,
                     bool keep_records);

}  // namespace zorvak
