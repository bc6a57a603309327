// Text crossing between the program and Qt (Unicode).
//
// Two kinds of text cross: the program's own text (data, messages, grid
// cells), which is Windows-1252 bytes, and file names and paths, which are the
// file system's bytes (UTF-8 on Linux) and never pass through the code page.
#pragma once

#include <QString>
#include <string>

namespace zorvak {

// Windows-1252 bytes to a QString, unchanged otherwise.
QString to_qstring(const std::string& bytes);
// A QString to Windows-1252 bytes ('?' for a character the code page lacks).
std::string from_qstring(const QString& text);
// For display: as to_qstring, and a lone carriage return, or CR LF, becomes a
// line break, since Qt's labels and boxes break lines only at a line feed.
QString to_display_text(const std::string& bytes);

// A path of the file system's bytes to a QString, as Qt's own file classes
// decode it, and back: a path taken from a file box, a Qt folder or the menu
// opens the same file with the program's own file code.
QString path_to_qstring(const std::string& path);
std::string path_from_qstring(const QString& path);

// The first character of `text` that the Windows-1252 code page lacks;
// empty when the code page holds all of it.
QString first_character_outside_code_page(const QString& text);

}  // namespace zorvak
