// The default node record and the default airway of a junction slot.
#include "model/node_defaults.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/conversions/number_format.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

TEST(ClearNode, GivesTheDefaultNodeRecordInThirtyTwoBits) {
  auto net = Network::create();
  // Node 328 is the last whose default EW fits 16 bits: 327 * 100 = 32700, while 328 * 100 = 32800
  // is above 32767. Node 550 needs 54900, so the product and the table must both be wider.
  for (std::int16_t node : {1, 2, 328, 550}) {
    // Old values go in first; on a new network the zeros and empty texts would prove nothing.
    net->Node_Elev(node) = -120;
    net->Node_SN(node) = 777;
    net->Node_Comm(node) = "old";
    net->Node_Picture(node, 3) = "old.bmp";
    net->Node_Used(node) = 1;
    net->Node_Kind(node) = 3;
    net->Node_NJunc(node) = 2;
    Clear_Node(*net, node);
    EXPECT_EQ(net->Node_EW(node), (node - 1) * 100) << node;
    EXPECT_EQ(net->Node_Elev(node), 0);
    EXPECT_EQ(net->Node_SN(node), 0);
    EXPECT_EQ(net->Node_Comm(node), "");
    EXPECT_EQ(net->Node_Picture(node, 3), "");
    EXPECT_EQ(net->Node_Used(node), 1);  // junctions and kinds are not the node record
    EXPECT_EQ(net->Node_Kind(node), 3);
    EXPECT_EQ(net->Node_NJunc(node), 2);
  }
  EXPECT_EQ(net->Node_EW(550), 54900);
  EXPECT_EQ(net->Node_EW(1), 0);
}

TEST(SetAirwayDefault, GivesTheDefaultAirwayAndItsResistance) {
  auto net = Network::create();
  // The link, type and stop flag are given values other than 0, so the last three checks can tell
  // that they were left alone.
  net->Junc_Node(7, 5) = 8;
  net->Airway_Type(7, 5) = 3;
  net->Airway_Stop(7, 5) = 1;
  net->Airway_Comm(7, 5) = "old";
  net->Airway_Picture(7, 5, 2) = "old.jpg";
  Set_Airway_Default(*net, 7, 5);

  // The perimeter and the height are pinned to two decimals only. The resistance must also equal
  // 1.43f exactly, as checked next.
  EXPECT_EQ(format_number(net->Airway_Resist(7, 5), "0.00"), "1.43");
  EXPECT_EQ(format_number(net->Airway_Peri(7, 5), "0.00"), "11.83");
  EXPECT_EQ(format_number(net->Airway_Height(7, 5), "0.00"), "2.82");
  EXPECT_EQ(net->Airway_Resist(7, 5), 1.43f);
  EXPECT_EQ(net->Airway_Area(7, 5), 10.0f);
  EXPECT_EQ(net->Airway_Length(7, 5), 100.0f);
  EXPECT_EQ(net->Airway_Time(7, 5), 0.3f);
  EXPECT_EQ(net->Airway_Heat(7, 5), 0.0f);
  EXPECT_EQ(net->Airway_Wet(7, 5), 1.0f);
  EXPECT_EQ(net->Airway_Wind(7, 5), 0);
  EXPECT_EQ(net->Airway_Kind(7, 5), 1);
  EXPECT_EQ(net->Airway_Fric(7, 5), 0.001213f);
  EXPECT_EQ(net->Airway_Shape(7, 5), 1);
  EXPECT_EQ(net->Airway_Comm(7, 5), "");
  EXPECT_EQ(net->Airway_Picture(7, 5, 2), "");
  EXPECT_EQ(net->Junc_Node(7, 5), 8);  // the junction itself is not the airway record
  EXPECT_EQ(net->Airway_Type(7, 5), 3);
  EXPECT_EQ(net->Airway_Stop(7, 5), 1);
}

TEST(NodeDefaults, AnIndexOutsideTheTablesRaisesAndChangesNothing) {
  auto net = Network::create();
  // The untouched copy is compared after each call, so an index error must come before the first
  // write. In the last row the node is valid and just the slot is outside its range.
  auto before = net->clone();
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"Clear_Node(551)", [&] { Clear_Node(*net, 551); }},
      {"Clear_Node(-1)", [&] { Clear_Node(*net, -1); }},
      {"Set_Airway_Default(551, 1)", [&] { Set_Airway_Default(*net, 551, 1); }},
      {"Set_Airway_Default(1, 6)", [&] { Set_Airway_Default(*net, 1, 6); }},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Reached only if the call returns without raising.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), ErrorCode::SubscriptOutOfRange) << c.what;
    }
    EXPECT_TRUE(*net == *before) << c.what;
  }
}

}  // namespace
}  // namespace zorvak
