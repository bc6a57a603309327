// The network struct: its tables have the room and index ranges of the data,
// every index outside them raises, and a network lives on the heap and copies
// as a whole.
#include "model/network/network.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/error.h"
#include "tests/support/raised.h"

namespace zorvak {
namespace {

TEST(NetworkTables, ReachTheirLastIndexAndRaiseBeyondIt) {
  auto owner = Network::create();
  // The lambdas below capture this reference, so they all work on one network, which must outlive
  // them.
  Network& net = *owner;
  struct Case {
    const char* table;
    std::function<void()> last;    // the highest index of the table's room
    std::function<void()> beyond;  // one step outside it
  };
  // The first function writes at an index that must be accepted, the second goes one step outside
  // in one of the indices. The second only asks for the element, so the raise has to come from the
  // indexing itself and not from a write. Index 0 is inside the node, slot and picture ranges, as
  // the rows for Node_EW and the Airway_Picture slot show. The 2750 airway rows are 550 nodes
  // times 5 slots.
  const Case cases[] = {
      {"Node_Elev", [&] { net.Node_Elev(550) = 1; }, [&] { net.Node_Elev(551); }},
      {"Node_EW below 0", [&] { net.Node_EW(0) = 1; }, [&] { net.Node_EW(-1); }},
      {"Junc_Node slot", [&] { net.Junc_Node(550, 5) = 1; }, [&] { net.Junc_Node(1, 6); }},
      {"Airway_Resist node", [&] { net.Airway_Resist(550, 5) = 1; }, [&] { net.Airway_Resist(551, 1); }},
      {"Node_Row_Junc", [&] { net.Node_Row_Junc(550, 5) = 1; }, [&] { net.Node_Row_Junc(550, 6); }},
      {"Node_Picture", [&] { net.Node_Picture(550, 3) = "a"; }, [&] { net.Node_Picture(1, 4); }},
      {"Airway_Picture picture", [&] { net.Airway_Picture(550, 5, 3) = "a"; }, [&] { net.Airway_Picture(1, 1, 4); }},
      {"Airway_Picture slot", [&] { net.Airway_Picture(1, 0, 0) = "a"; }, [&] { net.Airway_Picture(1, 6, 1); }},
      {"Airway_Row_Flag", [&] { net.Airway_Row_Flag(2750) = 1; }, [&] { net.Airway_Row_Flag(2751); }},
      {"Airway_Row_Picture", [&] { net.Airway_Row_Picture(2750, 3) = "a"; }, [&] { net.Airway_Row_Picture(2751, 1); }},
      {"Title_Line", [&] { net.Title_Line(3) = "a"; }, [&] { net.Title_Line(4); }},
      {"Intake_Node", [&] { net.Intake_Node(15) = 1; }, [&] { net.Intake_Node(16); }},
      {"Intake_Row_Picture", [&] { net.Intake_Row_Picture(15, 3) = "a"; }, [&] { net.Intake_Row_Picture(16, 1); }},
      {"MFan_Suction", [&] { net.MFan_Suction(15) = 1; }, [&] { net.MFan_Suction(16); }},
      {"MFan_Q point", [&] { net.MFan_Q(15, 20) = 1; }, [&] { net.MFan_Q(1, 21); }},
      {"MFan_Coef has room to 20", [&] { net.MFan_Coef(15, 20) = 1; }, [&] { net.MFan_Coef(1, 21); }},
      {"Edit_MFan_H_Text", [&] { net.Edit_MFan_H_Text(15, 20) = "1"; }, [&] { net.Edit_MFan_H_Text(16, 1); }},
      {"MFan_Press", [&] { net.MFan_Press(15) = 1; }, [&] { net.MFan_Press(16); }},
      {"AFan_Head", [&] { net.AFan_Head(20) = 1; }, [&] { net.AFan_Head(21); }},
      {"AFan_Row_Picture", [&] { net.AFan_Row_Picture(20, 3) = "a"; }, [&] { net.AFan_Row_Picture(21, 1); }},
      {"Thermal_Comm", [&] { net.Thermal_Comm(50) = "a"; }, [&] { net.Thermal_Comm(51); }},
      {"Res_Range has room to 5", [&] { net.Res_Range(5) = 1; }, [&] { net.Res_Range(6); }},
      {"Season_Name", [&] { net.Season_Name(12) = "a"; }, [&] { net.Season_Name(13); }},
      {"Support_Name", [&] { net.Support_Name(10) = "a"; }, [&] { net.Support_Name(11); }},
      {"Fric_Table", [&] { net.Fric_Table(10, 10) = 1; }, [&] { net.Fric_Table(11, 0); }},
      {"Graph_Color", [&] { net.Graph_Color(10) = 1; }, [&] { net.Graph_Color(11); }},
      {"CAD_X", [&] { net.CAD_X(550) = 1; }, [&] { net.CAD_X(551); }},
      {"Conv_History", [&] { net.Conv_History(550) = 1; }, [&] { net.Conv_History(551); }},
      {"Curve_Temp", [&] { net.Curve_Temp(10, 100) = 1; }, [&] { net.Curve_Temp(10, 101); }},
      {"Curve_Node1", [&] { net.Curve_Node1(10) = 1; }, [&] { net.Curve_Node1(11); }},
  };
  for (const Case& c : cases) {
    // nullopt means that nothing was raised. Both checks are needed: a table that is too small
    // fails the first, one that is too large fails the second.
    EXPECT_EQ(testing::raised_error(c.last), std::nullopt) << c.table;
    EXPECT_EQ(testing::raised_error(c.beyond), ErrorCode::SubscriptOutOfRange) << c.table;
  }
}

TEST(NetworkCopies, StartEmptyAndCopyAsAWhole) {
  // A created network holds zeros and empty texts; the sample values come from Init_Data, which is
  // not called here.
  auto net = Network::create();
  EXPECT_EQ(net->NNode, 0);
  EXPECT_EQ(net->Mine_Name, "");
  EXPECT_EQ(net->Airway_Resist(550, 5), 0.0f);
  EXPECT_EQ(net->GL_View, GlViewProperties{});
  EXPECT_EQ(net->GL_View.Zoom, 0.0f);
  EXPECT_EQ(net->GL_Graphic.GridColor, 0);

  // One change each in a plain number, a table, a text and the view properties, so the copy is
  // tried on different kinds of member.
  net->NNode = 3;
  net->Airway_Picture(3, 2, 1) = "shaft.bmp";
  net->Wet_Method_Tag = "area";
  net->GL_View.RotateZ = 45.0f;

  auto staged = net->clone();
  EXPECT_TRUE(*staged == *net);
  // Changes the copy in a table and in a struct. If the clone shared storage with its source, the
  // checks on net would see "other.bmp" and 10.
  staged->Airway_Picture(3, 2, 1) = "other.bmp";
  staged->GL_View.RotateZ = 10.0f;
  EXPECT_EQ(net->Airway_Picture(3, 2, 1), "shaft.bmp");  // the copy owns its own tables
  EXPECT_EQ(net->GL_View.RotateZ, 45.0f);
  EXPECT_FALSE(*staged == *net);

  *net = *staged;  // a staged read made current
  // Assignment carries the contents over and leaves the source intact, so both are equal again.
  EXPECT_TRUE(*staged == *net);
  EXPECT_EQ(net->Airway_Picture(3, 2, 1), "other.bmp");
  // Was not changed in the copy, so it must come through clone and assignment as it was first set.
  EXPECT_EQ(net->Wet_Method_Tag, "area");
}

}  // namespace
}  // namespace zorvak
