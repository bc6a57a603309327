// What a network that a reader accepted must be, for the tests of the readers
// and for the fuzz targets alike:
// - the network invariants hold (network_invariants.h) and every value is a
//   finite number (network_finite.h);
// - it saves as a version 6 file (once any CAD position the file cannot
//   keep, which the data check names, is mended), and that file reads back
//   to a network that holds the invariants and saves the same data lines
//   again, and whose own file reads back to an equal network. A file keeps
//   each value to the decimals of its field, so the network read back is
//   compared with the one that was read at those decimals, through the data
//   lines it saves.
#pragma once

#include <string>
#include <vector>

#include "model/network/network.h"

namespace zorvak::testing {

// One line for every fault found, empty when there is none. `cleared` is the
// state a file is read into (File > Open's); `folder`, ending in '/', takes
// the files saved, and the program folder's services take what the readers
// and writers show.
std::vector<std::string> accepted_network_faults(const Network& net, const Network& cleared, const std::string& folder);

}  // namespace zorvak::testing
