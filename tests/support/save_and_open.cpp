/*
 * Takes a network through save, read and a second save, then compares the bytes of the two files.
 */
#include "tests/support/save_and_open.h"

#include <gtest/gtest.h>

#include <string>

#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/ver6/ver6_file.h"

namespace zorvak::testing {

std::unique_ptr<Network> saved_and_opened(Network& net, const TempDir& folder) {
  const std::string first = folder.file("saved.azv");
  std::string failure;
  EXPECT_TRUE(Save_Ver6_Data_File(net, first, &failure)) << failure;
  auto opened = Network::create();
  Init_Data(*opened);
  Clear_All_Data(*opened);
  EXPECT_TRUE(Read_Ver6_Data_File(*opened, first, &failure)) << failure;
  const std::string second = folder.file("again.azv");
  EXPECT_TRUE(Save_Ver6_Data_File(*opened, second, &failure)) << failure;
  // EXPECT_TRUE records a failure and goes on, so after a save that left no file, read_bytes
  // throws here.
  EXPECT_EQ(read_bytes(first), read_bytes(second));
  return opened;
}

}  // namespace zorvak::testing
