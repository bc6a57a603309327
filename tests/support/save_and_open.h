// File > Save As and File > Open of a network, as the user keeps a network
// and takes it up again: what a test compares with what a check stored.
#pragma once

#include <memory>

#include "model/network/network.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {

// Saves `net` as a version 6 file in `folder` (whose program-folder services
// find the comment template) and reads it into a cleared network as File >
// Open does; the network read. A failed save or read fails the test, and so
// does a network read that does not save again byte for byte as it was read.
std::unique_ptr<Network> saved_and_opened(Network& net, const TempDir& folder);

}  // namespace zorvak::testing
