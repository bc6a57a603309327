// Database > Check and Fix Data: checks every table of the database window
// edited since the last successful check, in a fixed order, stores each into
// the network once it has passed, rebuilds the junctions from the airway
// table and refills the tables, checks the CAD positions a save writes, and
// ends with "The data are all right !" or stops at the first table or
// position that fails (which has said why).
//
// Callers: the menu item, the toolbar's "Check Data" and the File commands
// that recommend a check, all through the shell registry's name
// "mnuDataComCheck_Click".
#pragma once

namespace zorvak {

// A value still open in a cell's text box is written into its cell first; a
// refused one ends the command. A run that stops keeps the edit flags, so the
// next run checks the same tables again; a successful one clears them (the
// intake flag stays set), sets every node kind afresh from the intakes and
// main fans and counts the check in Check_Count.
void mnuDataComCheck_Click();

}  // namespace zorvak
