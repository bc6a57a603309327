// Every generated mine through whose intake nodes no air leaves keeps the
// bits of its temperature passes: one call of the annual solver from the
// flows of a flow run, and one call of the seasonal solver after it, write
// the same temperatures, humidities, densities, distances and curves and show
// the same progress as the passes did before the wet bulbs were taken from
// the relaxed air and the air leaving through an intake node was followed.
// The fingerprints in the table were taken from the passes as they stood
// then; the wet bulbs are left out of them, as they moved.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/airway_climate.h"
#include "engine/annual_solver.h"
#include "engine/flow_calc.h"
#include "engine/seasonal_solver.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/engine/run_fingerprint.h"
#include "tests/engine/seasonal_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_generator.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

// Whether air flows from an airway into one of the network's intake nodes.
bool air_leaves_through_an_intake(const Network& net) {
  for (std::int16_t j = 1; j <= net.NIntake; ++j) {
    const std::int16_t n = net.Intake_Node(j);
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k)
      if (net.Airway_Flow(n, k) < 0.0f) return true;
  }
  return false;
}

// What a temperature pass leaves of the air, but the wet bulbs.
void add_air(testing::Fingerprint& f, const Network& net) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    f.add(net.Node_Temp(n));
    f.add(net.Node_Temp_Annual(n));
    f.add(net.Node_Hum(n));
    f.add(net.Node_TLeng(n));
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      f.add(net.Airway_Temp(n, k));
      f.add(net.Airway_Temp_Annual(n, k));
      f.add(net.Airway_Hum(n, k));
      f.add(net.Airway_Density(n, k));
    }
  }
}

void add_display(testing::Fingerprint& f, const testing::RecordingDisplay& display) {
  for (const std::string& line : display.log()) f.add(line);
}

struct PassBits {
  int seed;
  std::uint64_t annual;    // one call of the annual solver
  std::uint64_t seasonal;  // then one call of the seasonal solver for mid winter
};

class TemperaturePasses : public ::testing::TestWithParam<PassBits> {
 protected:
  testing::TestServices services;
  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
  testing::RecordingDisplay display;
};

TEST_P(TemperaturePasses, KeepTheirBits) {
  auto net = testing::generate_network(testing::bits_mine(GetParam().seed));
  testing::seasonal_parameters(*net);
  net->Wet_Method_Tag = "evaporate";
  Calc_Flow(*net, display);
  ASSERT_NE(net->Result_Exist, 0);
  ASSERT_FALSE(air_leaves_through_an_intake(*net));

  const KindFactorTable factors = Standard_Kind_Factor();
  display.clear_log();
  float dTmax = 0.0f;
  std::int16_t abort = 0;
  const std::int16_t annual_passes = Solve_Annual_Temp(*net, display, dTmax, factors, abort);
  ASSERT_EQ(abort, 0);
  testing::Fingerprint annual;
  annual.add(annual_passes);
  annual.add(dTmax);
  add_air(annual, *net);
  add_display(annual, display);

  display.clear_log();
  const std::int16_t month = 1;
  const std::int16_t seasonal_passes = Solve_Seasonal_Temp(*net, display, month, factors, abort);
  ASSERT_EQ(abort, 0);
  testing::Fingerprint seasonal;
  seasonal.add(seasonal_passes);
  add_air(seasonal, *net);
  for (std::int16_t c = 1; c <= net->NTemp_Curve; ++c) {
    seasonal.add(net->Curve_Node1(c));
    seasonal.add(net->Curve_Node2(c));
    for (std::int16_t p = 1; p <= seasonal_curve_points; ++p) seasonal.add(net->Curve_Temp(c, p));
  }
  add_display(seasonal, display);

  EXPECT_EQ(annual.value(), GetParam().annual);
  EXPECT_EQ(seasonal.value(), GetParam().seasonal);
}

// clang-format off
const PassBits pass_cases[] = {
    {1, 0x28efa2bf964b802aull, 0x5a678b4812a51bc8ull},
    {2, 0x4106e9fa3c64e30full, 0x8de6773107667bc3ull},
    {3, 0x76ceb3d35d702090ull, 0xb68862f58719b78eull},
    {4, 0x8aa35db4810deeafull, 0x7240010d9a0ed2b5ull},
    {5, 0x26e7b383178a1057ull, 0xc8ec58a6c96b8245ull},
    {6, 0x092882f62a504651ull, 0xc9aa80b6bbe7bae6ull},
    {7, 0x6b0135ad00c25342ull, 0x8353061e52ff5255ull},
    {8, 0x0cea382693317fabull, 0x7a3da536666b0cdfull},
    {9, 0xdefcb3554287aa8cull, 0x312905bb96e835c1ull},
    {10, 0xec1e4123948e65c0ull, 0xc95b5c670ef90d9bull},
    {11, 0xd28f31c39dd1c20full, 0x683693e926d18a76ull},
    {12, 0xfb2c0ae3cc39b481ull, 0xa8b9359266968666ull},
    {13, 0xa3550c43fa0e543bull, 0xbad110baa4599703ull},
    {14, 0xf830dc8a80ce78dfull, 0x01ccd90ed91dcfb5ull},
    {15, 0xd016ad5db7dfbe27ull, 0x7b809297d014dbfbull},
    {16, 0x5f08bb0c7c9ac44aull, 0x4cde06a3e8ad71b8ull},
    {17, 0x263d2a07993e0780ull, 0xc6e70d3ce15435e7ull},
    {18, 0x6eafbdb2dc31fc98ull, 0x4f2877439b659140ull},
    {19, 0x7a2614ce42805d1aull, 0xd65c419ad7103e7full},
    {20, 0x338307866ec06133ull, 0x99ef1e2b4fced74cull},
    {21, 0xf2cc60e588d02fb1ull, 0x2c605e50918e3b49ull},
    {22, 0x85ffff61bef63972ull, 0x314736f6e1a22532ull},
    {23, 0x3534bdf981e76f49ull, 0x97698a1f68c597a8ull},
    {24, 0x904a1fbcfff11fddull, 0x3c71144f45574120ull},
    {25, 0xa4204be80088bf07ull, 0xf3d5d1e9c66dd5ecull},
    {26, 0x84a835dcc1399373ull, 0x7c12127bfd066ee7ull},
    {27, 0x6d852fbcfa976062ull, 0x2346c1a9391fee92ull},
    {28, 0xed786579c7210219ull, 0x6dbbe89ba8c065a3ull},
    {29, 0x3a14934d45385fa8ull, 0x016b675a46ec72b5ull},
    {30, 0x162ed6eb2ea9f58bull, 0x7a05d927f294ddf1ull},
    {31, 0x78854f566a3fe6f2ull, 0x46424d8ff925b736ull},
    {32, 0xc5f2a6e8d71d6574ull, 0x32343e6343779ebaull},
    {33, 0x65734b555d816d13ull, 0x9c474e99f0bb5004ull},
    {34, 0x7a33ff1534790d26ull, 0xfae73aaaf78dd445ull},
    {35, 0x0f4e9d9a39bd2fa3ull, 0x05bcbc6d25be51d2ull},
    {36, 0xe6608ee749be962bull, 0xb9c1503979d92524ull},
    {37, 0x861d548eb92be073ull, 0xdff55a9d89d3cbb5ull},
    {38, 0x0481a8d998b46a1eull, 0xceabf060230a0df2ull},
    {39, 0xa819c941649a7c8bull, 0x464a797c965ca56cull},
    {40, 0x60f38f9406c185dcull, 0xab5305bce7754211ull},
    {41, 0x3110518b42f76107ull, 0x9e11c27e61bb1788ull},
    {42, 0xd191565fe8decbffull, 0xa61b49c07648cbfaull},
    {43, 0xeb6192a5bff216f1ull, 0xa0680c203e66e121ull},
    {44, 0xa186772add5a70a6ull, 0xcf86e88ca7b2480cull},
    {45, 0x49c484b3c40bcebcull, 0xb8a78c08e5b15631ull},
    {46, 0xe96164aad62b21daull, 0x4254d08a177268ceull},
    {47, 0xad10d1e60bc41f50ull, 0x4fceebf369fbf58eull},
    {48, 0x5762c36e8c9db7edull, 0xfa0bf7f0308a32b0ull},
    {49, 0xf6b01f82fb4b4824ull, 0xeb8ad592cdfab3b3ull},
    {50, 0x8a1d1882885df6f4ull, 0x070d1492b4e6c781ull},
    {51, 0xe8ab6088cc44ade4ull, 0xba8f391e0c9fdff5ull},
    {52, 0x1bd556e6ed5ccde9ull, 0x7a48cff599ad6c19ull},
    {53, 0x17f7e14e70f77565ull, 0x73b24dbf6d70e0bfull},
    {54, 0xfd906e90618a1cfdull, 0x83b8ec755ccd50dcull},
    {55, 0x8dd6ecb38c5f4f89ull, 0x7f6ec2af538f9a99ull},
    {56, 0x738c5f14b45a2d42ull, 0x2826b03d57105f84ull},
    {57, 0x94ca4e1742d32957ull, 0x0df1c06664cd9c17ull},
    {58, 0x29a60a02ded5af21ull, 0xe8ee35ebf5a2404cull},
    {59, 0xbc8f514f3dcbe6d4ull, 0xa4d3a045d0d9bf4aull},
    {60, 0x80724c726b3ebb01ull, 0xe80ee7c8d8cc713full},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GeneratedMines, TemperaturePasses, ::testing::ValuesIn(pass_cases),
                         [](const auto& info) { return "Mine" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace zorvak
