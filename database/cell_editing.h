// The commit of an open cell editor that the commands which read or refill
// the database window's tables run first (the data check, the Database
// commands, File > Save): a value typed and not yet written into its cell
// would otherwise be passed over, or written later into a refilled table.
#pragma once

namespace zorvak {

// Writes every open text box of the database window's grids into its cell
// and hides it, as the grid's GotFocus does: the one of the page shown, and
// those left open on the other pages when the user turned away from them.
// False when a text box's text was refused (a message said why, the box stays
// open and its page is shown): the command must not go on. True when all were
// written, and when the window is not open or no editor is.
bool Commit_Edit_Box();

}  // namespace zorvak
