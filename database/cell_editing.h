// The commit of an open cell editor that the commands which read or refill
// the database window's tables run first (the data check, the Database
// commands, File > Save): a value typed and not yet written into its cell
// would otherwise be passed over, or written later into a refilled table.
#pragma once

namespace zorvak {

// Writes the open text box of the grid on the database window's shown page
// into its cell and hides it, as the grid's GotFocus does. False
// when the text box's text was refused (a message said why and the box stays
// open): the command must not go on. True when it was written, and when the
// window is not open or no editor is.
bool Commit_Edit_Box();

}  // namespace zorvak
