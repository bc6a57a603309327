#include "shell/app_state.h"

#include <memory>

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

}  // namespace zorvak
