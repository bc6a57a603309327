// The CAD plan's positions and the version 6 file: what the file keeps, a
// file holding a position beyond it (written by another program) that opens
// as it stands, and the save that fails on such a position naming its node.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/kept_cad_positions.h"
#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/ver6_test_support.h"
#include "tests/support/accepted_network.h"

namespace zorvak::testing {
namespace {

TEST(KeptCadPositions, AreThoseTheTenColumnsOfTheFieldHold) {
  EXPECT_EQ(lowest_kept_cad_position(), -999.9999f);
  EXPECT_EQ(highest_kept_cad_position(), 9999.999f);
  struct Case {
    float x;
    bool kept;
    float beyond;
  };
  const Case cases[] = {
      {0.5f, true, 0.0f},
      {-999.9999f, true, 0.0f},
      {9999.999f, true, 0.0f},
      {-1000.0f, false, 1000.0f - 999.9999f},
      {10000.0f, false, 10000.0f - 9999.999f},
      {-2320.4f, false, 2320.4f - 999.9999f},
      {std::numeric_limits<float>::quiet_NaN(), false, std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cad_position_kept(c.x), c.kept) << c.x;
    EXPECT_FLOAT_EQ(distance_beyond_kept(c.x), c.beyond) << c.x;
  }
}

class Ver6CadPositions : public Ver6Test {};

// rich.azv with node 7 at -2320.4 across, in the ten columns of its field.
TEST_F(Ver6CadPositions, APositionBeyondTheFileOpensAndItsSaveFailsNamingTheNode) {
  const std::string path = fixture_with("rich.azv", [](std::vector<std::string>& lines) {
    for (std::string& line : lines)
      if (line == "    7   0.12345   0.10000") line = "    7-2320.4000   0.10000";
  });
  const std::unique_ptr<Network> net = read_ok(path);
  EXPECT_EQ(net->CAD_X(7), -2320.4f);
  EXPECT_EQ(first_node_not_kept(*net), 7);
  EXPECT_NO_THROW(check_ver6_savable(*net)) << "an import is not refused for it";
  EXPECT_TRUE(accepted_network_faults(*net, *cleared_network(), dir.folder()).empty());

  services.boxes.expect_text_containing(save_failure_text);
  std::string failure;
  EXPECT_FALSE(Save_Ver6_Data_File(*net, dir.file("saved.azv"), &failure));
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(failure,
            "section 20 (CAD colours and positions): node 7: its CAD position -2320.4, 0.1 lies beyond "
            "-999.9999 .. 9999.999, the positions a data file keeps");

  // Without CAD positions nothing of them is written, and the save succeeds.
  net->CAD_Exist = 0;
  save_ok(*net, dir.file("saved.azv"));
}

}  // namespace
}  // namespace zorvak::testing
