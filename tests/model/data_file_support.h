// Shared ground of the data-file tests of both versions (tests/model/ver5 and
// tests/model/ver6): a temporary program folder with the scripted services,
// the network a read starts from; the field-by-field comparison of what a
// file carries is tests/support/file_data_differences.h.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/network/network.h"
#include "tests/support/fake_services.h"
#include "tests/support/field_differences.h"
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

}  // namespace zorvak::testing
