// Node renumbering: the levels, the smoothing and the sort on small networks
// with known answers, the rewrite of a whole network under the new numbers,
// and the failures of an intake that reaches not every node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/envelope_matrix.h"
#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "engine/node_numbering.h"
#include "engine/renumber_network.h"
#include "model/network/lookup_tables.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/model/ver6/rich_network.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_diff.h"
#include "tests/support/network_generator.h"
#include "tests/support/network_invariants.h"
#include "tests/support/network_members.h"
#include "tests/support/raised.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using Edges = std::vector<std::pair<std::int16_t, std::int16_t>>;

// Nodes 1..count, every one defined, the airways of `edges`, intake at `intake`.
std::unique_ptr<Network> network_of(std::int16_t count, const Edges& edges, std::int16_t intake) {
  testing::FlowFixture f(count);
  for (auto [a, b] : edges) f.airway(a, b, 1.0f);
  if (intake != 0) f.intake(intake);
  return f.take();
}

// The widest band of the nodal matrix: the largest |i - j| over the airways.
int band(const Network& net) {
  int widest = 0;
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) widest = std::max(widest, std::abs(int(n) - net.Junc_Node(n, k)));
  return widest;
}

struct Numbering {
  NodeValues levels;
  NodeValues values;
  NodeNumbers new_no;
  std::int16_t far_node = 0;
  float far_level = 0.0f;
  std::int16_t passes = 0;
};

Numbering number(const Network& net) {
  Numbering r;
  Calc_Node_Level(net, r.values, r.far_node, r.far_level);
  r.levels = r.values;
  r.passes = Relax_Node_Value(net, r.values, r.far_node, r.far_level);
  Sort_New_Node_No(net, r.values, r.new_no);
  return r;
}

// A grid of `rows` x `columns` nodes, node (r, c) numbered by `id`.
template <class Id>
Edges grid_edges(int rows, int columns, Id id) {
  Edges edges;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      if (c + 1 < columns) edges.emplace_back(id(r, c), id(r, c + 1));
      if (r + 1 < rows) edges.emplace_back(id(r, c), id(r + 1, c));
    }
  return edges;
}

Edges ladder() { return {{5, 1}, {1, 8}, {8, 3}, {3, 6}, {5, 7}, {7, 2}, {2, 4}, {4, 6}, {1, 7}, {8, 2}, {3, 4}}; }

struct RenumberCase {
  const char* name;
  std::int16_t count;
  Edges edges;
  std::int16_t intake;
  std::map<std::int16_t, std::int16_t> moved;  // old -> new; every other node keeps its number
  bool check_moved;                            // false: only the band is known
  int passes;                                  // 0: not known
  int band_before, band_after;
  std::int16_t nodes_after;
};

std::vector<RenumberCase> renumber_cases() {
  Edges lone_nodes{{1, 2}, {2, 101}};
  return {
      {"Chain", 5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, 1, {}, true, 1, 1, 1, 5},
      {"ShuffledChain", 5, {{5, 3}, {3, 1}, {1, 4}, {4, 2}}, 5, {{1, 3}, {2, 5}, {3, 2}, {5, 1}}, true, 0, 3, 1, 5},
      {"Ladder", 8, ladder(), 5, {{1, 2}, {2, 4}, {3, 6}, {4, 7}, {5, 1}, {6, 8}, {7, 3}, {8, 5}}, true, 0, 7, 3, 8},
      {"TwoRoutes",
       8,
       {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {2, 6}, {6, 7}, {7, 5}, {3, 8}},
       1,
       {{3, 4}, {4, 6}, {5, 8}, {6, 5}, {8, 3}},
       true,
       19,
       5,
       3,
       8},
      {"NodesWithoutAirways", 101, lone_nodes, 1, {}, false, 14, 99, 1, 3},
      {"Grid110x5RowByRow",
       550,
       grid_edges(110, 5, [](int r, int c) { return std::int16_t(r * 5 + c + 1); }),
       1,
       {},
       false,
       0,
       5,
       9,
       550},
      {"Grid110x5ColumnByColumn",
       550,
       grid_edges(110, 5, [](int r, int c) { return std::int16_t(c * 110 + r + 1); }),
       1,
       {},
       false,
       0,
       110,
       9,
       550},
      {"Grid4x3RowByRow",
       12,
       grid_edges(4, 3, [](int r, int c) { return std::int16_t(r * 3 + c + 1); }),
       1,
       {},
       false,
       0,
       3,
       4,
       12},
  };
}

class Renumbering : public ::testing::TestWithParam<RenumberCase> {};

TEST_P(Renumbering, GivesTheNumbersAndTheBandWorkedOutByHand) {
  const RenumberCase& c = GetParam();
  auto net = network_of(c.count, c.edges, c.intake);
  EXPECT_EQ(band(*net), c.band_before);
  const Numbering r = number(*net);
  if (c.passes != 0) {
    EXPECT_EQ(r.passes, c.passes);
  }
  if (c.check_moved) {
    for (std::int16_t n = 1; n <= c.count; ++n) {
      const auto it = c.moved.find(n);
      EXPECT_EQ(r.new_no(n), it == c.moved.end() ? n : it->second) << "node " << n;
    }
  }
  renumber_network(*net, r.new_no);
  EXPECT_EQ(band(*net), c.band_after);
  EXPECT_EQ(net->NNode, c.nodes_after);
  EXPECT_EQ(net->Max_Node_No, c.nodes_after);
  EXPECT_TRUE(testing::network_invariants_hold(*net));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Renumbering, ::testing::ValuesIn(renumber_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NodeLevels, AreTheLeastNumberOfAirwaysFromTheFirstIntake) {
  // The 110 x 5 grid numbered row by row: the level of node (r, c) is r + c,
  // constant along the diagonals.
  auto net = network_of(550, grid_edges(110, 5, [](int r, int c) { return std::int16_t(r * 5 + c + 1); }), 1);
  NodeValues v;
  std::int16_t far = 0;
  float level = 0.0f;
  Calc_Node_Level(*net, v, far, level);
  for (int r = 0; r < 110; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(v(r * 5 + c + 1), float(r + c)) << r << "," << c;
  // The far corner, above the level 100 that marks a node without airways.
  EXPECT_EQ(far, 550);
  EXPECT_EQ(level, 113.0f);
}

TEST(NodeLevels, ANodeWithoutAirwaysHasLevel100AndIsNeverTheFarthest) {
  auto net = network_of(101, {{1, 2}, {2, 101}}, 1);
  const Numbering r = number(*net);
  EXPECT_EQ(r.levels(50), 100.0f);
  EXPECT_EQ(r.far_node, 101);
  EXPECT_EQ(r.far_level, 2.0f);
  // Numbered 100 or more, the farthest node is not held: only the intake is.
  EXPECT_EQ(r.new_no(101), 3);
  for (std::int16_t n = 3; n <= 100; ++n) EXPECT_EQ(r.new_no(n), n + 1);
}

TEST(NodeLevels, AnEmptyNetworkNumbersNothing) {
  auto net = network_of(0, {}, 0);
  const Numbering r = number(*net);
  EXPECT_EQ(r.far_node, 0);
  EXPECT_EQ(r.passes, 1);
  renumber_network(*net, r.new_no);
  EXPECT_EQ(net->NNode, 0);
}

// A node that the first intake cannot reach ends the search at the first
// sweep that finds nothing new, with the calculation error, not after
// thousands of sweeps with an overflow.
TEST(NodeLevels, ANodeTheFirstIntakeCannotReachFailsAtOnce) {
  struct Case {
    const char* name;
    std::unique_ptr<Network> net;
  };
  std::vector<Case> cases;
  cases.push_back({"CutOff", network_of(5, {{1, 2}, {2, 3}, {4, 5}}, 1)});
  cases.push_back({"NoIntake", network_of(3, {{1, 2}, {2, 3}}, 0)});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    NodeValues v;
    std::int16_t far = 0;
    float level = 0.0f;
    EXPECT_EQ(testing::raised_error([&] { Calc_Node_Level(*c.net, v, far, level); }), ErrorCode::CalculationError);
  }
}

TEST(NodeSort, TiesGoToTheLowerOldNumber) {
  auto net = network_of(4, {{1, 2}, {1, 3}, {1, 4}}, 1);
  NodeValues v;
  v(1) = 0.5f;
  v(2) = 0.25f;
  v(3) = 0.5f;
  v(4) = 0.25f;
  NodeNumbers no;
  Sort_New_Node_No(*net, v, no);
  EXPECT_EQ(no(2), 1);
  EXPECT_EQ(no(4), 2);
  EXPECT_EQ(no(1), 3);
  EXPECT_EQ(no(3), 4);
  EXPECT_EQ(no(5), 5);
  EXPECT_EQ(no(550), 550);
}

TEST(NodeSort, TheLadderNarrowsItsEnvelope) {
  auto net = network_of(8, ladder(), 5);
  EnvelopeProfile before, after;
  Make_Band_Profile(*net, before);
  renumber_network(*net, number(*net).new_no);
  Make_Band_Profile(*net, after);
  EXPECT_EQ(before.total(), 30);
  EXPECT_EQ(after.total(), 21);
}

// ---- The rewrite of a whole network ------------------------------------------------

// The rich network with the first of its two airways side by side between
// nodes 3 and 4 stopped for the analysis; its airway 4-5 is a regulator.
std::unique_ptr<Network> stopped_rich_network() {
  auto net = testing::rich_network();
  for (auto [n, m] : {std::pair<std::int16_t, std::int16_t>{3, 4}, {4, 3}})
    net->Airway_Stop(n, testing::slot_of(*net, n, m)) = 1;
  return net;
}

class RenumberNetwork : public ::testing::Test {
 protected:
  testing::TestServices services;
};

NodeNumbers inverse_of(const NodeNumbers& no, std::int16_t count) {
  NodeNumbers inverse;
  for (std::int16_t n = 1; n <= count; ++n) inverse(no(n)) = n;
  for (Index n = count + 1; n <= capacity::nodes; ++n) inverse(n) = static_cast<std::int16_t>(n);
  return inverse;
}

TEST_F(RenumberNetwork, TheInverseNumberingGivesTheNetworkBack) {
  auto original = stopped_rich_network();
  ASSERT_EQ(element_kind::Regulator, original->Airway_Type(4, testing::slot_of(*original, 4, 5)));
  const NodeNumbers no = number(*original).new_no;
  auto renumbered = original->clone();
  renumber_network(*renumbered, no);
  EXPECT_FALSE(*renumbered == *original);
  EXPECT_TRUE(testing::network_invariants_hold(*renumbered));
  auto back = renumbered->clone();
  renumber_network(*back, inverse_of(no, original->NNode));
  EXPECT_EQ(testing::network_differences(*original, *back), std::vector<std::string>{});
}

// Whatever is held per node or per junction slot is found at the node's new
// number, table by table, so no table can stay behind at the old numbers.
struct MovedCheck {
  const Network& before;
  const Network& after;
  const NodeNumbers& no;
  std::vector<std::string> faults;

  template <class T>
  void check(const char*, const T&, const T&) {}  // not indexed by node

  template <class T>
  void check(const char* name, const NodeTable<T>& a, const NodeTable<T>& b) {
    for (Index n = 1; n <= before.NNode; ++n)
      if (!(a(n) == b(no(n)))) faults.push_back(std::string(name) + " of node " + std::to_string(n));
  }

  template <class T, Index Cols>
  void check(const char* name, const Table2<T, 0, capacity::nodes, 0, Cols>& a,
             const Table2<T, 0, capacity::nodes, 0, Cols>& b) {
    for (Index n = 1; n <= before.NNode; ++n)
      for (Index j = 1; j <= Cols; ++j)
        if (!(a(n, j) == b(no(n), j))) faults.push_back(std::string(name) + " of node " + std::to_string(n));
  }

  void check(const char* name, const AirwayPictureTable& a, const AirwayPictureTable& b) {
    for (Index n = 1; n <= before.NNode; ++n)
      for (Index k = 1; k <= capacity::junction_slots; ++k)
        for (Index p = 1; p <= capacity::pictures; ++p)
          if (a(n, k, p) != b(no(n), k, p)) faults.push_back(std::string(name) + " of node " + std::to_string(n));
  }
};

TEST_F(RenumberNetwork, EveryNodeAndJunctionTableMovesWithItsNode) {
  auto before = stopped_rich_network();
  const NodeNumbers no = number(*before).new_no;
  auto after = before->clone();
  renumber_network(*after, no);
  MovedCheck moved{*before, *after, no, {}};
  // Rebuilt rather than moved: the other ends (mapped), the airway listing
  // (under the lower end) and the grid rows' picture lists (by grid row).
  const std::vector<std::string> rebuilt{"Junc_Node", "Node_NRow", "Node_Row_Junc", "Node_Row_Picture"};
#define ZORVAK_CHECK_MOVED(member)                                         \
  if (std::find(rebuilt.begin(), rebuilt.end(), #member) == rebuilt.end()) \
    moved.check(#member, before->member, after->member);
  ZORVAK_NETWORK_MEMBERS(ZORVAK_CHECK_MOVED)
#undef ZORVAK_CHECK_MOVED
  EXPECT_EQ(moved.faults, std::vector<std::string>{});
  for (Index n = 1; n <= before->NNode; ++n)
    for (Index k = 1; k <= before->Node_NJunc(n); ++k)
      EXPECT_EQ(after->Junc_Node(no(n), k), no(before->Junc_Node(n, k)));
  EXPECT_EQ(after->Intake_Node(1), no(before->Intake_Node(1)));
  for (Index f = 1; f <= before->NMain_Fan; ++f) {
    EXPECT_EQ(after->MFan_Suction(f), no(before->MFan_Suction(f)));
    EXPECT_EQ(after->Edit_MFan_Discharge(f), no(before->MFan_Discharge(f)));
  }
  EXPECT_EQ(after->AFan_Suction(1), no(before->AFan_Suction(1)));
  EXPECT_EQ(after->Thermal_Node2(1), no(before->Thermal_Node2(1)));
  EXPECT_EQ(after->Result_Exist, before->Result_Exist);
}

TEST_F(RenumberNetwork, AnAirwayIsListedUnderItsLowerEndAfterwards) {
  // Airway 1-3 is listed under node 1; 1 becomes 3 and 3 becomes 1.
  auto net = network_of(3, {{1, 3}, {3, 2}}, 1);
  NodeNumbers no;
  no(1) = 3;
  no(2) = 2;
  no(3) = 1;
  renumber_network(*net, no);
  EXPECT_EQ(net->Node_NRow(3), 0);
  EXPECT_EQ(net->Node_NRow(1), 2);
  EXPECT_TRUE(testing::network_invariants_hold(*net));
}

TEST_F(RenumberNetwork, NumbersThatAreNoPermutationChangeNothing) {
  auto net = stopped_rich_network();
  auto before = net->clone();
  NodeNumbers no;
  for (std::int16_t n = 1; n <= net->NNode; ++n) no(n) = n;
  no(3) = 2;
  EXPECT_EQ(testing::raised_error([&] { renumber_network(*net, no); }), ErrorCode::InvalidCall);
  EXPECT_TRUE(*net == *before);
}

// A stopped airway that stayed at the old numbers would close another airway
// and change every flow. A generated mine numbered at random, with closed
// airways, doors, regulators and an assist fan, solves to the same flows
// under its new numbers.
TEST_F(RenumberNetwork, AFlowCalculationGivesTheSameFlows) {
  testing::RecordingDisplay display;
  testing::MineLayout m;
  m.levels = 2;
  m.rows = 3;
  m.columns = 5;
  m.doors = 1;
  m.regulators = 2;
  m.closed_airways = 2;
  m.assist_fans = 1;
  m.shaft_resistance = 4.0f;
  m.numbering = testing::Numbering::Random;
  m.seed = 7;
  auto before = testing::generate_network(m);
  const NodeNumbers no = number(*before).new_no;
  auto after = before->clone();
  renumber_network(*after, no);
  ASSERT_GT(band(*before), band(*after));
  for (Network* net : {before.get(), after.get()}) {
    Init_Fan_Point(*net, display, 1);
    std::int16_t status = 0;
    Solve_Flow(*net, display, 0.001f, status, IterationLimitBox::Show, EnvelopeOrder::Users);
    ASSERT_EQ(status, 1);
  }
  int stopped = 0;
  for (Index n = 1; n <= before->NNode; ++n)
    for (Index k = 1; k <= before->Node_NJunc(n); ++k) {
      EXPECT_NEAR(after->Airway_Flow(no(n), k), before->Airway_Flow(n, k), 1e-3) << n << "," << k;
      stopped += before->Airway_Stop(n, k);
    }
  EXPECT_EQ(stopped, 4);  // two airways, each at both ends
}

}  // namespace
}  // namespace zorvak
