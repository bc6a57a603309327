// Text crossing between the program (Windows-1252 bytes) and Qt (Unicode).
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

}  // namespace zorvak
