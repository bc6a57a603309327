#include "shell/app_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ini_file.h"

namespace zorvak {

Network& the_network() {
  static std::unique_ptr<Network> network = Network::create();
  return *network;
}

std::string Ini_File;
Table1<std::string, 0, 3> Recent_File;
std::int16_t Twip_Per_Pixel_X = kTwipsPerPixel;
std::int16_t Twip_Per_Pixel_Y = kTwipsPerPixel;
std::string Help_File;

void write_recent_files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 0; i <= 3; ++i) {
    // A path the file cannot hold (a line break is legal in a file name) is
    // left out and its slot written free, so that the others are still kept.
    const std::string& path = Recent_File(i);
    files.emplace_back(std::to_string(i + 1), IniFile::writable_value(path) ? path : std::string());
  }
  IniFile(Ini_File).write_strings("Files", files);
}

}  // namespace zorvak
