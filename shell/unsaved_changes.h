// Whether the network in memory differs from what was last read or saved,
// and the question the commands that would drop it ask first.
//
// What was last read or saved is kept as a copy of the network, in the record
// of the current data file (shell/file_commands.h): taken at start-up, by New,
// when a file has been read (Open, a recent file, Import) and when Save or
// Save As has written one. The two are compared by the data lines a save
// would write of each (ver6_data_text). The network differs from it when a
// save would write other data now (an edit stored by a data check, a
// calculation's results, CAD positions, the mine name or date of the Basic
// Data page), or when a table of the database window holds an edit that no
// data check has stored yet (a cell typed, a value left in a cell's text box
// on any page). CAD positions the file cannot keep, read as the file holds
// them, are compared as they stand: a file holding one is unchanged by being
// opened.
//
// A view that a window derives on its own is no change: showing the graphic
// window writes the far length of its frame into the network, the 3D view its
// camera ranges and camera while none was set. The window hands them to what
// was last read or saved as well (take_derived_view), so they count as a
// change only once the user moves them (the graphic parameters, the camera
// dialog, the auto rotation); a save writes them as the network holds them.
//
// Callers: File > Exit and every close request of the main window, File >
// New, Open, the recent files and Import, before they go on; the graphic
// window and the 3D view when they derive their view.
#pragma once

namespace zorvak {

struct Network;

// Takes the network as it is now as what was last read or saved.
void remember_saved_network();

// The view values a window derives on its own.
enum class DerivedView {
  FarLength,     // the graphic frame's far length (Far_Length)
  CameraRanges,  // the 3D view's slider ranges, far length and airway diameter factor
  Camera,        // the 3D view's camera (Camera_TX .. Camera_Zoom)
};

// A window has just written the view values of `part` into `net` without the
// user: when `net` is the application's network, what was last read or saved
// takes them too. Nothing while nothing has been remembered.
void take_derived_view(const Network& net, DerivedView part);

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
