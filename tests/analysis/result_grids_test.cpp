// The result grids on bare grids: layout, row map, every column's text and
// the refill of a network changed after the layout.
#include "analysis/result_grids.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

// The built-in sample: airways 1-2, 2-3, 3-4, 4-5, each under both ends.
class ResultGrids : public ::testing::Test {
 protected:
  ResultGrids() : net_(Network::create()), net(*net_) { Init_Data(net); }

  // Adds the airway a-b under both of its ends.
  void add_airway(std::int16_t a, std::int16_t b) {
    for (auto [n, m] : {std::pair{a, b}, std::pair{b, a}}) {
      const std::int16_t k = ++net.Node_NJunc(n);
      net.Junc_Node(n, k) = m;
      net.Airway_Area(n, k) = 10.0f;
      net.Airway_Length(n, k) = 100.0f;
    }
  }

  // The row of the airway grid that shows junction (n, k).
  std::int32_t flow_row(std::int16_t n, std::int16_t k) {
    std::int16_t count = 0;
    Make_Node_Junction_List(net, map, count);
    for (std::int32_t r = 1; r <= count; ++r)
      if (map.Flow_Row_Node(r) == n && map.Flow_Row_Junc(r) == k) return r;
    return 0;
  }

  testing::TestServices services;
  std::unique_ptr<Network> net_;
  Network& net;
  FlowRowMap map;
  FlexGrid grdPress;
  FlexGrid grdFlow;
};

TEST_F(ResultGrids, TheSampleHasARowForEachNodeAndEachJunctionWithTitles) {
  Init_Grid_Press(grdPress, net);
  Init_Grid_Flow(grdFlow, net, map);
  EXPECT_EQ(grdPress.Rows(), 6);
  EXPECT_EQ(grdFlow.Rows(), 9);
  EXPECT_EQ(grdFlow.Cols(), 10);
  EXPECT_EQ(grdFlow.TextMatrix(8, 0), "8");
  EXPECT_EQ(grdFlow.TextMatrix(8, 1), "");
  EXPECT_EQ(grdFlow.TextMatrix(0, 2), "Flow Rate\r(m\xB3/min)");
  EXPECT_EQ(grdFlow.TextMatrix(0, 8), "Switch\r Airway");
  EXPECT_EQ(grdPress.TextMatrix(0, 3),
            "DBT\r(\xB0"
            "C)");
  EXPECT_EQ(grdPress.ColWidth(7), 1150);
  EXPECT_EQ(grdFlow.RowHeight(0), 600);
  EXPECT_EQ(grdFlow.FixedAlignment(0), FlexGrid::AlignLeftCenter);

  EXPECT_EQ(flow_row(3, 1), 4);
  std::int16_t slot = 0, row = 0;
  Get_Airway_Seq(net, 2, 3, slot, row);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(row, 4);
  // No airway 1-3: the slot stays, the row counts the junctions up to node 3.
  slot = 7;
  Get_Airway_Seq(net, 1, 3, slot, row);
  EXPECT_EQ(slot, 7);
  EXPECT_EQ(row, 5);
}

// A junction's stored flow and its rate and arrow.
struct FlowCase {
  const char* name;
  float flow;
  const char* rate;
  const char* arrow;
};

class FlowDirection : public ResultGrids, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowDirection, ShowsTheRateInCubicMetresAMinuteAndTheArrow) {
  net.Airway_Flow(1, 1) = GetParam().flow;
  Display_Data_Flow(grdFlow, net, map);
  EXPECT_EQ(grdFlow.TextMatrix(1, 2), GetParam().rate);
  EXPECT_EQ(grdFlow.TextMatrix(1, 1), std::string("  1") + GetParam().arrow + "  2");
}

INSTANTIATE_TEST_SUITE_P(ResultGrids, FlowDirection,
                         ::testing::Values(FlowCase{"Positive", 0.5f, "30.0", " -> "},
                                           FlowCase{"Negative", -0.5f, "-30.0", " <- "},
                                           FlowCase{"Zero", 0.0f, "0.0", " <- "}),
                         [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST_F(ResultGrids, AirwayColumnsShowNodesVelocityElementAndNaturalPressure) {
  net.NNode = 12;
  add_airway(5, 12);
  const std::int16_t k = net.Node_NJunc(5);
  net.Airway_Flow(5, k) = 3.0f;
  net.Airway_Area(5, k) = 0.0f;  // taken as 1 for the velocity
  net.Airway_Type(5, k) = -1;    // a door, by the kind's magnitude
  net.Airway_Comm(5, k) = "main door";
  net.Airway_Stop(12, 1) = 1;  // the other copy stopped
  net.Airway_Type(12, 1) = 1;
  net.Intake_Temp = 9.0f;
  net.Airway_Temp(5, k) = 20.0f;
  net.Node_Elev(5) = 0;
  net.Node_Elev(12) = -100;

  Display_Data_Flow(grdFlow, net, map);
  const std::int32_t r = flow_row(5, k);
  EXPECT_EQ(grdFlow.TextMatrix(r, 1), "  5 ->  12");
  EXPECT_EQ(grdFlow.TextMatrix(r, 3), "3.00");
  EXPECT_EQ(grdFlow.TextMatrix(r, 4), "20.00");
  EXPECT_EQ(grdFlow.TextMatrix(r, 6), "-100.00");
  EXPECT_EQ(grdFlow.TextMatrix(r, 7), "-4.77");
  EXPECT_EQ(grdFlow.TextMatrix(r, 8), "Door");
  EXPECT_EQ(grdFlow.TextMatrix(r, 9), "main door");
  EXPECT_EQ(grdFlow.TextMatrix(flow_row(12, 1), 8), "Close");
  EXPECT_EQ(grdFlow.ColAlignment(1), FlexGrid::AlignLeftBottom);
  EXPECT_EQ(grdFlow.ColAlignment(5), FlexGrid::AlignLeftCenter);
  EXPECT_EQ(grdFlow.Row(), 1);
  EXPECT_EQ(grdFlow.Col(), 1);
}

TEST_F(ResultGrids, NodalColumnsShowEachNodeWithAirways) {
  net.Node_Press(3) = -12.345;
  net.Node_Hum(3) = 0.5f;
  net.Node_TLeng(3) = 250.0f;
  net.Node_Elev(3) = -25;
  net.Node_EW(3) = 123456;
  Display_Data_Press(grdPress, net);
  EXPECT_EQ(grdPress.TextMatrix(3, 1), "3");
  EXPECT_EQ(grdPress.TextMatrix(3, 2), "-12.35");
  EXPECT_EQ(grdPress.TextMatrix(3, 4), "50.00");
  EXPECT_EQ(grdPress.TextMatrix(3, 6), "250.0");
  EXPECT_EQ(grdPress.TextMatrix(3, 7), "-25");
  EXPECT_EQ(grdPress.TextMatrix(3, 8), "123456");
}

TEST_F(ResultGrids, ARefillAfterTheNetworkGrewListsEveryNodeAndJunction) {
  Init_Grid_Press(grdPress, net);
  Init_Grid_Flow(grdFlow, net, map);
  net.NNode = 7;
  add_airway(5, 7);      // a new node with an airway, never marked as used
  net.Node_Used(6) = 1;  // a used node without airways gets no row
  Display_Data_Flow(grdFlow, net, map);
  Display_Data_Press(grdPress, net);
  EXPECT_EQ(grdFlow.Rows(), 11);
  EXPECT_EQ(grdFlow.TextMatrix(10, 1), "  7 <-   5");
  EXPECT_EQ(grdFlow.TextMatrix(10, 0), "10");
  EXPECT_EQ(map.Flow_Row_Node(10), 7);
  EXPECT_EQ(grdPress.Rows(), 7);
  EXPECT_EQ(grdPress.TextMatrix(6, 1), "7");
  EXPECT_EQ(grdPress.TextMatrix(6, 0), "6");
}

TEST_F(ResultGrids, AFailedFillStopsAtTheFailingCellAndRedrawsTheGrid) {
  net.Junc_Node(2, 1) = 600;  // beyond the node table
  EXPECT_THROW(Display_Data_Flow(grdFlow, net, map), std::exception);
  EXPECT_TRUE(grdFlow.Redraw());
  EXPECT_EQ(grdFlow.TextMatrix(1, 2), "0.0");  // the rows before it are written
  EXPECT_EQ(grdFlow.TextMatrix(2, 2), "");
}

}  // namespace
}  // namespace zorvak
