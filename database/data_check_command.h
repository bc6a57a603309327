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
// refused one ends the command. A run that stops leaves the edit flags as it
// found them (the airway table marked besides when a node was left with one
// airway), so the next run checks the same tables again and no other table
// counts as edited; a successful one clears them (the intake flag stays set),
// sets every node kind afresh from the intakes and main fans and counts the
// check in Check_Count.
void mnuDataComCheck_Click();

// Before a command changes the network behind the tables (CAD > Renumbering
// Nodes, CAD > Delete Node, CAD positions made anew): what the tables hold
// and no check has stored goes into the network first. Otherwise the refill
// after the command would drop it, or a later check would rebuild the network
// from the tables as they stood and undo the command. An open cell editor is
// written into its cell; then, when ask_always or when the tables hold such
// edits, Msg_Do_Check_Data asks, and its OK runs the check whenever there is
// anything to store. False when the command must not go on: Cancel, a value
// refused, or a check that did not pass (each has said why).
bool Check_Data_Before_Change(bool ask_always);

}  // namespace zorvak
