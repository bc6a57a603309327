// The collector of a field-by-field comparison of two networks, and how a
// difference names a table element.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/network/network.h"

namespace zorvak::testing {

// Collects the differences of one field-by-field comparison of what a file
// carries with what was read from it.
class FieldDifferences {
 public:
  template <class T>
  void same(const std::string& what, const T& expected, const T& actual) {
    if (!(expected == actual)) {
      std::ostringstream s;
      s.precision(9);
      s << what << ": expected " << expected << ", read " << actual;
      list_.push_back(s.str());
    }
  }
  // A number as its field writes it.
  void written(const std::string& what, float expected, const char* pattern, float actual) {
    same(what, parse_strict_float(format_number(expected, pattern)), actual);
  }
  void written(const std::string& what, double expected, const char* pattern, double actual) {
    same(what, parse_strict_double(format_number(expected, pattern)), actual);
  }
  std::vector<std::string> list() const { return list_; }

 private:
  std::vector<std::string> list_;
};

// How a difference names a table element: "Node_Elev(3)", "Junc_Node(3, 2)".
inline std::string at(const char* name, Index i) { return std::string(name) + "(" + std::to_string(i) + ")"; }
inline std::string at(const char* name, Index i, Index j) {
  return std::string(name) + "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
}

}  // namespace zorvak::testing
