// The generated mines of the tests and benchmarks are sound networks.
#include "tests/support/network_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/network/lookup_tables.h"
#include "tests/support/network_invariants.h"

namespace zorvak {
namespace {

using testing::MineLayout;
using testing::Numbering;

// Generates mines from small layouts and checks the finished networks against the counts,
// elevations and numbers that the layouts ask for. One layout with doors, regulators, closed
// airways and assist fans serves several tests, each of which changes a single setting and looks
// for what must and must not follow from it. The seed is fixed at 11, so two mines that differ
// only in numbering or in their underground fans can be compared node by node. The last tests
// cover the node capacity and an unusable given order, both refused with std::invalid_argument.
MineLayout rich_mine(Numbering numbering) {
  MineLayout m;
  m.levels = 3;
  m.rows = 4;
  m.columns = 5;
  m.intake_shafts = 2;
  m.fan_shafts = 3;
  m.doors = 2;
  m.regulators = 3;
  m.closed_airways = 2;
  m.assist_fans = 2;
  m.elevation_jitter = 20;
  m.temp_gradient = 0.03f;
  m.numbering = numbering;
  m.seed = 11;
  return m;
}

// Nodes and slots both count from 1. An airway takes one slot at each of its two ends, so a
// property held at both ends is counted twice for each airway.
int count_slots(const Network& net, auto&& predicate) {
  int count = 0;
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) count += predicate(n, k) ? 1 : 0;
  return count;
}

class GeneratedMine : public ::testing::TestWithParam<Numbering> {};

TEST_P(GeneratedMine, PassesTheInvariantsWithEveryElementAsAsked) {
  MineLayout layout = rich_mine(GetParam());
  if (GetParam() == Numbering::Given) {
    // The order needs one number for each node, so it is sized from the finished layout. With 65
    // nodes the first entry becomes 65 and the last becomes 1.
    layout.order.resize(static_cast<std::size_t>(testing::node_count(layout)));
    std::iota(layout.order.rbegin(), layout.order.rend(), 1);  // last generated node first
  }
  auto net = testing::generate_network(layout);
  EXPECT_TRUE(testing::network_invariants_hold(*net));
  // The levels give 3 * 4 * 5 = 60 nodes and each of the 2 + 3 shafts adds one more, 65 in all.
  EXPECT_EQ(net->NNode, 3 * 4 * 5 + 5);
  EXPECT_EQ(net->NIntake, 2);
  EXPECT_EQ(net->NMain_Fan, 3);
  EXPECT_EQ(net->NAssist_Fan, 2);
  for (std::int16_t f = 1; f <= net->NMain_Fan; ++f) {
    // A fan on a shaft has the same node for suction and discharge, unlike the underground fans
    // tested further down.
    EXPECT_EQ(net->MFan_Suction(f), net->MFan_Discharge(f));
    EXPECT_GT(net->MFan_Limit_Flow(f), 0.0f);
    EXPECT_GT(net->MFan_Coef(f, 0), 0.0f);
  }
  auto kind = [&](std::int16_t type) {
    return count_slots(*net, [&](std::int16_t n, std::int16_t k) { return net->Airway_Type(n, k) == type; });
  };
  EXPECT_EQ(kind(element_kind::Door), 2 * 2);
  EXPECT_EQ(kind(element_kind::Regulator), 2 * 3);
  EXPECT_EQ(kind(element_kind::AssistFan), 2);
  // An assist fan has a direction, so its two slots carry opposite signs: two fans give two
  // positive and two negative slots, where two doors give four equal ones.
  EXPECT_EQ(kind(-element_kind::AssistFan), 2);
  EXPECT_EQ(count_slots(*net, [&](std::int16_t n, std::int16_t k) { return net->Airway_Stop(n, k) == 1; }), 2 * 2);
  for (std::int16_t a = 1; a <= net->NAssist_Fan; ++a) {
    std::int16_t s = net->AFan_Suction(a);
    std::int16_t k = 0;
    // k stays 0 when no slot of the suction node leads to the discharge node. The assertion then
    // ends the test before slot 0 is read.
    for (std::int16_t j = 1; j <= net->Node_NJunc(s); ++j)
      if (net->Junc_Node(s, j) == net->AFan_Discharge(a)) k = j;
    ASSERT_GT(k, 0);
    EXPECT_EQ(net->Airway_Type(s, k), element_kind::AssistFan);
  }
  if (GetParam() == Numbering::Given) {
    // The surface nodes come last in generation order, so first here.
    EXPECT_NE(net->Node_Kind(1), node_kind::Ordinary);
    // The first node generated, on level 1 (100 m down, up to 20 m either way), comes last.
    EXPECT_LE(net->Node_Elev(net->NNode), -80);
    EXPECT_GE(net->Node_Elev(net->NNode), -120);
  }
}

INSTANTIATE_TEST_SUITE_P(NetworkGenerator, GeneratedMine,
                         ::testing::Values(Numbering::RowByRow, Numbering::Random, Numbering::Given),
                         [](const auto& info) {
                           // These names become the suffixes of the test names, which would
                           // otherwise be plain indices.
                           return std::string(info.param == Numbering::RowByRow ? "RowByRow"
                                              : info.param == Numbering::Random ? "Random"
                                                                                : "Given");
                         });

TEST(NetworkGenerator, UndergroundFansSitOnAirwaysOfTheLevels) {
  MineLayout layout = rich_mine(Numbering::RowByRow);
  layout.underground_fans = 2;
  auto net = testing::generate_network(layout);
  EXPECT_TRUE(testing::network_invariants_hold(*net));
  ASSERT_EQ(net->NMain_Fan, 3 + 2);
  // The fans on the three shafts keep numbers 1 to 3, so the two underground ones are 4 and 5.
  for (std::int16_t f = 4; f <= 5; ++f) {
    const std::int16_t s = net->MFan_Suction(f);
    const std::int16_t d = net->MFan_Discharge(f);
    EXPECT_NE(s, d);
    EXPECT_EQ(net->Node_Kind(s), node_kind::FanSuction);
    // Level 1 lies 100 m down with a jitter of up to 20 m, so its highest node is at -80 and a
    // bound of -50 leaves room.
    EXPECT_LT(net->Node_Elev(s), -50);
    bool joined = false;
    for (std::int16_t k = 1; k <= net->Node_NJunc(s); ++k) joined = joined || net->Junc_Node(s, k) == d;
    EXPECT_TRUE(joined) << "fan " << f;
  }
  // The layout without them is the same mine as before.
  auto plain = testing::generate_network(rich_mine(Numbering::RowByRow));
  EXPECT_EQ(plain->NMain_Fan, 3);
  // Asking for underground fans must not disturb the elevations drawn from the same seed, so they
  // are compared exactly.
  for (std::int16_t n = 1; n <= plain->NNode; ++n) EXPECT_EQ(plain->Node_Elev(n), net->Node_Elev(n)) << n;
}

TEST(NetworkGenerator, TheNumberingRelabelsTheSameMine) {
  auto rows = testing::generate_mine_graph(rich_mine(Numbering::RowByRow));
  auto random = testing::generate_mine_graph(rich_mine(Numbering::Random));
  ASSERT_EQ(rows.airways.size(), random.airways.size());
  std::vector<std::int32_t> numbers = random.number;
  // Once sorted, the numbers must read 1, 2, 3 and so on, which rules out gaps and duplicates. The
  // copy leaves random.number in its own order for the comparison below.
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<std::int32_t>(i + 1));
  EXPECT_NE(random.number, rows.number);
  for (std::size_t i = 0; i < rows.airways.size(); ++i) {
    // The ends match although the numbers differ, so an airway refers to its nodes by generation
    // order and not by their numbers.
    EXPECT_EQ(rows.airways[i].from, random.airways[i].from);
    EXPECT_EQ(rows.airways[i].resistance, random.airways[i].resistance);
  }
}

TEST(NetworkGenerator, FillsTheNetworkToItsCapacity) {
  MineLayout m;
  m.levels = 4;
  m.rows = 9;
  m.columns = 15;
  m.intake_shafts = 4;
  m.fan_shafts = 6;
  // 4 * 9 * 15 + 10 = 550 nodes, exactly the capacity.
  auto net = testing::generate_network(m);
  EXPECT_EQ(net->NNode, capacity::nodes);
  EXPECT_TRUE(testing::network_invariants_hold(*net));
  // One more column gives 4 * 9 * 16 + 10 = 586 nodes, too many for a network. The bare graph
  // still takes them, and its adjacency has one entry more than there are nodes, 587.
  m.columns = 16;
  EXPECT_THROW(testing::generate_network(m), std::invalid_argument);
  // The bare graph has no such limit.
  EXPECT_EQ(testing::generate_mine_graph(m).adjacency().size(), static_cast<std::size_t>(4 * 9 * 16 + 10 + 1));
}

TEST(NetworkGenerator, AGivenOrderMustNumberEveryNodeOnce) {
  MineLayout m;
  m.numbering = Numbering::Given;
  // The numbers are distinct and start at 1, so what fails is their count against the nodes of the
  // default layout.
  m.order = {1, 2, 3};
  EXPECT_THROW(testing::generate_mine_graph(m), std::invalid_argument);
}

}  // namespace
}  // namespace zorvak
