// The help viewer: the program's help document (HTML) in a small window of
// its own. Help > Help opens it at its contents; the main window closes it
// when it unloads.
#pragma once

class QWidget;

namespace zorvak {

// Shows Help_File from its beginning (the contents) in the help window,
// creating the window when it is not open.
void Show_Help_Contents();
// Closes the help window when it is open.
void Quit_Help();
// The open help window, or null.
QWidget* help_window();

}  // namespace zorvak
