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
#include <cstring>
#include <string>
#include <vector>

#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_generator.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::MineLayout;
using testing::Numbering;

// FNV-1a over the bytes of everything a run leaves behind.
class Fingerprint {
 public:
  template <typename T>
  void add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) mix(b);
  }
  void add(const std::string& text) {
    for (char c : text) mix(static_cast<unsigned char>(c));
    mix(0);
  }
  std::uint64_t value() const { return hash_; }

 private:
  void mix(unsigned char b) {
    hash_ ^= b;
    hash_ *= 1099511628211ull;
  }
  std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t fingerprint(const Network& w, const testing::RecordingDisplay& display,
                          const std::vector<std::string>& boxes, std::int16_t status) {
  Fingerprint f;
  f.add(status);
  f.add(w.Iter_No);
  for (std::int16_t n = 1; n <= w.NNode; ++n) {
    f.add(w.Node_Press(n));
    f.add(w.Node_Press_Old(n));
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) {
      f.add(w.Airway_Flow(n, k));
      f.add(w.Airway_Density(n, k));
    }
  }
  for (std::int16_t i = 1; i <= w.NMain_Fan; ++i) f.add(w.MFan_Press(i));
  for (Index i = 0; i <= capacity::nodes; ++i) f.add(w.Conv_History(i));
  for (const std::string& line : display.log()) f.add(line);
  for (const std::string& text : boxes) f.add(text);
  return f.value();
}

struct BitsCase {
  int seed;
  std::uint64_t expected;
};

// Mines of one to three levels with one to three surface fans, every second
// one with an underground main fan as well, on shafts from 0.65 to 5 murgue.
MineLayout bits_mine(int seed) {
  MineLayout m;
  m.seed = static_cast<std::uint32_t>(seed);
  m.levels = 1 + seed % 3;
  m.rows = 3;
  m.columns = 4 + seed % 3;
  m.intake_shafts = 1 + seed % 2;
  m.fan_shafts = 1 + (seed / 2) % 3;
  m.underground_fans = seed % 2;
  m.doors = 1 + seed % 2;
  m.regulators = 1 + seed % 3;
  m.closed_airways = seed % 3;
  m.assist_fans = (seed / 3) % 2;
  m.elevation_jitter = 25;
  m.temp_gradient = 0.03f;
  m.drift_resistance = seed % 4 == 0 ? 2.0f : 7.0f;
  const float shafts[] = {0.65f, 1.5f, 3.0f, 5.0f};
  m.shaft_resistance = shafts[(seed / 4) % 4];
  m.numbering = seed % 5 == 0 ? Numbering::Random : Numbering::RowByRow;
  return m;
}

class ConvergedRuns : public ::testing::TestWithParam<BitsCase> {
 protected:
  testing::TestServices services;
  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
  testing::RecordingDisplay display;
};

TEST_P(ConvergedRuns, KeepTheirBits) {
  auto net = testing::generate_network(bits_mine(GetParam().seed));
  Init_Fan_Point(*net, display, 1);
  display.clear_log();
  std::int16_t status = 0;
  Solve_Flow(*net, display, net->Flow_Tolerance, status, IterationLimitBox::Show, EnvelopeOrder::Users);
  ASSERT_EQ(status, 1);
  EXPECT_EQ(fingerprint(*net, display, boxes.texts(), status), GetParam().expected);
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

}  // namespace
}  // namespace zorvak
