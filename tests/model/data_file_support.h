// Shared ground of the data-file tests of both versions (tests/model/ver5 and
// tests/model/ver6): a temporary program folder with the scripted services,
// the network a read starts from, and the collector of a field-by-field
// comparison.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/clear_data.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/init_data.h"
#include "model/network/network.h"
#include "tests/support/fake_services.h"
#include "tests/support/file_lines.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {

class DataFileTest : public ::testing::Test {
 protected:
  DataFileTest() { services.folder.set(dir.folder()); }

  // A network in the state File > Open and File > Import read into: the
  // start-up defaults, then cleared.
  static std::unique_ptr<Network> cleared_network() {
    auto net = Network::create();
    Init_Data(*net);
    Clear_All_Data(*net);
    return net;
  }

  TestServices services;
  TempDir dir;
};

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
