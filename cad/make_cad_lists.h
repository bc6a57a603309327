// The rebuild of the CAD plan: the display lists emptied and filled again
// from the network data, node by node, ready for the replay Show_CAD.
#pragma once

namespace zorvak {

// Empties the line, circle and text lists, sets the symbol size from Mark
// Attach, appends the grid and, while CAD positions exist, for every node in
// use with airways its mark and number (while Mark Attach is on) and the
// airways listed under it; then the labels while a label kind is chosen.
// A failure ends the rebuild with the message "Error occured on Input CAD
// data."; the lists keep what was appended.
void Make_CAD_Lists();

}  // namespace zorvak
