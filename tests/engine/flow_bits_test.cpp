// Every generated mine that the nodal-pressure iteration solves keeps its
// results to the bit: the pressures, flows, densities, fan pressures and
// iteration count it writes, its convergence history, every call it makes to
// the analysis window's display and every box it shows. The fingerprints in
// the table were taken from the iteration as it stood before anything was
// added after it; the table holds the mines of seeds 1 to 60 it solved. The
// runs factor in the user's numbering, as they did then (the generated mines,
// their surface nodes numbered last, have smaller envelopes in the reverse
// Cuthill-McKee order: flow_order_test.cpp compares the two orders).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/flow_calc.h"
#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "tests/engine/fan_curve_files.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/engine/run_fingerprint.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_generator.h"
#include "tests/support/recording_display.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::bits_mine;

struct BitsCase {
  int seed;
  std::uint64_t expected;
};

// A run's boxes, collected, and its calls to the display, recorded.
class RecordedRun : public ::testing::Test {
 protected:
  testing::TestServices services;
  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
  testing::RecordingDisplay display;
};

class ConvergedRuns : public RecordedRun, public ::testing::WithParamInterface<BitsCase> {};

TEST_P(ConvergedRuns, KeepTheirBits) {
  auto net = testing::generate_network(bits_mine(GetParam().seed));
  Init_Fan_Point(*net, display, 1);
  display.clear_log();
  std::int16_t status = 0;
  Solve_Flow(*net, display, net->Flow_Tolerance, status, IterationLimitBox::Show, EnvelopeOrder::Users);
  ASSERT_EQ(status, 1);
  EXPECT_EQ(testing::run_fingerprint(*net, display, boxes.texts(), status), GetParam().expected);
}

// clang-format off
const BitsCase bits_cases[] = {
    {4, 0xd7365bc77763d926ull}, {6, 0x276d0508b113780full}, {8, 0xf4778c5f9b0121f3ull},
    {10, 0x61a26779176ed41cull}, {11, 0x63ef4aac252c4b93ull}, {12, 0x10f3f1b770db69d3ull},
    {14, 0x95ca67b251827066ull}, {18, 0x80e0336bb85eb9f9ull}, {24, 0xb876a0edf784689dull},
    {26, 0x508bd1546e752466ull}, {28, 0x4b630786cbe8f715ull}, {30, 0x6d416b8b511be3bdull},
    {36, 0x3f83ce863245c9c6ull}, {40, 0xb8020502c2fbb6f9ull}, {42, 0xd91af2083e432da0ull},
    {44, 0x1a9ddb3a6bce1738ull}, {46, 0xc2413c6cb8977912ull}, {48, 0xcec047f594fecd6cull},
    {52, 0x1088c4f729b621b6ull}, {54, 0xea9f256d22706785ull}, {56, 0x9b878bdbc48a9293ull},
    {58, 0x738334289514d226ull}, {60, 0xb7c8f45aa3e2007aull},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GeneratedMines, ConvergedRuns, ::testing::ValuesIn(bits_cases),
                         [](const auto& info) { return "Mine" + std::to_string(info.param.seed); });

// Mines whose nodes are all reached through their intakes, with an
// underground main fan among their fans, run as the Flow command runs them:
// the rule that refuses a part of the mine only an underground fan drives
// leaves them to converge with the bits they had before it.
struct ReachedCase {
  const char* name;
  std::unique_ptr<Network> (*build)();
  std::uint64_t expected;
};
void PrintTo(const ReachedCase& c, std::ostream* os) { *os << c.name; }

class ReachedThroughIntakes : public RecordedRun, public ::testing::WithParamInterface<ReachedCase> {
 protected:
  ReachedThroughIntakes() { services.folder.set(dir.folder()); }
  testing::TempDir dir;
};

TEST_P(ReachedThroughIntakes, KeepTheirBits) {
  auto net = GetParam().build();
  Calc_Flow(*net, display);
  ASSERT_NE(net->Result_Exist, 0) << "not converged";
  EXPECT_EQ(testing::run_fingerprint(*net, display, boxes.texts(), net->Result_Exist), GetParam().expected);
}

const ReachedCase reached_cases[] = {
    // The chain of an underground fan between two intakes: the mine's only
    // main fan.
    {"OnlyAnUndergroundFan", testing::underground_fan_chain, 0x0831e1551dc34488ull},
    // rep2_booster.azv: a booster (an underground main fan) 2->3 on the
    // chain from intake 1 to a surface fan at 5.
    {"BoosterAndSurfaceFan", [] { return testing::read_fan_curve_file("rep2_booster"); }, 0xe180e4a443143e37ull},
};

INSTANTIATE_TEST_SUITE_P(FlowCommand, ReachedThroughIntakes, ::testing::ValuesIn(reached_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
