// The lines of a data file as the program writes them, ended by CR LF.
#pragma once

#include <string>
#include <vector>

namespace zorvak::testing {

// A file's lines without their CR LF ends; a last line without an end is kept
// when it is not empty.
std::vector<std::string> lines_of(const std::string& bytes);
// The lines joined again, each ended by CR LF.
std::string joined(const std::vector<std::string>& lines);
// Where two files first differ, line by line; empty when they are equal.
std::string first_difference(const std::string& expected, const std::string& actual);

}  // namespace zorvak::testing
