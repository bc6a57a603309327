// Which members of two networks differ: the message of a failed comparison of
// whole networks. Each differing member is named once, a table with the first
// index where it differs and how many of its elements differ in all.
#pragma once

#include <string>
#include <vector>

#include "model/network/network.h"

namespace zorvak::testing {

// Empty when `expected` == `actual`. A difference in a member that the list
// of members here does not know yet is still reported, without its name.
std::vector<std::string> network_differences(const Network& expected, const Network& actual);

}  // namespace zorvak::testing
