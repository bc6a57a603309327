// Whether the network in memory differs from what was last read or saved,
// and the question the commands that would drop it ask first.
//
// What was last read or saved is kept as the data lines a save would have
// written of it (ver6_data_text), in the record of the current data file
// (shell/file_commands.h): taken at start-up, by New, when a file has been
// read (Open, a recent file, Import) and when Save or Save As has written
// one. The network differs from it when a save would write other data now (an
// edit stored by a data check, a calculation's results, CAD positions, the
// mine name or date of the Basic Data page), or when a table of the database
// window holds an edit that no data check has stored yet (a cell typed, a
// value left in a cell's text box on any page). CAD positions the file
// cannot keep, read as the file holds them, are compared as they stand: a
// file holding one is unchanged by being opened.
//
// Callers: File > Exit and every close request of the main window, File >
// New, Open, the recent files and Import, before they go on.
#pragma once

namespace zorvak {

// Takes the network as it is now as what was last read or saved.
void remember_saved_network();

// True when the network differs from what was last read or saved; false
// while nothing has been remembered (a main window made without start-up).
bool network_changed_since_saved();

// When the network has changed, asks Msg_Save_Changes: Yes runs File > Save
// (which runs Save As for data that came from no version 6 file) and goes on
// only when the save stored every change; No goes on without saving; Cancel
// stops. True: the command goes on. Nothing is asked, and true given, when
// the network has not changed.
bool save_changes_first();

}  // namespace zorvak
