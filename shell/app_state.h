// The state the application keeps for its whole run: the one network, and
// the shell's globals (settings-file path, recent files, twips per pixel, help
// file). The windows reach the network only through the_network(); model and
// engine procedures take it as a parameter.
#pragma once

#include <cstdint>
#include <string>

#include "model/network/network.h"
#include "platform/core/table.h"
#include "platform/core/twips.h"

namespace zorvak {

// The application's network, created on first use.
Network& the_network();

// Paths here are the file system's bytes (UTF-8), kept as they are in the
// settings file and shown through path_to_qstring (platform/qt/text.h).

// Full path of the settings file "zorvak.ini"; set once by Main.
extern std::string Ini_File;
// The four most recent data files, newest at 0; an empty text is a free slot.
extern Table1<std::string, 0, 3> Recent_File;
// Writes Recent_File to section "Files" of the settings file, keys "1" to "4"
// (a free slot as an empty value, as is a path the file cannot hold), in one
// replacement of the file. Raises
// RuntimeError when the file cannot be written.
void write_recent_files();
// Twips per pixel of the screen, horizontally and vertically; set by Main.
extern std::int16_t Twip_Per_Pixel_X;
extern std::int16_t Twip_Per_Pixel_Y;
// Full path of the help document; set by Main.
extern std::string Help_File;

}  // namespace zorvak
