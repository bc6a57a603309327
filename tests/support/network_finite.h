// Which floating-point values of a network are not finite numbers: every
// float and double member, every element of its tables and the 3D view's
// camera, each named with its first index that holds no finite number.
#pragma once

#include <string>
#include <vector>

#include "model/network/network.h"

namespace zorvak::testing {

// One line for every member holding a value that is infinite or not a
// number ("Airway_Peri(3, 1): nan (and 2 more)"); empty when all are finite.
std::vector<std::string> non_finite_values(const Network& net);

}  // namespace zorvak::testing
