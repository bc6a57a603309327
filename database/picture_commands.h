// The Database menu's two commands on the picture files attached to the item
// the database window shows (the network, the main fan of the selected tab,
// or the node, airway, intake or assist fan of the row last clicked):
// Import Picture File attaches a file chosen in DlgCmmn to the selected slot
// of the page's picture list; View Attached Picture File shows the item's
// three pictures in the picture viewer.
#pragma once

namespace zorvak {

// Database > Import Picture File...: the chosen path replaces the selected
// entry of the page's picture list and is written into the matching picture
// array at that slot. The target is checked before anything changes: a
// command without a selected entry, a clicked row or a fan in range reports
// "Associate menu" and changes neither the list nor the array.
void mnuDataComAssc_Click();

// Database > View Attached Picture File: the picture viewer with the three
// names of the item shown, for airways too; three empty names on a page
// without pictures. A table page reads the row last clicked, else the grid's
// current row; a row outside the row copies reports "Show View menu" and
// opens no viewer.
void mnuDataComView_Click();

}  // namespace zorvak
