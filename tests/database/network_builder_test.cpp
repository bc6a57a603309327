// The network builder: airway labels and the questions that mend them, the
// questions about deleted and added airways, the five-airway limit kept at
// both ends, element kinds by the resistance thresholds, and what an airway
// keeps through a rebuild: its record, stop flag and results, its twin side
// by side, its question in a long table.
#include "database/network_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "database/airway_node_checks.h"
#include "database/data_pages.h"
#include "model/clear_data.h"
#include "model/derived_data.h"
#include "model/init_data.h"
#include "model/network/lookup_tables.h"
#include "model/node_defaults.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "tests/database/database_fixture.h"
#include "tests/support/network_diff.h"
#include "tests/support/network_generator.h"
#include "tests/support/network_invariants.h"

namespace zorvak::testing {
namespace {

using Nodes = std::vector<std::int16_t>;

std::string float_text(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// The node kinds of the intakes and main fans, as the data check's later
// steps give them again after a build.
void restore_node_kinds(Network& net) {
  mark_intake_nodes(net);
  for (Index f = 1; f <= net.NMain_Fan; ++f) net.Node_Kind(net.MFan_Suction(f)) = main_fan_node_kind(net, f);
}

// Every airway of `before` that `after` does not hold at both ends with the
// same record, stop flag, flow sign and results: at each node the t-th slot
// leading to a node matched with the t-th such slot after. Node records too.
std::vector<std::string> airway_differences(const Network& before, const Network& after) {
  std::vector<std::string> out;
  const JunctionTable<float> Network::*floats[] = {
      &Network::Airway_Resist,  &Network::Airway_Length,      &Network::Airway_Area,       &Network::Airway_Peri,
      &Network::Airway_Time,    &Network::Airway_Heat,        &Network::Airway_Wet,        &Network::Airway_Fric,
      &Network::Airway_Height,  &Network::Airway_Flow,        &Network::Airway_Temp,       &Network::Airway_Hum,
      &Network::Airway_Density, &Network::Airway_Temp_Annual, &Network::Rock_Conduct_Junc, &Network::Rock_Diffus_Junc};
  const JunctionTable<std::int16_t> Network::*shorts[] = {&Network::Airway_Kind, &Network::Airway_Wind,
                                                          &Network::Airway_Shape, &Network::Airway_Stop,
                                                          &Network::Airway_Flow_Sign};
  for (std::int16_t n = 1; n <= before.NNode; ++n) {
    const std::string node = "node " + std::to_string(n);
    if (before.Node_Elev(n) != after.Node_Elev(n) || before.Node_EW(n) != after.Node_EW(n) ||
        before.Node_SN(n) != after.Node_SN(n) || before.Node_Comm(n) != after.Node_Comm(n))
      out.push_back(node + ": record");
    if (before.Node_NJunc(n) != after.Node_NJunc(n)) {
      out.push_back(node + ": slot count");
      continue;
    }
    for (std::int16_t k = 1; k <= before.Node_NJunc(n); ++k) {
      const std::int16_t m = before.Junc_Node(n, k);
      std::int16_t nth = 0;
      for (std::int16_t q = 1; q < k; ++q) nth += before.Junc_Node(n, q) == m ? 1 : 0;
      std::int16_t k2 = 0;
      for (std::int16_t q = 1; q <= after.Node_NJunc(n) && k2 == 0; ++q)
        if (after.Junc_Node(n, q) == m && nth-- == 0) k2 = q;
      const std::string airway = node + " slot " + std::to_string(k) + " to " + std::to_string(m);
      if (k2 == 0) {
        out.push_back(airway + ": gone");
        continue;
      }
      for (auto member : floats)
        if ((before.*member)(n, k) != (after.*member)(n, k2)) out.push_back(airway + ": a number");
      for (auto member : shorts)
        if ((before.*member)(n, k) != (after.*member)(n, k2)) out.push_back(airway + ": a code");
      if (before.Airway_Comm(n, k) != after.Airway_Comm(n, k2)) out.push_back(airway + ": comment");
      // Pictures as the table shows them, from the lower end: the build gives
      // both ends the same.
      for (Index p = 1; p <= capacity::pictures && n < m; ++p)
        if (before.Airway_Picture(n, k, p) != after.Airway_Picture(n, k2, p)) out.push_back(airway + ": picture");
    }
  }
  if (before.NNode != after.NNode || before.Result_Exist != after.Result_Exist) out.push_back("counts");
  return out;
}

class NetworkBuilder : public DatabaseTest {
 protected:
  NetworkBuilder() {
    Init_Data(the_network());  // the sample chain 1 - 2 - 3 - 4 - 5
    grid = open_window().grdRoot;
  }

  // A new last row of the airway table with this label and blank cells.
  std::int32_t add_row(const std::string& label) {
    const std::int32_t row = grid->Rows();
    grid->Set_Rows(row + 1);
    grid->Set_TextMatrix(row, 0, label);
    return row;
  }

  // The data check's airway step: every labelled row checked, then the build.
  void check_and_build() {
    Reset_Row_Flags();
    std::int16_t flag = 0;
    Check_Airway_Rows(flag);
    ASSERT_EQ(flag, 0);
    Make_Network();
    EXPECT_TRUE(services.boxes.all_expected_shown());
    restore_node_kinds(the_network());
  }

  static Nodes neighbours(std::int16_t n) {
    const Network& net = the_network();
    Nodes nodes;
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) nodes.push_back(net.Junc_Node(n, k));
    return nodes;
  }
  // The other ends of the airways the table lists under node n.
  static Nodes listed(std::int16_t n) {
    const Network& net = the_network();
    Nodes nodes;
    for (std::int16_t r = 1; r <= net.Node_NRow(n); ++r) nodes.push_back(net.Junc_Node(n, net.Node_Row_Junc(n, r)));
    return nodes;
  }
  static std::int16_t slot_to(std::int16_t n, std::int16_t other) {
    const Network& net = the_network();
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k)
      if (net.Junc_Node(n, k) == other) return k;
    return 0;
  }

  FlexGrid* grid = nullptr;
};

TEST_F(NetworkBuilder, LabelsAndTheQuestionsThatMendThem) {
  struct Case {
    const char* label;
    std::vector<std::string> messages;  // in order; answered OK unless a Cancel below
    std::vector<std::string> answers;   // of the input boxes, in order
    std::vector<std::string> prompts;
    Nodes node3;  // the neighbours of node 3 after the build
  };
  const Case cases[] = {
      {"3 -> 7", {"Add airway is  3 ->  7."}, {}, {}, {2, 4, 7}},
      {"3-7", {"Add airway is  3 ->  7."}, {}, {}, {2, 4, 7}},
      {"7 -> 3", {"Add airway is  3 ->  7."}, {}, {}, {2, 4, 7}},
      {"x3y7", {"Add airway is  3 ->  7."}, {}, {}, {2, 4, 7}},
      {"5 ->", {"Input Node Number."}, {""}, {"Please input Right Nodal No."}, {2, 4}},
      {"4 -> 4",
       {"The airway No. can't define!", "Nodes have Same Number.", "Add airway is  3 ->  7."},
       {"3", "7"},
       {"Please input Left Nodal No.", "Please input Right Nodal No."},
       {2, 4, 7}},
      {"12 -> 600", {"(Max 550)"}, {""}, {"Please input Right Nodal No."}, {2, 4}},
      {"3 -> 99999999", {"(Max 550)", "Add airway is  3 ->  7."}, {"7"}, {"Please input Right Nodal No."}, {2, 4, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Init_Data(the_network());
    Show_All_Data();
    add_row(c.label);
    expect_messages(c.messages);
    for (const std::string& answer : c.answers) services.inputs.expect(answer);
    const std::size_t asked = services.inputs.prompts().size();
    check_and_build();
    EXPECT_EQ(std::vector<std::string>(services.inputs.prompts().begin() + static_cast<std::ptrdiff_t>(asked),
                                       services.inputs.prompts().end()),
              c.prompts);
    EXPECT_EQ(neighbours(3), c.node3);
    if (c.node3.size() == 3) {
      EXPECT_EQ(listed(3), (Nodes{4, 7}));
      EXPECT_EQ(neighbours(7), (Nodes{3}));
      EXPECT_EQ(listed(7), Nodes{});
    }
    EXPECT_TRUE(network_invariants_hold(the_network()));
  }
}

TEST_F(NetworkBuilder, ARowWhoseLabelHoldsNoDigitIsCheckedBeforeItsNodesAreAsked) {
  // A wrong row: its messages, no input box, no airway.
  grid->Set_TextMatrix(add_row("new"), 2, "0.0005");
  expect_messages({" The value should be from  .001  to   1000 .", "Please input airway new data on row No. 5"});
  check_and_build();
  EXPECT_EQ(services.inputs.prompts(), std::vector<std::string>{});
  EXPECT_EQ(neighbours(5), (Nodes{4}));

  // A good row: its nodes asked, its cells read.
  Show_All_Data();
  grid->Set_TextMatrix(add_row("new"), 14, "typed");
  expect_messages({"Input Node Number.", "Input Node Number.", "Add airway is  1 ->  5."});
  services.inputs.expect("5");
  services.inputs.expect("1");
  check_and_build();
  EXPECT_EQ(neighbours(5), (Nodes{1, 4}));
  EXPECT_EQ(the_network().Airway_Comm(1, slot_to(1, 5)), "typed");
}

TEST_F(NetworkBuilder, ANodeNumberBeyondTheNetworkInTheNodeTableChangesNothing) {
  auto before = the_network().clone();
  open_window().grdNode->Set_TextMatrix(2, 0, "600");
  add_row("5 -> 1");
  expect_messages({"Sorry !\rError occured on Node Junction Data Check."});
  Make_Network();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(network_differences(*before, the_network()), std::vector<std::string>{});
}

TEST_F(NetworkBuilder, TheInputBoxAsksAgainUntilItGetsANodeNumber) {
  services.inputs.expect("0");
  services.inputs.expect("abc");
  services.inputs.expect("551");
  services.inputs.expect("549.6");
  expect_messages({" The value should be from  1  to   550 .", " The value should be from  1  to   550 .",
                   " The value should be from  1  to   550 ."});
  std::int16_t node = -1;
  Input_Node_No("Left", node);
  EXPECT_EQ(node, 550);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

TEST_F(NetworkBuilder, TwoRowsOfOnePairMakeOneAirwayWithTheLaterRowsData) {
  grid->Set_TextMatrix(add_row("2 -> 5"), 14, "first");
  grid->Set_TextMatrix(add_row("5 -> 2"), 14, "later");
  expect_messages({"Add airway is  2 ->  5."});
  check_and_build();
  EXPECT_EQ(neighbours(2), (Nodes{1, 3, 5}));
  EXPECT_EQ(the_network().Airway_Comm(2, 3), "later");
  EXPECT_EQ(the_network().Airway_Comm(5, slot_to(5, 2)), "later");
}

TEST_F(NetworkBuilder, AnUnchangedTableAsksNothingAndChangesNoAirway) {
  // The first check keeps the values as the data file keeps them (the sample
  // network's derived perimeters and heights have more decimals than one).
  check_and_build();
  Show_All_Data();
  auto before = the_network().clone();
  check_and_build();
  before->Airway_Row_Flag = the_network().Airway_Row_Flag;  // every labelled row marked to be checked
  EXPECT_EQ(network_differences(*before, the_network()), std::vector<std::string>{});
}

TEST_F(NetworkBuilder, ADeletedRowIsAskedAbout) {
  for (const std::int16_t answer : {answer::Cancel, answer::Ok}) {
    SCOPED_TRACE(answer);
    Init_Data(the_network());
    the_network().Airway_Comm(3, 2) = "kept";
    the_network().Airway_Comm(4, 1) = "kept";
    the_network().Result_Exist = 1;
    Show_All_Data();
    ASSERT_EQ(grid->TextMatrix(3, 0), "  3 ->   4");
    grid->RemoveItem(3);
    services.boxes.expect_text_containing("Deleted airway is 3 ->  4", answer);
    check_and_build();
    const Network& net = the_network();
    if (answer == answer::Ok) {
      EXPECT_EQ(neighbours(3), (Nodes{2}));
      EXPECT_EQ(neighbours(4), (Nodes{5}));
      EXPECT_EQ(net.Result_Exist, 0);
    } else {
      EXPECT_EQ(neighbours(3), (Nodes{2, 4}));
      EXPECT_EQ(neighbours(4), (Nodes{3, 5}));
      EXPECT_EQ(net.Airway_Comm(3, 2), "kept");
      EXPECT_EQ(net.Airway_Comm(4, 1), "kept");
      EXPECT_EQ(net.Result_Exist, 1);
    }
    EXPECT_TRUE(network_invariants_hold(net));
  }
}

// The open picture windows pick by node and junction slot: they hear of
// junctions built anew.
TEST_F(NetworkBuilder, ThePictureWindowsHearWhenAnAirwayCameOrWent) {
  int heard = 0;
  shell_registry().set_numbering_listener(ChildKind::Cad, [&heard] { ++heard; });
  check_and_build();
  EXPECT_EQ(heard, 0) << "an unchanged table moves no slot";
  grid->RemoveItem(3);
  services.boxes.expect_text_containing("Deleted airway is 3 ->  4", answer::Ok);
  check_and_build();
  EXPECT_EQ(heard, 1);
}

TEST_F(NetworkBuilder, ANodeThatLosesAllItsAirwaysKeepsItsRecordAndHoldsNoJunction) {
  Network& net = the_network();
  net.Node_Comm(5) = "end of the chain";
  Show_All_Data();
  grid->RemoveItem(4);  // 4 -> 5
  services.boxes.expect_text_containing("Deleted airway is 4 ->  5", answer::Ok);
  check_and_build();
  EXPECT_EQ(net.NNode, 4);
  EXPECT_EQ(net.Max_Node_No, 5);
  EXPECT_EQ(net.Node_NJunc(5), 0);
  EXPECT_EQ(net.Junc_Node(5, 1), 0);
  EXPECT_EQ(net.Node_Used(5), 1);
  EXPECT_EQ(net.Node_Comm(5), "end of the chain");
}

TEST_F(NetworkBuilder, ANewRowIsAskedAbout) {
  for (const std::int16_t answer : {answer::Cancel, answer::Ok}) {
    SCOPED_TRACE(answer);
    Init_Data(the_network());
    the_network().Result_Exist = 1;
    Show_All_Data();
    add_row("5 -> 1");
    services.boxes.expect_text_containing("Add airway is  1 ->  5.", answer);
    check_and_build();
    EXPECT_EQ(neighbours(1), answer == answer::Ok ? (Nodes{2, 5}) : (Nodes{2}));
    EXPECT_EQ(neighbours(5), answer == answer::Ok ? (Nodes{1, 4}) : (Nodes{4}));
    EXPECT_EQ(the_network().Result_Exist, answer == answer::Ok ? 0 : 1);
    EXPECT_TRUE(network_invariants_hold(the_network()));
  }
}

TEST_F(NetworkBuilder, ASixthAirwayIsRefusedAtBothEnds) {
  for (const char* label : {"3 -> 1", "3 -> 5", "3 -> 6", "3 -> 7"}) add_row(label);
  expect_messages({"Add airway is  1 ->  3.", "Add airway is  3 ->  5.", "Add airway is  3 ->  6.",
                   "Add airway is  3 ->  7.", "Total connected No. is five points."});
  check_and_build();
  EXPECT_EQ(neighbours(3), (Nodes{1, 2, 4, 5, 6}));
  EXPECT_EQ(neighbours(7), Nodes{});
  EXPECT_EQ(the_network().NNode, 6);
  EXPECT_TRUE(network_invariants_hold(the_network()));
}

TEST_F(NetworkBuilder, ElementKindsFollowTheResistanceThresholds) {
  const Network& net = the_network();
  // Just below the threshold, as the data file keeps a resistance.
  const float just_below = net.Res_Range(3) - 0.001f;
  const float resist[] = {net.Res_Range(0), net.Res_Range(1), net.Res_Range(2), net.Res_Range(3)};
  for (std::int32_t r = 1; r <= 4; ++r) grid->Set_TextMatrix(r, 1, float_text(resist[r - 1]));
  const std::int32_t below = add_row("4 -> 1");
  grid->Set_TextMatrix(below, 1, float_text(just_below));
  expect_messages({"Add airway is  1 ->  4."});
  check_and_build();
  auto kind = [&](std::int16_t n, std::int16_t m) { return net.Airway_Type_Name(net.Airway_Type(n, slot_to(n, m))); };
  EXPECT_EQ(kind(1, 2), "Stop");
  EXPECT_EQ(kind(2, 3), "2Doors");
  EXPECT_EQ(kind(3, 4), "Door");
  EXPECT_EQ(kind(4, 5), "Regu.");
  EXPECT_EQ(kind(1, 4), "Open");
  EXPECT_EQ(kind(5, 4), "Regu.");
}

TEST_F(NetworkBuilder, AnAirwayKeepsItsStopRecordAndResultsWhenItsSlotMoves) {
  Network& net = the_network();
  // Node 2 lists node 3 in slot 1 and node 1 in slot 2.
  Set_Airway_Default(net, 2, 1);
  net.Junc_Node(2, 1) = 3;
  net.Junc_Node(2, 2) = 1;
  net.Node_Row_Junc(2, 1) = 1;
  net.Airway_Comm(2, 1) = net.Airway_Comm(3, 1) = "drift 2-3";
  net.Airway_Stop(2, 1) = net.Airway_Stop(3, 1) = 1;
  net.Airway_Flow(2, 1) = 12.5f;
  net.Airway_Flow(3, 1) = -12.5f;
  net.Airway_Flow_Sign(2, 1) = 1;
  net.Airway_Flow_Sign(3, 1) = -1;
  net.Airway_Temp(2, 1) = net.Airway_Temp(3, 1) = 21.5f;
  net.Airway_Flow(2, 2) = -3.0f;
  net.Result_Exist = 1;
  Show_All_Data();
  check_and_build();
  EXPECT_EQ(neighbours(2), (Nodes{1, 3}));
  EXPECT_EQ(net.Airway_Comm(2, 2), "drift 2-3");
  EXPECT_EQ(net.Airway_Stop(2, 2), 1);
  EXPECT_EQ(net.Airway_Stop(2, 1), 0);
  EXPECT_EQ(net.Airway_Stop(3, 1), 1);
  EXPECT_EQ(net.Airway_Flow(2, 2), 12.5f);
  EXPECT_EQ(net.Airway_Flow(2, 1), -3.0f);
  EXPECT_EQ(net.Airway_Flow_Sign(2, 2), 1);
  EXPECT_EQ(net.Airway_Temp(2, 2), 21.5f);
  EXPECT_EQ(net.Result_Exist, 1);
  EXPECT_TRUE(network_invariants_hold(net));
}

TEST_F(NetworkBuilder, AJunctionOnlyItsHigherEndListsIsReadFromThatEnd) {
  Network& net = the_network();
  // Node 5 lists node 2; node 2 does not list node 5.
  Set_Airway_Default(net, 5, 2);
  net.Junc_Node(5, 2) = 2;
  net.Node_NJunc(5) = 2;
  net.Airway_Comm(5, 2) = "one-sided";
  net.Airway_Stop(5, 2) = 1;
  Show_All_Data();
  // The table lists it under neither end: kept when asked.
  services.boxes.expect_text_containing("Deleted airway is 2 ->  5", answer::Cancel);
  check_and_build();
  EXPECT_EQ(neighbours(2), (Nodes{1, 3, 5}));
  EXPECT_EQ(net.Airway_Comm(2, 3), "one-sided");
  EXPECT_EQ(net.Airway_Stop(2, 3), 1);
  EXPECT_EQ(net.Airway_Comm(5, slot_to(5, 2)), "one-sided");
  EXPECT_TRUE(network_invariants_hold(net));
}

TEST_F(NetworkBuilder, AirwaysSideBySideStayApart) {
  Network& net = the_network();
  Clear_All_Data(net);
  ASSERT_TRUE(Read_Ver6_Data_File(net, std::string(ZORVAK_FIXTURES_DIR) + "/ver6/rich.azv"));
  auto before = net.clone();
  Show_All_Data();
  check_and_build();
  EXPECT_EQ(neighbours(3), (Nodes{2, 4, 4}));
  EXPECT_EQ(neighbours(4), (Nodes{3, 3, 5}));
  EXPECT_EQ(net.Airway_Comm(3, 3), "Door west");
  EXPECT_TRUE(network_invariants_hold(net));
  EXPECT_EQ(airway_differences(*before, net), std::vector<std::string>{});
}

// The stopped one of two airways side by side is deleted from the table: the
// one kept stays open, with its own record and results, whichever of the two
// rows was the first of the pair.
TEST_F(NetworkBuilder, DeletingOneOfTwoAirwaysSideBySideKeepsTheOthersStopFlagAndResults) {
  for (const char* deleted : {"Face east", "Door west"}) {
    SCOPED_TRACE(deleted);
    Network& net = the_network();
    Clear_All_Data(net);
    ASSERT_TRUE(Read_Ver6_Data_File(net, std::string(ZORVAK_FIXTURES_DIR) + "/ver6/rich.azv"));
    // Slots 2 and 3 of node 3 (1 and 2 of node 4): "Face east", then "Door west".
    ASSERT_EQ(net.Airway_Comm(3, 2), "Face east");
    const std::int16_t gone = std::string(deleted) == "Face east" ? 2 : 3;
    const std::int16_t kept = 5 - gone;
    net.Airway_Stop(3, gone) = net.Airway_Stop(4, gone - 1) = 1;  // as Switch Airway leaves it
    const std::string kept_comment = net.Airway_Comm(3, kept);
    const float kept_flow = net.Airway_Flow(3, kept);
    const float kept_temp = net.Airway_Temp(3, kept);
    Show_All_Data();
    std::int32_t row = 0;
    for (std::int32_t r = 1; r < grid->Rows() && row == 0; ++r)
      if (grid->TextMatrix(r, 14) == deleted) row = r;
    ASSERT_GT(row, 0);
    grid->RemoveItem(row);
    services.boxes.expect_text_containing("Deleted airway is 3 ->  4", answer::Ok);
    check_and_build();
    ASSERT_EQ(neighbours(3), (Nodes{2, 4}));
    ASSERT_EQ(neighbours(4), (Nodes{3, 5}));
    EXPECT_EQ(net.Airway_Comm(3, 2), kept_comment);
    EXPECT_EQ(net.Airway_Comm(4, 1), kept_comment);
    EXPECT_EQ(net.Airway_Stop(3, 2), 0);
    EXPECT_EQ(net.Airway_Stop(4, 1), 0);
    EXPECT_EQ(net.Airway_Flow(3, 2), kept_flow);
    EXPECT_EQ(net.Airway_Flow(4, 1), -kept_flow);
    EXPECT_EQ(net.Airway_Temp(3, 2), kept_temp);
    EXPECT_TRUE(network_invariants_hold(net));
  }
}

// A row put in above the rows of a pair that already has two airways merges
// into the pair, and the two airways keep their own rows.
TEST_F(NetworkBuilder, ARowInsertedAboveAirwaysSideBySideLeavesThemTheirOwnRows) {
  Network& net = the_network();
  Clear_All_Data(net);
  ASSERT_TRUE(Read_Ver6_Data_File(net, std::string(ZORVAK_FIXTURES_DIR) + "/ver6/rich.azv"));
  net.Airway_Stop(3, 3) = net.Airway_Stop(4, 2) = 1;  // "Door west" stopped
  Show_All_Data();
  std::int32_t row = 0;
  for (std::int32_t r = 1; r < grid->Rows() && row == 0; ++r)
    if (grid->TextMatrix(r, 14) == "Face east") row = r;
  ASSERT_GT(row, 0);
  grid->AddItem("3 -> 4", row);
  check_and_build();
  ASSERT_EQ(neighbours(3), (Nodes{2, 4, 4}));
  // The row without a key goes to the pair's last airway, the later row
  // winning: "Door west" keeps its own row, and so its record and stop flag.
  EXPECT_EQ(net.Airway_Comm(3, 2), "Face east");
  EXPECT_EQ(net.Airway_Stop(3, 2), 0);
  EXPECT_EQ(net.Airway_Comm(3, 3), "Door west");
  EXPECT_EQ(net.Airway_Stop(3, 3), 1);
  EXPECT_TRUE(network_invariants_hold(net));
}

// A generated mine with more airways joined between nodes that have free
// slots, until the airway table has `rows` rows.
std::unique_ptr<Network> long_table_network(std::int32_t rows) {
  MineLayout layout;
  layout.levels = 5;
  layout.rows = 10;
  layout.columns = 10;
  auto net = generate_network(layout);
  Network& w = *net;
  std::int32_t count = 0;
  for (std::int16_t n = 1; n <= w.NNode; ++n) count += w.Node_NRow(n);
  auto linked = [&](std::int16_t a, std::int16_t b) {
    for (std::int16_t k = 1; k <= w.Node_NJunc(a); ++k)
      if (w.Junc_Node(a, k) == b) return true;
    return false;
  };
  for (std::int16_t a = 1; a <= w.NNode && count < rows; ++a) {
    for (std::int16_t b = static_cast<std::int16_t>(a + 1); b <= w.NNode && count < rows; ++b) {
      if (w.Node_NJunc(a) == 5) break;
      if (w.Node_NJunc(b) == 5 || linked(a, b)) continue;
      const std::int16_t ka = ++w.Node_NJunc(a);
      const std::int16_t kb = ++w.Node_NJunc(b);
      w.Junc_Node(a, ka) = b;
      w.Junc_Node(b, kb) = a;
      Set_Airway_Default(w, a, ka);
      Set_Airway_Default(w, b, kb);
      w.Airway_Comm(a, ka) = w.Airway_Comm(b, kb) = "extra " + std::to_string(count);
      w.Airway_Type(a, ka) = w.Airway_Type(b, kb) = element_kind_by_resistance(w, w.Airway_Resist(a, ka));
      w.Node_Row_Junc(a, ++w.Node_NRow(a)) = ka;
      ++count;
    }
  }
  return net;
}

TEST_F(NetworkBuilder, ALongTableKeepsEveryAirwayAndAsksAboutANewOneBeyondRow1000) {
  Network& net = the_network();
  net = *long_table_network(1200);
  ASSERT_TRUE(network_invariants_hold(net));
  Show_All_Data();
  ASSERT_EQ(grid->Rows(), 1201);
  // The first check keeps the values as the data file keeps them.
  check_and_build();
  Show_All_Data();
  auto before = net.clone();
  check_and_build();
  EXPECT_EQ(airway_differences(*before, net), std::vector<std::string>{});

  // A new airway in row 1001, between two nodes with free slots.
  std::int16_t a = 0;
  std::int16_t b = 0;
  for (std::int16_t n = net.NNode; n >= 1 && b == 0; --n)
    if (net.Node_NJunc(n) < 5 && slot_to(n, a) == 0) (a == 0 ? a : b) = n;
  ASSERT_NE(b, 0);
  grid->AddItem(std::string(), 1001);
  grid->Set_TextMatrix(1001, 0, std::to_string(a) + " -> " + std::to_string(b));
  services.boxes.expect_text_containing("Add airway is  " + std::to_string(b) + " ->  " + std::to_string(a) + ".",
                                        answer::Cancel);
  check_and_build();
  EXPECT_EQ(slot_to(a, b), 0);
}

}  // namespace
}  // namespace zorvak::testing
