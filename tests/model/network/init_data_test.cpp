// The starting state: every value Init_Data sets, the sample network, and what
// File > New leaves of a large network.
#include "model/init_data.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "model/network/lookup_tables.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_diff.h"
#include "tests/support/network_invariants.h"
#include "tests/support/network_members.h"

namespace zorvak {
namespace {

// Each test gets a fresh network that has just been through Init_Data. The services are declared
// before the network, so they are built first and destroyed last.
class InitData : public ::testing::Test {
 protected:
  InitData() {
    // The clock must be set before Init_Data runs, because the revision date is taken from it: 7
    // March 2024 is expected as "03-07-2024", month first.
    services.clock.set({2024, 3, 7, 9, 30, 0, 0.0});
    Init_Data(*net);
  }
  testing::TestServices services;
  std::unique_ptr<Network> net = Network::create();
};

TEST_F(InitData, SetsCountsStatusAndHeader) {
  struct Case {
    const char* name;
    std::int16_t value, expected;
  };
  const Case cases[] = {
      {"NNode", net->NNode, 5},
      {"Max_Node_No", net->Max_Node_No, 5},
      {"NMain_Fan", net->NMain_Fan, 1},
      {"NMain_Fan_Edit", net->NMain_Fan_Edit, 1},
      {"NIntake", net->NIntake, 1},
      {"NAssist_Fan", net->NAssist_Fan, 0},
      {"NThermal", net->NThermal, 0},
      {"Check_Count", net->Check_Count, 0},
      {"Graph_Opened", net->Graph_Opened, 0},
      {"Data_Version", net->Data_Version, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;

  // The name is padded with blanks to a fixed width: six letters and six blanks make the 12
  // characters checked next.
  EXPECT_EQ(net->Mine_Name, "Sample      ");
  EXPECT_EQ(net->Mine_Name.size(), 12u);
  EXPECT_EQ(net->Revised_Date, "03-07-2024");
  for (Index i = 1; i <= 3; ++i) EXPECT_EQ(net->Title_Line(i), "") << i;
}

TEST_F(InitData, SetsEveryCalculationParameter) {
  struct Case {
    const char* name;
    double value, expected;
  };
  // The expected values are float literals widened to double, which is exact, so the comparison
  // needs no tolerance. A plain 0.1 would fail here, since 0.1f widens to a slightly different
  // double.
  const Case cases[] = {
      {"Flow_Tolerance", net->Flow_Tolerance, 0.1f},  {"Init_Press_Coeff", net->Init_Press_Coeff, 0.3f},
      {"Accel_Coeff", net->Accel_Coeff, 1.4f},        {"Intake_Temp", net->Intake_Temp, 9.0f},
      {"Temp_Diff", net->Temp_Diff, 26.6f},           {"Intake_Hum", net->Intake_Hum, 60.0f},
      {"Intake_WBT", net->Intake_WBT, 5.6f},          {"Rock_Temp_Datum", net->Rock_Temp_Datum, 17.0f},
      {"Rock_Temp_Grad", net->Rock_Temp_Grad, 0.03f}, {"Rock_Conduct", net->Rock_Conduct, 3.0f},
      {"Rock_Diffus", net->Rock_Diffus, 0.006f},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
  EXPECT_EQ(net->Datum_Elev, 0);
  EXPECT_EQ(net->Month_Index, 10);
  EXPECT_EQ(net->Month_Select, 10);
  EXPECT_EQ(net->Wet_Model, 1);
  // Ties the default month index to the season table: entry 10, counted from 0, has to be this
  // name.
  EXPECT_EQ(net->Season_Name(net->Month_Index), "mid Autumn");
  EXPECT_EQ(net->Wet_Method_Tag, "");  // set by the analysis window when it first opens
}

TEST_F(InitData, SetsFlagsAndOptionsToZero) {
  const std::int16_t flags[] = {net->CAD_Exist,    net->Result_Exist,  net->Annual_Done,      net->Annual_Mode,
                                net->Season_Mode,  net->Thermal_Exist, net->Opt_Calc_Range,   net->Opt_Grid_Sel,
                                net->Opt_Move_Sel, net->Camera_Set,    net->Camera_Range_Set, net->Print_Reverse,
                                net->Print_Zoom};
  for (std::int16_t f : flags) EXPECT_EQ(f, 0);
}

TEST_F(InitData, GivesTheSampleMainFanAFlatCurveAndItsPanelCopy) {
  // Suction and discharge name the same node, 5, which is how the sample describes a surface fan;
  // the node itself carries the kind SurfaceFan, checked with the sample chain.
  EXPECT_EQ(net->MFan_Suction(1), 5);
  EXPECT_EQ(net->MFan_Discharge(1), 5);
  EXPECT_EQ(net->MFan_Std_Rev(1), 500.0f);
  EXPECT_EQ(net->MFan_Drv_Rev(1), 500.0f);
  EXPECT_EQ(net->MFan_Rev_Ratio(1), 1.0f);
  EXPECT_EQ(net->MFan_Limit_Flow(1), 10000.0f);
  EXPECT_EQ(net->MFan_NPoint(1), 5);
  EXPECT_EQ(net->MFan_Comm(1), "");
  const float flows[] = {0, 2000, 4000, 6000, 8000};
  const char* flow_texts[] = {"0", "2000", "4000", "6000", "8000"};
  // Runs over all 20 points of the curve and not just the five in use: from j = 6 on, the numbers
  // must be 0 and the panel texts empty, not "0". The arrays count from 0 and the tables from 1,
  // so j = 3 reads flows[2], 4000.
  for (Index j = 1; j <= 20; ++j) {
    bool used = j <= 5;
    EXPECT_EQ(net->MFan_Q(1, j), used ? flows[j - 1] : 0.0f) << j;
    EXPECT_EQ(net->MFan_H(1, j), used ? 100.0f : 0.0f) << j;
    EXPECT_EQ(net->Edit_MFan_Q_Text(1, j), used ? flow_texts[j - 1] : "") << j;
    EXPECT_EQ(net->Edit_MFan_H_Text(1, j), used ? "100" : "") << j;
  }
  // The coefficients count from 0. A constant term of 100 with zeros after it is the flat curve
  // through the five points, whose head is 100 at every flow.
  EXPECT_EQ(net->MFan_Coef(1, 0), 100.0f);
  EXPECT_EQ(net->MFan_Coef(1, 1), 0.0f);
  EXPECT_EQ(net->MFan_Coef(1, 2), 0.0f);
  EXPECT_EQ(net->MFan_Coef(1, 3), 0.0f);

  EXPECT_EQ(net->Edit_MFan_Surface(1), 1);
  EXPECT_EQ(net->Edit_MFan_Suction(1), 5);
  EXPECT_EQ(net->Edit_MFan_Discharge(1), 5);
  EXPECT_EQ(net->Edit_MFan_Std_Rev(1), 500.0f);
  EXPECT_EQ(net->Edit_MFan_Drv_Rev(1), 500.0f);
  EXPECT_EQ(net->Edit_MFan_Limit_Flow(1), 10000.0f);
  EXPECT_EQ(net->Edit_MFan_NPoint(1), 5);
  EXPECT_EQ(net->Edit_MFan_Comm(1), "");

  EXPECT_EQ(net->Intake_Node(1), 1);
  EXPECT_EQ(net->Intake_Comm(1), "");
}

TEST_F(InitData, SetsColoursAndCamera) {
  // Graph_Color and CAD_Color start out with the same ten colours in the same order. The tables
  // count from 1, hence the i - 1.
  const std::int32_t colours[] = {16776960, 16777215, 65535, 65280, 16776960, 255, 65280, 12632256, 8388608, 0};
  for (Index i = 1; i <= 10; ++i) {
    EXPECT_EQ(net->Graph_Color(i), colours[i - 1]) << i;
    EXPECT_EQ(net->CAD_Color(i), colours[i - 1]) << i;
  }
  EXPECT_EQ(net->GL_View.MaterialColor, 20640);
  EXPECT_EQ(net->GL_View.BackColor, 8421504);
  EXPECT_EQ(net->GL_Graphic.GridColor, 0);
  // The data copies and the zoom slider range are left to the file defaults.
  EXPECT_EQ(net->GL_Material_Color, 0);
  EXPECT_EQ(net->GL_Back_Color, 0);
  EXPECT_EQ(net->Zoom_Range, 0);

  struct Whole {
    const char* name;
    std::int32_t value, expected;
  };
  // Whole numbers are compared as 32-bit integers and the fractional settings further down as
  // doubles, so neither table needs a rounding conversion.
  const Whole wholes[] = {
      {"Trans_EW_Range", net->Trans_EW_Range, 1000},
      {"Trans_NS_Range", net->Trans_NS_Range, 100},
      {"Trans_Elev_Range", net->Trans_Elev_Range, 1000},
      {"Rot_EW_Range", net->Rot_EW_Range, 90},
      {"Rot_SN_Range", net->Rot_SN_Range, 90},
      {"Rot_Ver_Range", net->Rot_Ver_Range, 180},
      {"Airway_Dia_Times", net->Airway_Dia_Times, 2},
      {"Elev_Max", net->Elev_Max, 200},
      {"Elev_Min", net->Elev_Min, -500},
      {"CAD_Airway_Info", net->CAD_Airway_Info, 0},
      {"Graph_Node_Info", net->Graph_Node_Info, 0},
  };
  for (const Whole& c : wholes) EXPECT_EQ(c.value, c.expected) << c.name;

  struct Case {
    const char* name;
    double value, expected;
  };
  const Case cases[] = {
      {"Far_Length", net->Far_Length, 1500},    {"Camera_TX", net->Camera_TX, 0},
      {"Camera_TY", net->Camera_TY, 0},         {"Camera_TZ", net->Camera_TZ, -1750},
      {"Camera_RX", net->Camera_RX, -5},        {"Camera_RY", net->Camera_RY, 0},
      {"Camera_RZ", net->Camera_RZ, 0},         {"Camera_Zoom", net->Camera_Zoom, 0.3f},
      {"Times_EW", net->Times_EW, 1},           {"Times_NS", net->Times_NS, 1},
      {"Times_Elev", net->Times_Elev, 1},       {"Graph_Mid_1", net->Graph_Mid_1, 0.22f},
      {"Graph_Mid_2", net->Graph_Mid_2, 0.22f}, {"Graph_Mid_3", net->Graph_Mid_3, 0.22f},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST_F(InitData, FillsTheLookupTables) {
  // Thirteen names for the indices 0 to 12: the two ends both hold "early Winter", so an index one
  // step before 1 still finds a season.
  const char* seasons[] = {"early Winter", "mid Winter",    "late Winter", "early Spring", "mid Spring",
                           "late Spring",  "early Summer ", "mid Summer",  "late Summer",  "early Autumn",
                           "mid Autumn",   "late Autumn",   "early Winter"};
  for (Index i = 0; i <= 12; ++i) EXPECT_EQ(net->Season_Name(i), seasons[i]) << i;
  // The blank at the end of "early Summer " belongs to the data; trimming it would change the
  // stored name.
  EXPECT_EQ(net->Season_Name(6).back(), ' ');

  // Joining the letters checks their order as well as their values in a single comparison.
  EXPECT_EQ(net->Wind_Letter(0) + net->Wind_Letter(1) + net->Wind_Letter(2), "ABC");
  EXPECT_EQ(net->Shape_Letter(0) + net->Shape_Letter(1) + net->Shape_Letter(2) + net->Shape_Letter(3), "CHSR");

  struct Support {
    const char* name;
    float a, b, c;
  };
  // One row per support, in index order. The three numbers are the entries 0, 1 and 2 of the first
  // index of Fric_Table, and the support is the second index: Fric_Table(2, 0) is 0.0021 for
  // "Steel Support".
  const Support supports[] = {
      {"Steel Support", 0.0016f, 0.0018f, 0.0021f},
      {"Wood Support", 0.0021f, 0.0023f, 0.0026f},
      {"Smooth Lining", 0.0003f, 0.0005f, 0.0008f},
      {"Rough Lining", 0.0005f, 0.0007f, 0.001f},
      {"Lining+St.Sup.", 0.00065f, 0.00088f, 0.0011f},
      {"Non - Support", 0.0014f, 0.0016f, 0.0019f},
      {"Leak", 0.01f, 0.01f, 0.01f},
      {"Air Duct", 0.0002f, 0.0004f, 0.0006f},
  };
  for (Index s = 0; s <= 7; ++s) {
    EXPECT_EQ(net->Support_Name(s), supports[s].name) << s;
    EXPECT_EQ(net->Fric_Table(0, s), supports[s].a) << s;
    EXPECT_EQ(net->Fric_Table(1, s), supports[s].b) << s;
    EXPECT_EQ(net->Fric_Table(2, s), supports[s].c) << s;
  }

  const float thresholds[] = {40000, 20000, 10000, 200};
  for (Index i = 0; i <= 3; ++i) EXPECT_EQ(net->Res_Range(i), thresholds[i]) << i;

  const char* kinds[] = {"Open", "Door", "A.Fan", "Regu.", "2Doors", "Stop", "Close"};
  for (Index i = 0; i <= 6; ++i) EXPECT_EQ(net->Airway_Type_Name(i), kinds[i]) << i;
}

TEST_F(InitData, BuildsTheFiveNodeSampleChain) {
  // What one node of the chain must hold: njunc is the number of its neighbours, nrow the number
  // of airways listed under it, and row_junc the slot of the first one listed, or 0 if there is
  // none.
  struct NodeCase {
    Index n;
    std::int16_t njunc, nrow, row_junc, kind;
    std::vector<std::int16_t> neighbours;
  };
  // An airway is stored under both of its end nodes but listed under one, here the lower. Node 2
  // has neighbours 1 and 3 and lists slot 2, the way to 3; the way to 1 is already listed under
  // node 1. Node 5 therefore lists nothing, and the five nodes give 1 + 1 + 1 + 1 + 0 = 4 airways.
  const NodeCase nodes[] = {
      {1, 1, 1, 1, node_kind::Intake, {2}},      {2, 2, 1, 2, node_kind::Ordinary, {1, 3}},
      {3, 2, 1, 2, node_kind::Ordinary, {2, 4}}, {4, 2, 1, 2, node_kind::Ordinary, {3, 5}},
      {5, 1, 0, 0, node_kind::SurfaceFan, {4}},
  };
  for (const NodeCase& c : nodes) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(net->Node_Used(c.n), 1);
    EXPECT_EQ(net->Node_NJunc(c.n), c.njunc);
    EXPECT_EQ(net->Node_NRow(c.n), c.nrow);
    EXPECT_EQ(net->Node_Row_Junc(c.n, 1), c.row_junc);
    EXPECT_EQ(net->Node_Kind(c.n), c.kind);
    // The nodes stand 100 apart on one line, from 0 for node 1 to 400 for node 5.
    EXPECT_EQ(net->Node_EW(c.n), (c.n - 1) * 100);
    EXPECT_EQ(net->Node_SN(c.n), 0);
    EXPECT_EQ(net->Node_Elev(c.n), 0);
    for (Index k = 1; k <= 5; ++k) {
      // All five slots are looked at, since those above the junction count must hold 0. The flag
      // also keeps k - 1 inside the neighbour list, which is only as long as njunc.
      bool used = k <= c.njunc;
      EXPECT_EQ(net->Junc_Node(c.n, k), used ? c.neighbours[k - 1] : 0) << k;
      if (!used) continue;
      EXPECT_EQ(net->Airway_Resist(c.n, k), 1.43f) << k;
      EXPECT_EQ(net->Airway_Type(c.n, k), element_kind::Open) << k;
      EXPECT_EQ(net->Airway_Stop(c.n, k), 0) << k;
    }
  }
  EXPECT_EQ(net->Node_Used(6), 0);
  EXPECT_EQ(net->Node_NJunc(550), 0);
  EXPECT_TRUE(testing::network_invariants_hold(*net));
}

TEST_F(InitData, ABrokenCopyOfTheSampleFailsTheInvariants) {
  struct Case {
    const char* what;
    void (*breaks)(Network&);
    const char* breach;
  };
  // Each row breaks one rule of a sound network and names a part of the message it must cause.
  // Node 2 has two neighbours, so a count of 3 turns its empty slot 3 into a gap. Slot 2 of node 3
  // and slot 1 of node 4 are the two ends of one airway, so data changed at one end no longer
  // match. The airway from 4 to 5 is already listed under node 4, so listing it under node 5 too
  // makes 2 times.
  const Case cases[] = {
      {"NNode beyond its room", [](Network& n) { n.NNode = 551; }, "NNode 551"},
      {"a gap in the slots", [](Network& n) { n.Node_NJunc(2) = 3; }, "slot (2, 3)"},
      {"a junction left above the count", [](Network& n) { n.Junc_Node(5, 2) = 3; }, "above Node_NJunc"},
      {"one end forgotten",
       [](Network& n) {
         // The entry and the count are cleared together, so node 5 agrees with itself and the
         // breach shows only from node 4, which still names 5 as a neighbour.
         n.Junc_Node(5, 1) = 0;
         n.Node_NJunc(5) = 0;
       },
       "not held under node 5"},
      {"twin data differ", [](Network& n) { n.Airway_Resist(3, 2) = 2.0f; }, "Airway_Resist differs"},
      {"twin comments differ", [](Network& n) { n.Airway_Comm(4, 1) = "x"; }, "Airway_Comm differs"},
      {"an assist fan marked at one end", [](Network& n) { n.Airway_Type(2, 2) = 2; }, "Airway_Type 2 and 0"},
      {"an airway listed twice", [](Network& n) { n.Node_NRow(5) = 1, n.Node_Row_Junc(5, 1) = 1; }, "listed 2 times"},
      {"an airway not listed", [](Network& n) { n.Node_NRow(3) = 0; }, "listed 0 times"},
      {"the intake node lost its kind", [](Network& n) { n.Node_Kind(1) = 0; }, "intake node 1"},
      {"an underground fan marked as surface fan", [](Network& n) { n.MFan_Discharge(1) = 4; }, "not 3"},
      {"Max_Node_No below NNode", [](Network& n) { n.Max_Node_No = 4; }, "Max_Node_No 4"},
  };
  for (const Case& c : cases) {
    // A new copy for each row keeps the breaks from adding up and leaves the fixture's network as
    // it was.
    auto broken = net->clone();
    c.breaks(*broken);
    std::vector<std::string> breaches = testing::network_invariant_breaches(*broken);
    // One break can upset several rules at once, so the messages are joined and searched for the
    // expected part instead of being compared as a list.
    std::string all;
    for (const std::string& b : breaches) all += b + "\n";
    EXPECT_NE(all.find(c.breach), std::string::npos) << c.what << ":\n" << all;
  }
  // An assist fan marked at both ends keeps the network sound.
  auto assisted = net->clone();
  // Slot 2 of node 2 and slot 1 of node 3 are the same airway seen from its two ends. The fan's
  // number has opposite signs there, 2 and -2; the same 2 at one end alone is among the breaches
  // above.
  assisted->Airway_Type(2, 2) = 2;
  assisted->Airway_Type(3, 1) = -2;
  EXPECT_TRUE(testing::network_invariants_hold(*assisted));
}

// ---- File > New on a large network ----------------------------------------

// Gives a value or every element of a table an old value no default has.
template <class T>
void scribble(T& v) {
  // if constexpr compiles only the branch that fits T. An ordinary if would need all of them to
  // compile, and a number has neither fill nor value_type.
  if constexpr (std::is_arithmetic_v<T>) {
    v = static_cast<T>(77);
  } else if constexpr (std::is_same_v<T, std::string>) {
    v = "old";
  } else if constexpr (std::is_same_v<T, GlViewProperties>) {
    v = {7, 7, 7, 7, 7, 7, 7, 7, 7};
  } else if constexpr (std::is_same_v<T, GlGraphicProperties>) {
    v.GridColor = 7;
  } else {
    // The remaining case is a table: one element is scribbled by a recursive call, whatever its
    // type, and then copied into all places, index 0 included.
    typename T::value_type old{};
    scribble(old);
    v.fill(old);
  }
}

std::unique_ptr<Network> large_old_network() {
  auto net = Network::create();
// The macro is applied to each entry of the member list, so a member added to that list gets an
// old value here without a change to this function.
#define SCRIBBLE(m) scribble(net->m);
  ZORVAK_NETWORK_MEMBERS(SCRIBBLE)
#undef SCRIBBLE
  net->NNode = 550;
  // Set after the scribbling, which left 77 in both counts. The links remain 77s: a junction count
  // of 77 is far beyond a node's five slots, so Init_Data cannot reset them by walking the old
  // junctions without raising.
  net->Max_Node_No = 550;
  return net;
}

// Takes from `fresh` into `out` exactly what the starting state names: all
// else of `out` must survive a File > New.
void take_what_init_data_names(const Network& fresh, Network& out) {
  // The braced list must deduce a single pointer-to-member type, so members of one type share a
  // loop and those of other types are copied singly below. A new value set by Init_Data has to be
  // added to this function too, or the File > New test fails.
  for (auto m :
       {&Network::Check_Count,      &Network::Graph_Opened,    &Network::Data_Version,     &Network::NNode,
        &Network::Max_Node_No,      &Network::NMain_Fan,       &Network::NMain_Fan_Edit,   &Network::NIntake,
        &Network::NAssist_Fan,      &Network::NThermal,        &Network::Datum_Elev,       &Network::Month_Index,
        &Network::Month_Select,     &Network::Wet_Model,       &Network::CAD_Exist,        &Network::Result_Exist,
        &Network::Annual_Done,      &Network::Annual_Mode,     &Network::Season_Mode,      &Network::Thermal_Exist,
        &Network::Opt_Calc_Range,   &Network::Opt_Grid_Sel,    &Network::Opt_Move_Sel,     &Network::Camera_Set,
        &Network::Camera_Range_Set, &Network::Print_Reverse,   &Network::Print_Zoom,       &Network::Rot_EW_Range,
        &Network::Rot_SN_Range,     &Network::Rot_Ver_Range,   &Network::Airway_Dia_Times, &Network::Elev_Max,
        &Network::Elev_Min,         &Network::CAD_Airway_Info, &Network::Graph_Node_Info})
    out.*m = fresh.*m;
  out.Wet_Method_Tag = fresh.Wet_Method_Tag;
  for (auto m : {&Network::Flow_Tolerance, &Network::Init_Press_Coeff, &Network::Accel_Coeff, &Network::Intake_Temp,
                 &Network::Temp_Diff,      &Network::Intake_Hum,       &Network::Intake_WBT,  &Network::Rock_Temp_Datum,
                 &Network::Rock_Temp_Grad, &Network::Rock_Conduct,     &Network::Rock_Diffus, &Network::Camera_TX,
                 &Network::Camera_TY,      &Network::Camera_TZ,        &Network::Camera_RX,   &Network::Camera_RY,
                 &Network::Camera_RZ,      &Network::Camera_Zoom,      &Network::Times_EW,    &Network::Times_NS,
                 &Network::Times_Elev,     &Network::Graph_Mid_1,      &Network::Graph_Mid_2, &Network::Graph_Mid_3})
    out.*m = fresh.*m;
  out.Mine_Name = fresh.Mine_Name;
  out.Revised_Date = fresh.Revised_Date;
  out.Trans_EW_Range = fresh.Trans_EW_Range;
  out.Trans_NS_Range = fresh.Trans_NS_Range;
  out.Trans_Elev_Range = fresh.Trans_Elev_Range;
  out.Far_Length = fresh.Far_Length;
  // Two fields are taken and not the whole struct: the others in GL_View must keep their old 7s.
  out.GL_View.MaterialColor = fresh.GL_View.MaterialColor;
  out.GL_View.BackColor = fresh.GL_View.BackColor;
  out.GL_Graphic.GridColor = fresh.GL_Graphic.GridColor;
  for (Index i = 1; i <= 3; ++i) out.Title_Line(i) = fresh.Title_Line(i);
  for (Index i = 1; i <= 3; ++i) out.Network_Picture(i) = fresh.Network_Picture(i);
  for (Index i = 1; i <= 10; ++i) {
    out.Graph_Color(i) = fresh.Graph_Color(i);
    out.CAD_Color(i) = fresh.CAD_Color(i);
  }

  // The links, kinds and drawing positions are reset for all 550 nodes, while the node records
  // further down are taken for the five sample nodes alone. Index 0 is in the tables' range but
  // not in these loops, so its old values must survive.
  for (Index n = 1; n <= 550; ++n) {
    for (Index k = 1; k <= 5; ++k) {
      out.Junc_Node(n, k) = fresh.Junc_Node(n, k);
      out.Node_Row_Junc(n, k) = fresh.Node_Row_Junc(n, k);
      out.Airway_Type(n, k) = fresh.Airway_Type(n, k);
    }
    out.Node_NJunc(n) = fresh.Node_NJunc(n);
    out.Node_NRow(n) = fresh.Node_NRow(n);
    out.Node_Kind(n) = fresh.Node_Kind(n);
    out.Node_Used(n) = fresh.Node_Used(n);
    out.Graph_X(n) = fresh.Graph_X(n);
    out.Graph_Y(n) = fresh.Graph_Y(n);
    out.CAD_X(n) = fresh.CAD_X(n);
    out.CAD_Y(n) = fresh.CAD_Y(n);
  }

  // Just the first intake and the first main fan belong to the sample; the entries from 2 on keep
  // their old values behind a count of 1.
  out.Intake_Node(1) = fresh.Intake_Node(1);
  out.Intake_Comm(1) = fresh.Intake_Comm(1);
  out.MFan_Suction(1) = fresh.MFan_Suction(1);
  out.MFan_Discharge(1) = fresh.MFan_Discharge(1);
  out.MFan_Std_Rev(1) = fresh.MFan_Std_Rev(1);
  out.MFan_Drv_Rev(1) = fresh.MFan_Drv_Rev(1);
  out.MFan_Rev_Ratio(1) = fresh.MFan_Rev_Ratio(1);
  out.MFan_Limit_Flow(1) = fresh.MFan_Limit_Flow(1);
  out.MFan_Comm(1) = fresh.MFan_Comm(1);
  out.MFan_NPoint(1) = fresh.MFan_NPoint(1);
  // The coefficient table has room up to index 20, but the starting state names 0 to 3; the rest
  // stays old.
  for (Index j = 0; j <= 3; ++j) out.MFan_Coef(1, j) = fresh.MFan_Coef(1, j);
  out.Edit_MFan_Surface(1) = fresh.Edit_MFan_Surface(1);
  out.Edit_MFan_Suction(1) = fresh.Edit_MFan_Suction(1);
  out.Edit_MFan_Discharge(1) = fresh.Edit_MFan_Discharge(1);
  out.Edit_MFan_Std_Rev(1) = fresh.Edit_MFan_Std_Rev(1);
  out.Edit_MFan_Drv_Rev(1) = fresh.Edit_MFan_Drv_Rev(1);
  out.Edit_MFan_Limit_Flow(1) = fresh.Edit_MFan_Limit_Flow(1);
  out.Edit_MFan_Comm(1) = fresh.Edit_MFan_Comm(1);
  out.Edit_MFan_NPoint(1) = fresh.Edit_MFan_NPoint(1);
  for (Index j = 1; j <= 20; ++j) {
    out.MFan_Q(1, j) = fresh.MFan_Q(1, j);
    out.MFan_H(1, j) = fresh.MFan_H(1, j);
    out.Edit_MFan_Q_Text(1, j) = fresh.Edit_MFan_Q_Text(1, j);
    out.Edit_MFan_H_Text(1, j) = fresh.Edit_MFan_H_Text(1, j);
  }
  for (Index p = 1; p <= 3; ++p) {
    out.Intake_Picture(1, p) = fresh.Intake_Picture(1, p);
    out.MFan_Picture(1, p) = fresh.MFan_Picture(1, p);
  }
  // Unlike the main fans, all 20 assist fans are taken, although the sample has none.
  for (Index a = 1; a <= 20; ++a) {
    out.AFan_Suction(a) = fresh.AFan_Suction(a);
    out.AFan_Discharge(a) = fresh.AFan_Discharge(a);
    out.AFan_Head(a) = fresh.AFan_Head(a);
    out.AFan_Flow(a) = fresh.AFan_Flow(a);
    out.AFan_Comm(a) = fresh.AFan_Comm(a);
    // Emptied as a file read empties it, the pictures of its grid row
    // included.
    for (Index p = 1; p <= 3; ++p) {
      out.AFan_Picture(a, p) = fresh.AFan_Picture(a, p);
      out.AFan_Row_Picture(a, p) = fresh.AFan_Row_Picture(a, p);
    }
  }

  for (Index i = 0; i <= 12; ++i) out.Season_Name(i) = fresh.Season_Name(i);
  for (Index i = 0; i <= 2; ++i) out.Wind_Letter(i) = fresh.Wind_Letter(i);
  for (Index i = 0; i <= 3; ++i) out.Shape_Letter(i) = fresh.Shape_Letter(i);
  // Res_Range has room up to 5, and its entries 4 and 5 are left alone. The same holds for the
  // support names above 7.
  for (Index i = 0; i <= 3; ++i) out.Res_Range(i) = fresh.Res_Range(i);
  for (Index i = 0; i <= 6; ++i) out.Airway_Type_Name(i) = fresh.Airway_Type_Name(i);
  for (Index s = 0; s <= 7; ++s) {
    out.Support_Name(s) = fresh.Support_Name(s);
    for (Index w = 0; w <= 2; ++w) out.Fric_Table(w, s) = fresh.Fric_Table(w, s);
  }

  // The sample's node records and airways.
  for (Index n = 1; n <= 5; ++n) {
    out.Node_Elev(n) = fresh.Node_Elev(n);
    out.Node_SN(n) = fresh.Node_SN(n);
    out.Node_EW(n) = fresh.Node_EW(n);
    out.Node_Comm(n) = fresh.Node_Comm(n);
    for (Index p = 1; p <= 3; ++p) out.Node_Picture(n, p) = fresh.Node_Picture(n, p);
    // Goes only as far as the sample's own junction count: node 1 has one airway, so the airway
    // data in its slots 2 to 5 keep their old values.
    for (Index k = 1; k <= fresh.Node_NJunc(n); ++k) {
      for (auto m : {&Network::Airway_Area, &Network::Airway_Peri, &Network::Airway_Length, &Network::Airway_Time,
                     &Network::Airway_Heat, &Network::Airway_Wet, &Network::Airway_Fric, &Network::Airway_Height,
                     &Network::Airway_Resist})
        (out.*m)(n, k) = (fresh.*m)(n, k);
      out.Airway_Wind(n, k) = fresh.Airway_Wind(n, k);
      out.Airway_Kind(n, k) = fresh.Airway_Kind(n, k);
      out.Airway_Shape(n, k) = fresh.Airway_Shape(n, k);
      out.Airway_Stop(n, k) = fresh.Airway_Stop(n, k);  // the sample's airways are open
      out.Airway_Comm(n, k) = fresh.Airway_Comm(n, k);
      for (Index p = 1; p <= 3; ++p) out.Airway_Picture(n, k, p) = fresh.Airway_Picture(n, k, p);
    }
  }
}

TEST_F(InitData, FileNewOnALargeNetworkResetsWhatItNamesAndKeepsTheRest) {
  auto old = large_old_network();
  // The expectation is built before Init_Data touches the old network: a copy of the old state,
  // overlaid with the named values from the fixture's fresh one. Both errors then show up, a value
  // not reset and a value reset without being named.
  auto expected = old->clone();
  take_what_init_data_names(*net, *expected);

  Init_Data(*old);

  // Comparing the lists of differences makes a failure say which members differ; the equality
  // after it judges the networks as a whole.
  EXPECT_EQ(testing::network_differences(*expected, *old), std::vector<std::string>{});
  EXPECT_TRUE(*old == *expected);
  EXPECT_TRUE(testing::network_invariants_hold(*old));
  // What the old network leaves behind: coordinates above node 5, the second
  // main fan, results, all unused now.
  EXPECT_EQ(old->Node_EW(6), 77);
  EXPECT_EQ(old->Node_Used(6), 0);
  EXPECT_EQ(old->Node_NJunc(550), 0);
  EXPECT_EQ(old->MFan_Suction(2), 77);
  EXPECT_EQ(old->Node_Press(3), 77.0);
  // The old value was 77 here too; the slot belongs to the sample, so it is reset.
  EXPECT_EQ(old->Airway_Stop(1, 1), 0);
}

}  // namespace
}  // namespace zorvak
