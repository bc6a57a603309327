// Deleting a node from the junction tables: a wheel whose hub (node 1) has
// five junctions, to rim nodes 2 to 6, which form a ring. Each airway is
// listed under its lower node. Every airway carries its own values in every
// per-junction table, so a slot moved apart from its record shows.
#include "cad/delete_node_links.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "cad/airway_symbols.h"
#include "tests/support/network_invariants.h"

namespace zorvak {
namespace {

class DeleteNodeLinks : public ::testing::Test {
 protected:
  DeleteNodeLinks() : net_(Network::create()), net(*net_) {
    net.NNode = net.Max_Node_No = 6;
    for (std::int16_t n = 1; n <= 6; ++n) net.Node_Used(n) = 1;
    for (std::int16_t rim = 2; rim <= 6; ++rim) add_airway(1, rim);
    for (std::int16_t rim = 2; rim <= 6; ++rim) add_airway(rim, static_cast<std::int16_t>(rim == 6 ? 2 : rim + 1));
    net.Result_Exist = -1;
  }

  // The airway a-b, listed under the lower node; its values name it.
  void add_airway(std::int16_t a, std::int16_t b) {
    const float id = static_cast<float>(a * 10 + b);
    const std::int16_t ka = ++net.Node_NJunc(a), kb = ++net.Node_NJunc(b);
    for (auto [n, k, m, sign] : {std::tuple{a, ka, b, 1}, std::tuple{b, kb, a, -1}}) {
      net.Junc_Node(n, k) = m;
      net.Airway_Resist(n, k) = id;
      net.Airway_Length(n, k) = id;
      net.Airway_Shape(n, k) = static_cast<std::int16_t>(a % 4);
      net.Airway_Height(n, k) = id;
      net.Airway_Stop(n, k) = static_cast<std::int16_t>(b % 2);
      net.Airway_Flow(n, k) = static_cast<float>(sign) * id;
      net.Airway_Flow_Sign(n, k) = static_cast<std::int16_t>(sign);
      net.Airway_Temp(n, k) = id;
      net.Airway_Comm(n, k) = std::to_string(a) + "-" + std::to_string(b);
      net.Airway_Picture(n, k, 1) = net.Airway_Comm(n, k) + ".bmp";
      CAD_Airway_Mark3(n, k) = id;
    }
    const std::int16_t low = std::min(a, b);
    const std::int16_t r = ++net.Node_NRow(low);
    net.Node_Row_Junc(low, r) = low == a ? ka : kb;
  }

  // The airways (other node) listed under n, in listing order.
  std::vector<std::int16_t> listed(std::int16_t n) const {
    std::vector<std::int16_t> out;
    for (std::int16_t r = 1; r <= net.Node_NRow(n); ++r) out.push_back(net.Junc_Node(n, net.Node_Row_Junc(n, r)));
    return out;
  }

  std::unique_ptr<Network> net_;
  Network& net;
};

TEST_F(DeleteNodeLinks, TheHubWithFiveJunctionsClosesUpAndEveryTableMovesWithItsAirway) {
  ASSERT_TRUE(testing::network_invariants_hold(net));
  Delete_Node_Links(net, 4);
  EXPECT_TRUE(testing::network_invariants_hold(net));
  EXPECT_EQ(net.Node_NJunc(1), 4);
  const std::int16_t others[] = {0, 2, 3, 5, 6};
  for (std::int16_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const float id = static_cast<float>(10 + others[k]);
    EXPECT_EQ(net.Junc_Node(1, k), others[k]);
    EXPECT_EQ(net.Airway_Resist(1, k), id);
    EXPECT_EQ(net.Airway_Height(1, k), id);
    EXPECT_EQ(net.Airway_Shape(1, k), 1);
    EXPECT_EQ(net.Airway_Stop(1, k), others[k] % 2);
    EXPECT_EQ(net.Airway_Flow(1, k), id);
    EXPECT_EQ(net.Airway_Temp(1, k), id);
    EXPECT_EQ(CAD_Airway_Mark3(1, k), id);
    EXPECT_EQ(net.Airway_Picture(1, k, 1), "1-" + std::to_string(others[k]) + ".bmp");
  }
  // The fifth slot is cleared in every table.
  EXPECT_EQ(net.Junc_Node(1, 5), 0);
  EXPECT_EQ(net.Airway_Resist(1, 5), 0.0f);
  EXPECT_EQ(net.Airway_Flow_Sign(1, 5), 0);
  EXPECT_EQ(net.Airway_Height(1, 5), 0.0f);
  EXPECT_EQ(net.Airway_Comm(1, 5), "");
  EXPECT_EQ(net.Airway_Picture(1, 5, 1), "");
  EXPECT_EQ(listed(1), (std::vector<std::int16_t>{2, 3, 5, 6}));
  EXPECT_EQ(listed(3), (std::vector<std::int16_t>{}));  // 3-4 went
  EXPECT_EQ(listed(5), (std::vector<std::int16_t>{6}));
  EXPECT_EQ(net.Node_NJunc(4), 0);
  EXPECT_EQ(net.Node_NRow(4), 0);
  EXPECT_EQ(net.Node_Used(4), 0);
  EXPECT_EQ(net.Result_Exist, 0);
  EXPECT_EQ(net.NNode, 6);
}

// The node's own record is emptied; the position the CAD picture drew it at
// stays, as it does for every node without airways.
TEST_F(DeleteNodeLinks, TheNodeLosesItsRecordButKeepsItsCadPosition) {
  net.Node_Elev(4) = 120;
  net.Node_EW(4) = 300;
  net.Node_SN(4) = -40;
  net.Node_Comm(4) = "Shaft bottom";
  net.Node_Picture(4, 1) = "shaft.bmp";
  net.CAD_X(4) = 0.25f;
  net.CAD_Y(4) = 0.75f;

  Delete_Node_Links(net, 4);
  EXPECT_EQ(net.Node_Elev(4), 0);
  EXPECT_EQ(net.Node_EW(4), 0);
  EXPECT_EQ(net.Node_SN(4), 0);
  EXPECT_EQ(net.Node_Comm(4), "");
  EXPECT_EQ(net.Node_Picture(4, 1), "");
  EXPECT_EQ(net.Node_Row_Junc(4, 1), 0);
  EXPECT_EQ(net.CAD_X(4), 0.25f);
  EXPECT_EQ(net.CAD_Y(4), 0.75f);
}

TEST_F(DeleteNodeLinks, TheHighestNodesGoDownToTheLastWithAirwaysButNeverBelowTwo) {
  Delete_Node_Links(net, 6);
  EXPECT_TRUE(testing::network_invariants_hold(net));
  EXPECT_EQ(net.NNode, 5);
  EXPECT_EQ(net.Max_Node_No, 5);
  for (std::int16_t n : {5, 4, 3}) {
    Delete_Node_Links(net, n);
    EXPECT_TRUE(testing::network_invariants_hold(net)) << n;
  }
  EXPECT_EQ(net.NNode, 2);  // 1-2 is left
  Delete_Node_Links(net, 2);
  EXPECT_TRUE(testing::network_invariants_hold(net));
  EXPECT_EQ(net.NNode, 2) << "never below 2";
  EXPECT_EQ(net.Node_NJunc(1), 0);
  EXPECT_EQ(net.Node_Used(1), 0);
}

TEST_F(DeleteNodeLinks, ANeighbourThatDoesNotListTheNodeIsLeftAlone) {
  // Node 3 forgets its airway to 4; deleting 4 must not close up any of 3's slots.
  net.Junc_Node(3, 3) = 0;
  const std::int16_t before = net.Node_NJunc(3);
  const float first = net.Airway_Resist(3, 1);
  Delete_Node_Links(net, 4);
  EXPECT_EQ(net.Node_NJunc(3), before);
  EXPECT_EQ(net.Airway_Resist(3, 1), first);
  EXPECT_EQ(net.Node_NJunc(5), 2);
}

TEST_F(DeleteNodeLinks, NodesOutsideTheTablesChangeNothing) {
  for (std::int16_t n : {std::int16_t{-1}, std::int16_t{551}}) {
    Delete_Node_Links(net, n);
    EXPECT_TRUE(testing::network_invariants_hold(net));
    EXPECT_EQ(net.Result_Exist, -1);
  }
}

}  // namespace
}  // namespace zorvak
