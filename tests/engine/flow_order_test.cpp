// The order in which the flow solver factors its envelope: the reverse
// Cuthill-McKee order, the choice of the smaller envelope (a tie keeps the
// user's numbering), and flow runs that agree whatever the numbering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "engine/envelope_order.h"
#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "model/init_data.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_generator.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using Neighbours = std::vector<std::vector<std::int32_t>>;
using testing::MineLayout;
using testing::Numbering;
using testing::TestServices;

Neighbours lists(Index rows, const std::vector<std::pair<int, int>>& edges) {
  Neighbours n(static_cast<std::size_t>(rows + 1));
  for (auto [a, b] : edges) {
    n[static_cast<std::size_t>(a)].push_back(b);
    n[static_cast<std::size_t>(b)].push_back(a);
  }
  return n;
}

Neighbours renumbered(const Neighbours& neighbours, const std::vector<std::int32_t>& row_of) {
  Neighbours result(neighbours.size());
  for (std::size_t n = 1; n < neighbours.size(); ++n)
    for (std::int32_t m : neighbours[n])
      result[static_cast<std::size_t>(row_of[n])].push_back(row_of[static_cast<std::size_t>(m)]);
  return result;
}

Index envelope(Index rows, const Neighbours& neighbours) {
  EnvelopeProfile p;
  make_band_profile(rows, neighbours, p);
  return p.total();
}

struct OrderCase {
  const char* name;
  Index rows;
  std::vector<std::pair<int, int>> edges;
  Index envelope;  // of the reverse Cuthill-McKee order
};

class ReverseCuthillMcKee : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReverseCuthillMcKee, GivesAPermutationWithTheExpectedEnvelope) {
  const OrderCase& c = GetParam();
  const Neighbours neighbours = lists(c.rows, c.edges);
  const std::vector<std::int32_t> row_of = reverse_cuthill_mckee(c.rows, neighbours);
  std::vector<std::int32_t> rows(row_of.begin() + 1, row_of.end());
  std::sort(rows.begin(), rows.end());
  std::vector<std::int32_t> expected(static_cast<std::size_t>(c.rows));
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(envelope(c.rows, renumbered(neighbours, row_of)), c.envelope);
}

// A 3 x 4 grid numbered column by column against its rows: 1..4 along the
// first row would be row by row.
std::vector<std::pair<int, int>> grid_by_columns() {
  std::vector<std::pair<int, int>> edges;
  auto id = [](int r, int c) { return c * 3 + r + 1; };
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      if (c + 1 < 4) edges.emplace_back(id(r, c), id(r, c + 1));
      if (r + 1 < 3) edges.emplace_back(id(r, c), id(r + 1, c));
    }
  return edges;
}

INSTANTIATE_TEST_SUITE_P(EnvelopeOrder, ReverseCuthillMcKee,
                         ::testing::Values(OrderCase{"Chain", 5, {{3, 1}, {1, 5}, {5, 2}, {2, 4}}, 9},
                                           OrderCase{"Star", 5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}, 9},
                                           OrderCase{"TwoPartsAndALoneNode", 6, {{1, 4}, {4, 6}, {2, 5}}, 9},
                                           OrderCase{"NoAirways", 3, {}, 3},
                                           // One position fewer than numbering across the short side (41).
                                           OrderCase{"Grid", 12, grid_by_columns(), 40}),
                         [](const auto& info) { return std::string(info.param.name); });

class FlowOrder : public ::testing::Test {
 protected:
  std::int16_t solve(Network& net, EnvelopeOrder order, float tolerance = 0.0f) {
    Init_Fan_Point(net, display, 1);
    std::int16_t status = 0;
    Solve_Flow(net, display, tolerance > 0.0f ? tolerance : net.Flow_Tolerance, status, IterationLimitBox::Show, order);
    return status;
  }

  TestServices services;
  testing::RecordingDisplay display;
};

// Runs whose ends are compared, whatever box they show.
class FlowOrderOfGeneratedMines : public FlowOrder {
 protected:
  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
};

// The sample and the chains of the worked examples tie with their reverse
// Cuthill-McKee order, so they keep the user's numbering and its results to
// the bit.
TEST_F(FlowOrder, NetworksThatTieKeepTheUsersOrderAndItsBits) {
  auto sample = Network::create();
  Init_Data(*sample);
  testing::FlowFixture chain(3);
  chain.airway(1, 2, 1000.0f).airway(2, 3, 1000.0f).intake(1).main_fan(3, 3, 100, 0, 0, 0, 0);
  chain.fan_points({{0, 100}, {2000, 100}, {4000, 100}, {6000, 100}});
  for (Network* net : {sample.get(), &chain.net()}) {
    EnvelopeProfile profile;
    std::vector<std::int32_t> row_of;
    choose_envelope_order(*net, EnvelopeOrder::Smaller, profile, row_of);
    std::vector<std::int32_t> identity(row_of.size());
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(row_of, identity);

    auto users = net->clone();
    ASSERT_EQ(solve(*net, EnvelopeOrder::Smaller), 1);
    ASSERT_EQ(solve(*users, EnvelopeOrder::Users), 1);
    EXPECT_TRUE(*net == *users);
  }
}

// A generated mine in `numbering`, and the same mine numbered in the reverse
// Cuthill-McKee order of that numbering.
MineLayout order_mine(int seed) {
  MineLayout m;
  m.seed = static_cast<std::uint32_t>(seed);
  m.levels = 1 + seed % 3;
  m.rows = 3 + seed % 2;
  m.columns = 4 + seed % 4;
  m.intake_shafts = 1 + seed % 2;
  m.fan_shafts = 1 + (seed / 2) % 3;
  m.doors = 1 + seed % 2;
  m.regulators = 1 + seed % 3;
  m.assist_fans = (seed / 3) % 2;
  m.elevation_jitter = 25;
  m.temp_gradient = 0.03f;
  m.shaft_resistance = 4.0f;
  m.numbering = Numbering::Random;
  return m;
}

// Flow of every airway of the graph, from its first node toward its second.
std::vector<float> airway_flows(const testing::MineGraph& graph, const std::vector<std::int32_t>& number,
                                const Network& net) {
  std::vector<float> flows;
  for (const testing::MineGraph::Airway& a : graph.airways)
    flows.push_back(testing::flow_between(net, static_cast<std::int16_t>(number[static_cast<std::size_t>(a.from)]),
                                          static_cast<std::int16_t>(number[static_cast<std::size_t>(a.to)])));
  return flows;
}

void expect_close(const std::vector<float>& a, const std::vector<float>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double allowed = std::max(1e-4, 1e-5 * std::fabs(b[i]));
    EXPECT_NEAR(a[i], b[i], allowed) << "airway " << i;
  }
}

TEST_F(FlowOrderOfGeneratedMines, MinesNumberedAtRandomGiveTheFlowsOfTheirReverseCuthillMcKeeNumbering) {
  // Converged far below the default tolerance, so that what differs is the
  // rounding of the two orders, not where the stop test happened to stop.
  const float tight = 0.001f;
  int compared = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const MineLayout layout = order_mine(seed);
    const testing::MineGraph graph = testing::generate_mine_graph(layout);
    const Neighbours neighbours = graph.adjacency();
    const auto rows = static_cast<Index>(neighbours.size()) - 1;
    const std::vector<std::int32_t> row_of = reverse_cuthill_mckee(rows, neighbours);
    MineLayout by_rcm = layout;
    by_rcm.numbering = Numbering::Given;
    for (std::int32_t number : graph.number) by_rcm.order.push_back(row_of[static_cast<std::size_t>(number)]);

    auto random = testing::generate_network(layout);
    auto users = testing::generate_network(layout);
    auto ordered = testing::generate_network(by_rcm);
    EnvelopeProfile profile;
    std::vector<std::int32_t> chosen;
    choose_envelope_order(*random, EnvelopeOrder::Smaller, profile, chosen);
    ASSERT_EQ(chosen, row_of);
    const std::int16_t status = solve(*random, EnvelopeOrder::Smaller, tight);
    ASSERT_EQ(solve(*ordered, EnvelopeOrder::Users, tight), status);
    ASSERT_EQ(solve(*users, EnvelopeOrder::Users, tight), status);
    if (status != 1) continue;
    ++compared;
    const std::vector<float> expected = airway_flows(graph, by_rcm.order, *ordered);
    expect_close(airway_flows(graph, graph.number, *random), expected);
    expect_close(airway_flows(graph, graph.number, *users), expected);
  }
  EXPECT_GE(compared, 30);
}

// Two fan shafts of about 0.65 murgue: the iteration reaches its limit and
// Newton's method, assembling in the same store, finishes the run.
TEST_F(FlowOrderOfGeneratedMines, ARunFinishedByNewtonsMethodGivesTheSameFlowsInEitherOrder) {
  MineLayout m;
  m.seed = 25;
  m.levels = 2;
  m.rows = 3;
  m.columns = 5;
  m.fan_shafts = 2;
  m.doors = 1;
  m.regulators = 2;
  m.elevation_jitter = 25;
  m.temp_gradient = 0.03f;
  m.shaft_resistance = 0.65f;
  m.numbering = Numbering::Random;
  const testing::MineGraph graph = testing::generate_mine_graph(m);
  auto smaller = testing::generate_network(m);
  auto users = testing::generate_network(m);
  EnvelopeProfile profile;
  std::vector<std::int32_t> row_of;
  choose_envelope_order(*smaller, EnvelopeOrder::Smaller, profile, row_of);
  ASSERT_NE(row_of[1], 1);  // factored in the reverse Cuthill-McKee order
  ASSERT_EQ(solve(*smaller, EnvelopeOrder::Smaller), 1);
  ASSERT_EQ(solve(*users, EnvelopeOrder::Users), 1);
  EXPECT_GT(smaller->Iter_No, 101);
  EXPECT_GT(users->Iter_No, 101);
  expect_close(airway_flows(graph, graph.number, *smaller), airway_flows(graph, graph.number, *users));
}

}  // namespace
}  // namespace zorvak
