// What a data file carries of a network, compared field by field with the
// network read back from it: the message of a failed round trip through a
// version 6 file or a version 4/5 set.
#pragma once

#include <string>
#include <vector>

#include "model/network/network.h"

namespace zorvak::testing {

enum class DataFileKind {
  Ver5Set,  // the version 4/5 set of files (File > Import and Export)
  Ver6,     // the version 6 file (File > Open and Save)
};

// The differences between what a file of `kind` carries of `expected`, each
// value as its field writes it, and `actual` after a read: the counts and
// titles, the nodes with airways and their junctions, pictures and comments,
// every airway value, the intakes, the main and assist fans, the thermal rows,
// the parameters, options, results and CAD data. A version 4/5 set also
// carries the node kinds, the fans' revolution ratios, the seasonal base
// temperatures and the 3D camera, and holds comments in 12 columns; a version
// 6 file writes the camera and the scale factors as numbers of one decimal.
// Empty when they agree.
std::vector<std::string> file_data_differences(const Network& expected, const Network& actual, DataFileKind kind);

}  // namespace zorvak::testing
