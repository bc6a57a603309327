// Windows-1252 text.
//
// Every text the program keeps (data files, messages, grid cells) is bytes in
// the Windows-1252 code page, as its data files have always been written. It
// becomes Unicode only where it meets the screen, the clipboard or a file
// dialog.
#pragma once

#include <string>
#include <string_view>

namespace zorvak {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined
// map to the control characters of the same number.
std::string cp1252_to_utf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes; a character the code page lacks becomes '?'.
// Malformed UTF-8 bytes are taken as Windows-1252 bytes themselves.
std::string utf8_to_cp1252(std::string_view text);

}  // namespace zorvak
