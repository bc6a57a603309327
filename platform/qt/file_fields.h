// The file-name fields of the file and print boxes complete what is typed
// from the folder it names, through Qt's file model. For the icon and type of
// each file listed there the model asks its icon provider, whose default
// guesses the type from the file's first bytes when the name does not tell:
// on the program's own thread, while the user types. A file that blocks its
// reader (/proc/kmsg waits for the next kernel message) then holds the
// program for good. The boxes here take their file types from the names only.
#pragma once

class QWidget;

namespace zorvak {

// Makes every file model of `box`, and of each window shown while `box`
// lives, take file types from file names only; the print box's "..." button
// opens a file box that does the same. Call it before the box is shown.
void guess_file_types_by_name(QWidget& box);

}  // namespace zorvak
