// CAD generation: the CAD positions of the nodes made from the network
// itself, for the CAD window when it loads without positions and the user
// chooses generation, and for the Graphic menu's Create CAD Data.
#pragma once

namespace zorvak {

// Makes new CAD positions for the application's network.
//
// With positions present it first asks whether they may be replaced; No ends
// it with nothing changed. It then backs up the present positions as
// "bakfile.cad" (the CAD file of a version 4/5 data set) in the folder of the
// data file last opened, saved, imported or exported, else in the folder the
// program writes its own files to. A failed backup is reported ("Sorry,
// failed Create CAD Data command.", with why and the file) and ends it with
// nothing changed.
//
// Every node with airways is marked in use and laid out on a new plan fitted
// into the CAD picture's square (Lay_Out_CAD_Nodes: from the graphic window's
// projection when that window was opened from the Window menu, else from the
// E-W and S-N coordinates, north upward), where the data file keeps every
// position. A node without airways is marked unused and keeps its position.
// The intake nodes and main-fan suction nodes take their node kinds, every
// airway its element kind by its resistance and the assist fans their marks;
// CAD_Exist becomes true and "Generate CAD Data !" is shown.
//
// True when new positions were made. Other failures reach the caller.
bool Generate_CAD_Data();

}  // namespace zorvak
