// The ground both fuzz targets stand on: a temporary program folder for the
// whole run, services that answer every box without a person, and the network
// state the readers start from.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "model/network/network.h"

namespace zorvak::fuzz {

// The bytes of a whole file, and writing them.
std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& bytes);

// A fresh folder <temp>/<prefix>-XXXXXX installed as the program folder, with
// a message box that answers every box with its first button's usual answer
// (OK, Yes, Cancel for retry, Ignore for abort-retry-ignore), an input box
// that answers with an empty text, a mouse pointer, and a clock fixed at
// 2003-09-30 14:05:09. The services stay installed, and the folder exists,
// while the object lives; the folder goes with everything in it at its end.
class FuzzGround {
 public:
  explicit FuzzGround(const std::string& prefix);
  ~FuzzGround();
  FuzzGround(const FuzzGround&) = delete;
  FuzzGround& operator=(const FuzzGround&) = delete;

  // The folder, ending in '/'.
  const std::string& folder() const { return folder_; }
  // The network an input is read into, reset to the state File > Open and
  // File > Import read into: the start-up defaults, then cleared.
  Network& cleared_network();

  // Aborts the run, a finding, with what is wrong with a network a reader
  // accepted (tests/support/accepted_network.h): it breaks the invariants,
  // holds a value that is not finite, does not save, or does not read back
  // to the same network.
  void check_accepted(const Network& net);

 private:
  struct Services;
  std::string folder_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Network> cleared_;
  std::unique_ptr<Network> net_;
};

}  // namespace zorvak::fuzz
