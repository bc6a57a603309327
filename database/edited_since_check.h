// Whether the database window's tables hold an edit that no data check has
// stored since one last passed. File > Save, Save As and Export recommend the
// check then, also when one was run since the data were read or saved: the
// files are written from the network, never from the tables.
//
// The tables' edit flags cannot tell this: giving a grid the focus already
// sets its flag, and the intake flag is never cleared. Instead the contents
// of the tables are remembered whenever they match the network (all pages
// refreshed from it, or a data check that passed) and compared with what the
// tables hold when asked. A changed value counts whoever made it: a typed
// cell, a value typed into a cell's text box and left there (on any page), a
// chosen picture, a row inserted or deleted, a paste, a Calculate
// command, a field of the main-fan panel. A value changed and typed back is
// no edit.
#pragma once

namespace zorvak {

// Remembers what the open database window's tables hold now as matching the
// network. Nothing when the window is not open.
void remember_stored_tables();

// True when the open database window's tables differ from what they held when
// last remembered. False when the window is not open (no table holds
// anything then) or nothing was remembered of this window.
bool tables_edited_since_check();

}  // namespace zorvak
