// Every generated mine through whose intake nodes no air leaves keeps the
// bits of its temperature passes: one call of the annual solver from the
// flows of a flow run, and one call of the seasonal solver after it, write
// the same temperatures, humidities, densities, distances and curves and show
// the same progress as the passes did before the wet bulbs were taken from
// the relaxed air and the air leaving through an intake node was followed.
// The fingerprints in the table were taken from the passes as they stood
// then, the wet bulbs left out, as they moved; the text the annual pass shows
// of each node's wet bulb is in them as it stands since the wet bulb is the
// root of its balance to a thousandth of a degree, taken by the rule of every
// wet bulb shown. The mines whose air comes round again (13, 16, 19, 31, 35,
// 41, 43, 47, 59) changed once more when the nodes computed from air that was
// left out were computed again until they settle; the others keep their
// passes to the bit.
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
    {1, 0x4507ae7a9815e32cull, 0x5a678b4812a51bc8ull},
    {2, 0x48680022087e1f09ull, 0x8de6773107667bc3ull},
    {3, 0x4d2e62bbff73daddull, 0xb68862f58719b78eull},
    {4, 0x14d4bbaa55c0a84dull, 0x7240010d9a0ed2b5ull},
    {5, 0xa94d9b6096025b5bull, 0xc8ec58a6c96b8245ull},
    {6, 0x496da96303cd6f85ull, 0xc9aa80b6bbe7bae6ull},
    {7, 0x77e1210edd2bf045ull, 0x8353061e52ff5255ull},
    {8, 0xb89e83f551f0803eull, 0x7a3da536666b0cdfull},
    {9, 0xab1ac96cec00149bull, 0x312905bb96e835c1ull},
    {10, 0xae4f1691556cda0full, 0xc95b5c670ef90d9bull},
    {11, 0xa0127d1ffda1ce89ull, 0x683693e926d18a76ull},
    {12, 0xd31593f6176a7026ull, 0xa8b9359266968666ull},
    {13, 0x5977d09d21b2bd6full, 0xfdca12899a98095dull},
    {14, 0x3c0056b222123ca3ull, 0x01ccd90ed91dcfb5ull},
    {15, 0xc2867a20aefb846cull, 0x7b809297d014dbfbull},
    {16, 0x5779185d1d9a1714ull, 0x7cb2eef745d175b2ull},
    {17, 0xd859673f01efb5d9ull, 0xc6e70d3ce15435e7ull},
    {18, 0xa61dc43c90df28a4ull, 0x4f2877439b659140ull},
    {19, 0x43e75ef3c40fc9f3ull, 0x0c0eaa35f73e63d1ull},
    {20, 0xdbfdcdecf3aba7beull, 0x99ef1e2b4fced74cull},
    {21, 0x85397d230e70863dull, 0x2c605e50918e3b49ull},
    {22, 0x31cdd0622c1ce835ull, 0x314736f6e1a22532ull},
    {23, 0xdc5258260b381686ull, 0x97698a1f68c597a8ull},
    {24, 0xee1fc7b58e6fd6d5ull, 0x3c71144f45574120ull},
    {25, 0xf23b0f8e2b9ac3f7ull, 0xf3d5d1e9c66dd5ecull},
    {26, 0x139d15d80b40042eull, 0x7c12127bfd066ee7ull},
    {27, 0x0090a0d769b30dc7ull, 0x2346c1a9391fee92ull},
    {28, 0x6f2e7ecba625d952ull, 0x6dbbe89ba8c065a3ull},
    {29, 0x50ab69a66054476full, 0x016b675a46ec72b5ull},
    {30, 0xb616481cffc9ac9full, 0x7a05d927f294ddf1ull},
    {31, 0x7f5a4640c8a86979ull, 0xaca9c26c23e13db6ull},
    {32, 0x98953d2db3aae4aeull, 0x32343e6343779ebaull},
    {33, 0xf8f2e49614d995b5ull, 0x9c474e99f0bb5004ull},
    {34, 0x66256c1630ff54b2ull, 0xfae73aaaf78dd445ull},
    {35, 0x6244a5ddec2d3676ull, 0xef53aa37235e5fb9ull},
    {36, 0x54139da34e0279d8ull, 0xb9c1503979d92524ull},
    {37, 0x422a93757d23a009ull, 0xdff55a9d89d3cbb5ull},
    {38, 0x5a78514ca87c907cull, 0xceabf060230a0df2ull},
    {39, 0xa32b6556ddc5583dull, 0x464a797c965ca56cull},
    {40, 0xa2bc3170b94a8805ull, 0xab5305bce7754211ull},
    {41, 0x67369be85e3ca41bull, 0xe3cf1ac95da4d268ull},
    {42, 0x54e8a90796d26c33ull, 0xa61b49c07648cbfaull},
    {43, 0x4ac0af93d65ac193ull, 0xac4f8d07af005bf9ull},
    {44, 0xf365a9ad37541cb3ull, 0xcf86e88ca7b2480cull},
    {45, 0xa35b045adc689606ull, 0xb8a78c08e5b15631ull},
    {46, 0xf2918dc187e85c67ull, 0x4254d08a177268ceull},
    {47, 0x254107d0dc12f216ull, 0x6b282e9324ca7ed5ull},
    {48, 0x69c3d87e971f7e64ull, 0xfa0bf7f0308a32b0ull},
    {49, 0x494f850a06ab7914ull, 0xeb8ad592cdfab3b3ull},
    {50, 0xaa7f542adf79a697ull, 0x070d1492b4e6c781ull},
    {51, 0x630a23d1d329ddcbull, 0xba8f391e0c9fdff5ull},
    {52, 0xbcb77fbb92b47b5eull, 0x7a48cff599ad6c19ull},
    {53, 0x119224273493c462ull, 0x73b24dbf6d70e0bfull},
    {54, 0x7558796f840ac99dull, 0x83b8ec755ccd50dcull},
    {55, 0x236f33592dd7b6dbull, 0x7f6ec2af538f9a99ull},
    {56, 0x2bf4aa284eb60b48ull, 0x2826b03d57105f84ull},
    {57, 0x02d3835fc2d96275ull, 0x0df1c06664cd9c17ull},
    {58, 0xa137e3047702cd04ull, 0xe8ee35ebf5a2404cull},
    {59, 0x5488921d2fb84d49ull, 0x2cf550f7695702c4ull},
    {60, 0x393b847e00c7931dull, 0xe80ee7c8d8cc713full},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GeneratedMines, TemperaturePasses, ::testing::ValuesIn(pass_cases),
                         [](const auto& info) { return "Mine" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace zorvak
