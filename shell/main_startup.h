// The program's start-up.
#pragma once

namespace zorvak {

// Finds the program folder and the settings file, reads the window position
// and the recent files, creates the main window, initialises the network data
// with the sample network, makes the "DATA" folder current when the program
// folder has one, shows the main window and sets the help-file path. A step
// that fails is skipped.
void Main();

}  // namespace zorvak
