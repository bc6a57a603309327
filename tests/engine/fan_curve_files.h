// The networks of tests/fixtures/fan-curves (each file's solution in its
// README), read as File > Open reads them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/network/network.h"
#include "model/ver6/ver6_file.h"

namespace zorvak::testing {

// tests/fixtures/fan-curves/<name>.azv; a file that cannot be read fails the
// test. The platform's folder service must name a folder.
inline std::unique_ptr<Network> read_fan_curve_file(const std::string& name) {
  auto net = Network::create();
  Init_Data(*net);
  Clear_All_Data(*net);
  std::string failure;
  EXPECT_TRUE(Read_Ver6_Data_File(*net, std::string(ZORVAK_FIXTURES_DIR) + "/fan-curves/" + name + ".azv", &failure))
      << failure;
  return net;
}

}  // namespace zorvak::testing
