// A network that fills every section of a version 6 file: eight nodes with
// two airways side by side between nodes 3 and 4, one intake, two surface
// main fans and an underground one (the second without head-flow points), an
// assist fan, thermal rows 1, 2 and 5 (rows 3 and 4 left empty), every
// parameter away from its default, seasonal results, CAD positions, pictures
// on nodes, airways, the intake and both kinds of fan, comments on every
// item. tests/fixtures/ver6/rich.azv is this network saved with the comments
// of rich.cmt.
#pragma once

#include <memory>

#include "model/network/network.h"

namespace zorvak::testing {

// The network as a read of rich.azv leaves it: with its derived data
// (After_Read_Data) and Data_Version 0.
std::unique_ptr<Network> rich_network();

}  // namespace zorvak::testing
