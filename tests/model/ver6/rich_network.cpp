/*
 * Fills a Network in memory from three constant tables (nodes, airways, main fans) and from plain
 * assignments for the rest. The network is first initialised and cleared, then the setters write
 * nodes and airways, fans and thermal rows, and finally parameters, colours and result flags.
 * Airways are written once from each of their two nodes, and the per-node rows are worked out from
 * those entries. After_Read_Data runs last, when the values it works from are in place.
 */
#include "tests/model/ver6/rich_network.h"

#include <initializer_list>
#include <string>

#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/network/lookup_tables.h"

namespace zorvak::testing {
namespace {

// One node and its neighbours. Of junctions only the length is used, as the node's slot count; the
// neighbours themselves come from the airway table. The list must therefore be as long as the
// highest slot that airways gives this node, or slots go unseen.
struct NodeRow {
  std::int16_t n, elev;
  std::int32_t ew, sn;
  const char* comment;
  std::initializer_list<std::int16_t> junctions;  // in slot order
  double press;
  float temp, hum, tleng;
  float cad_x, cad_y;
};

// Node 3 reaches node 4 through slots 2 and 3, node 4 node 3 through slots 1
// and 2: the two airways side by side.
const NodeRow nodes[] = {
    {1, 150, 1000, 2000, "Portal", {2}, 0.0, 12.5f, 0.7f, 0.0f, 0.1f, 0.9f},
    {2, -200, 1000, 2000, "Shaft bottom", {1, 3, 7}, -12.3456789012, 18.25f, 0.85f, 350.5f, 0.1f, 0.5f},
    {3, -220, 1400, 2100, "District in", {2, 4, 4}, -20.5, 22.75f, 0.95123f, 750.0f, 0.4f, 0.5f},
    {4, -260, 1800, 2300, "District out", {3, 3, 5}, -35.123456789, 26.12345f, 1.0f, 1050.0f, 0.7f, 0.5f},
    {5, -240, 2100, 2600, "Return", {4, 6}, -80.25, 25.5f, 0.98f, 1250.0f, 0.9f, 0.5f},
    {6, 160, 2100, 2600, "North shaft top", {5}, -95.5, 24.0f, 0.97f, 1630.0f, 0.9f, 0.9f},
    {7, -190, 600, 1500, "South return", {2, 8}, -60.125, 19.0f, 0.8f, 1000.0f, 0.12345f, 0.1f},
    {8, 140, 600, 1500, "South shaft top", {7}, -70.0625, 18.5f, 0.79f, 1340.0f, 0.12345f, 0.05f},
};

// One airway, stored once though the network holds it at both ends. slot_a is its place among the
// junctions of a, slot_b its place among those of b, both counted from 1. The flows balance at the
// inner nodes: node 2 receives 50 and passes on 35.5 + 14.5.
struct AirwayRow {
  std::int16_t a, b;
  Index slot_a, slot_b;
  float resist, area, peri, length, time, heat, wet;
  std::int16_t kind, wind;
  float fric;
  std::int16_t shape;
  float height;
  const char* comment;
  float flow, temp, hum;  // flow from a towards b
};

// clang-format off
const AirwayRow airways[] = {
    {1, 2, 1, 1, 0.015f,    12.5f, 13.2f, 350.0f, 5.0f,  0.0f,    2.5f,  0, 0, 0.0016f,  0, 4.0f,
     "Intake shaft", 50.0f, 13.2f, 0.72f},
    {2, 3, 2, 1, 0.125f,    10.0f, 11.8f, 400.0f, 3.5f,  0.0f,    10.0f, 1, 1, 0.0023f,  1, 2.8f,
     "Main drift", 35.5f, 19.5f, 0.88f},
    {3, 4, 2, 1, 0.75f,     8.0f,  11.3f, 300.0f, 1.0f,  1500.0f, 30.0f, 2, 0, 0.0003f,  2, 2.8f,
     "Face east", 20.25f, 24.1f, 0.95f},
    {3, 4, 3, 2, 12000.0f,  6.0f,  9.8f,  320.0f, 0.5f,  2500.0f, 40.0f, 3, 2, 0.0008f,  3, 2.5f,
     "Door west", 15.25f, 23.9f, 0.96f},
    {4, 5, 3, 1, 250.0f,    9.0f,  12.0f, 200.0f, 2.0f,  0.0f,    5.0f,  4, 0, 0.00065f, 1, 3.0f,
     "Regulator", 35.5f, 25.8f, 0.99f},
    {5, 6, 2, 1, 0.02f,     16.0f, 14.2f, 380.0f, 10.0f, 0.0f,    1.0f,  2, 0, 0.0003f,  0, 4.5f,
     "North shaft", 35.5f, 24.9f, 0.975f},
    {2, 7, 3, 1, 0.3f,      9.5f,  12.1f, 600.0f, 4.0f,  0.0f,    15.0f, 1, 1, 0.0021f,  1, 3.1f,
     "Fan drift", 14.5f, 18.9f, 0.81f},
    {7, 8, 2, 1, 0.025f,    12.0f, 12.9f, 340.0f, 8.0f,  0.0f,    2.0f,  7, 0, 0.0002f,  0, 3.9f,
     "South shaft", 14.5f, 18.7f, 0.795f},
};
// clang-format on

void set_airway_end(Network& net, std::int16_t n, Index k, std::int16_t other, const AirwayRow& w, float flow) {
  // Both ends carry the same properties; what differs between the two calls for an airway is the
  // node, the slot, the neighbour and the sign of the flow. A field added to AirwayRow must be
  // copied here to reach both ends.
  net.Junc_Node(n, k) = other;
  net.Airway_Resist(n, k) = w.resist;
  net.Airway_Area(n, k) = w.area;
  net.Airway_Peri(n, k) = w.peri;
  net.Airway_Length(n, k) = w.length;
  net.Airway_Time(n, k) = w.time;
  net.Airway_Heat(n, k) = w.heat;
  net.Airway_Wet(n, k) = w.wet;
  net.Airway_Kind(n, k) = w.kind;
  net.Airway_Wind(n, k) = w.wind;
  net.Airway_Fric(n, k) = w.fric;
  net.Airway_Shape(n, k) = w.shape;
  net.Airway_Height(n, k) = w.height;
  net.Airway_Comm(n, k) = w.comment;
  net.Airway_Flow(n, k) = flow;
  net.Airway_Temp(n, k) = w.temp;
  net.Airway_Hum(n, k) = w.hum;
}

void set_nodes_and_airways(Network& net) {
  // Must agree with the number of rows in nodes, whose numbers run from 1 to 8.
  net.NNode = 8;
  for (const NodeRow& r : nodes) {
    net.Node_Elev(r.n) = r.elev;
    net.Node_EW(r.n) = r.ew;
    net.Node_SN(r.n) = r.sn;
    net.Node_Comm(r.n) = r.comment;
    net.Node_NJunc(r.n) = static_cast<std::int16_t>(r.junctions.size());
    net.Node_Press(r.n) = r.press;
    net.Node_Temp(r.n) = r.temp;
    net.Node_Hum(r.n) = r.hum;
    net.Node_TLeng(r.n) = r.tleng;
    net.CAD_X(r.n) = r.cad_x;
    net.CAD_Y(r.n) = r.cad_y;
  }
  for (const AirwayRow& w : airways) {
    // Flow is signed as seen from the node that holds the slot: the intake shaft has 50 at node 1,
    // slot 1, and -50 at node 2, slot 1.
    set_airway_end(net, w.a, w.slot_a, w.b, w, w.flow);
    set_airway_end(net, w.b, w.slot_b, w.a, w, -w.flow);
  }
  // The airway table lists each airway under its lower node.
  for (const NodeRow& r : nodes) {
    // Needs Junc_Node filled by the loop above. Node 3 skips slot 1, which leads back to node 2,
    // and lists slots 2 and 3, both to node 4, so it gets two rows. Node 6 has node 5 as its sole
    // neighbour and gets none.
    std::int16_t rows = 0;
    for (Index k = 1; k <= net.Node_NJunc(r.n); ++k)
      if (r.n < net.Junc_Node(r.n, k)) net.Node_Row_Junc(r.n, ++rows) = static_cast<std::int16_t>(k);
    net.Node_NRow(r.n) = rows;
  }

  net.Node_Picture(2, 1) = "shaft bottom.bmp";
  net.Node_Picture(2, 2) = "pump room.jpg";
  net.Node_Picture(6, 1) = "north.gif";
  // Indices are node, slot and picture number. Node 1, slot 1 and node 2, slot 1 are the two ends
  // of the intake shaft, hence the same name twice; node 2, slot 3 is the fan drift.
  net.Airway_Picture(1, 1, 1) = "shaft.bmp";
  net.Airway_Picture(2, 1, 1) = "shaft.bmp";
  net.Airway_Picture(2, 3, 1) = "fan drift.jpg";
  net.Airway_Picture(2, 3, 2) = "fan drift 2.jpg";
  net.Airway_Picture(2, 3, 3) = "fan drift 3.gif";

  net.NIntake = 1;
  net.Intake_Node(1) = 1;
  net.Intake_Comm(1) = "Main adit";
  net.Intake_Picture(1, 1) = "adit.bmp";
}

// A surface fan has the same node as suction and discharge, an underground one has two different
// nodes. flows and heads are parallel lists and must be equally long; both may be empty.
struct FanRow {
  std::int16_t suction, discharge;
  float std_rev, drv_rev, limit_flow;
  const char* comment;
  float a3, a2, a1, a0;
  std::initializer_list<float> flows, heads;
};

// Fans 1 and 2 on the surface, fan 3 underground between nodes 4 and 5.
// clang-format off
const FanRow main_fans[] = {
    {6, 6, 600.0f, 580.0f, 12000.0f, "North shaft", -2.5e-10f, 1.234e-06f, -0.012345f, 123.456f,
     {1000.0f, 2000.0f, 3000.0f, 4000.0f, 5000.0f}, {150.0f, 140.5f, 125.0f, 100.2f, 60.0f}},
    {8, 8, 750.0f, 750.0f, 8000.0f, "South shaft", 0.0f, 0.0f, 0.0f, 100.0f, {}, {}},
    {4, 5, 1200.0f, 1150.5f, 3000.0f, "Booster", 0.0f, -5.0e-05f, 0.5f, -0.5f,
     {500.0f, 1000.0f, 1500.0f, 2000.0f}, {80.0f, 75.0f, 60.5f, 40.0f}},
};
// clang-format on

void set_fans_and_thermal_rows(Network& net) {
  // Must agree with the number of rows in main_fans, since the loop numbers the fans from 1 in
  // table order.
  net.NMain_Fan = 3;
  Index f = 0;
  for (const FanRow& r : main_fans) {
    ++f;
    net.MFan_Suction(f) = r.suction;
    net.MFan_Discharge(f) = r.discharge;
    net.MFan_Std_Rev(f) = r.std_rev;
    net.MFan_Drv_Rev(f) = r.drv_rev;
    net.MFan_Limit_Flow(f) = r.limit_flow;
    net.MFan_Comm(f) = r.comment;
    net.MFan_Coef(f, 3) = r.a3;
    net.MFan_Coef(f, 2) = r.a2;
    net.MFan_Coef(f, 1) = r.a1;
    net.MFan_Coef(f, 0) = r.a0;
    // The point count comes from flows alone: 5, 0 and 4 for the three fans.
    net.MFan_NPoint(f) = static_cast<std::int16_t>(r.flows.size());
    Index p = 0;
    for (float q : r.flows) net.MFan_Q(f, ++p) = q;
    // Numbering restarts so that each head lands on the same point number as its flow.
    p = 0;
    for (float h : r.heads) net.MFan_H(f, ++p) = h;
  }
  net.MFan_Picture(1, 1) = "north fan.bmp";
  net.MFan_Picture(1, 2) = "north motor.jpg";
  net.MFan_Picture(1, 3) = "north plate.gif";
  net.MFan_Picture(2, 1) = "south fan.bmp";

  net.NAssist_Fan = 1;
  net.AFan_Suction(1) = 2;
  net.AFan_Discharge(1) = 7;
  net.AFan_Head(1) = 25.5f;
  net.AFan_Flow(1) = 600.0f;
  net.AFan_Comm(1) = "Auxiliary fan in the fan drift";
  net.AFan_Picture(1, 1) = "aux.bmp";
  net.AFan_Picture(1, 2) = "aux plate.jpg";

  // This is the highest row in use, not the number of rows filled: three rows are written, and
  // rows 3 and 4 stay as Clear_All_Data left them.
  net.NThermal = 5;
  auto row = [&](Index t, std::int16_t n1, std::int16_t n2, float conduct, float density, float heat, float rock,
                 const char* comment) {
    net.Thermal_Node1(t) = n1;
    net.Thermal_Node2(t) = n2;
    net.Thermal_Conduct(t) = conduct;
    net.Thermal_Density(t) = density;
    net.Thermal_Spec_Heat(t) = heat;
    net.Thermal_Rock_Temp(t) = rock;
    net.Thermal_Comm(t) = comment;
  };
  row(1, 2, 3, 2.5f, 2650.0f, 0.3f, 28.5f, "Sandstone");
  row(2, 3, 4, 0.0f, 2400.0f, 0.2f, 30.0f, "Shale");
  row(5, 4, 5, 4.1f, 2800.0f, 0.2f, 31.2f, "Fault zone");
}

void set_parameters_results_and_cad(Network& net) {
  net.Flow_Tolerance = 0.001f;
  net.Accel_Coeff = 1.4f;
  net.Intake_Temp = 12.5f;
  net.Temp_Diff = 20.0f;
  net.Intake_Hum = 70.0f;
  net.Rock_Temp_Datum = 18.5f;
  net.Rock_Temp_Grad = 0.032f;
  net.Rock_Conduct = 2.8f;
  net.Rock_Diffus = 0.0045f;
  net.Intake_WBT = 9.5f;
  net.Month_Index = 4;
  net.Init_Press_Coeff = 0.25f;
  net.Datum_Elev = -100;
  net.Wet_Method_Tag = "area";
  net.Wet_Model = 2;

  net.Trans_EW_Range = 6000;
  net.Trans_NS_Range = 4000;
  net.Trans_Elev_Range = 1500;
  net.Rot_EW_Range = 90;
  net.Rot_SN_Range = 45;
  net.Rot_Ver_Range = 180;
  net.Times_EW = 1.0f;
  net.Times_NS = 1.0f;
  net.Times_Elev = 2.5f;
  net.Zoom_Range = 15;
  net.Far_Length = 40000.0;
  net.Airway_Dia_Times = 3;
  const std::int32_t graph_colours[] = {rgb(255, 255, 255), rgb(0, 0, 255),    rgb(255, 0, 255), rgb(0, 128, 0),
                                        rgb(128, 0, 0),     rgb(255, 128, 0),  rgb(0, 128, 128), rgb(64, 64, 64),
                                        rgb(200, 200, 200), rgb(255, 255, 240)};
  // Colours count from 1 and the array from 0. The array has ten entries, so capacity::colours
  // must not exceed ten, here and in the CAD loop below.
  for (Index c = 1; c <= capacity::colours; ++c) net.Graph_Color(c) = graph_colours[c - 1];
  net.Camera_TX = 100.5f;
  net.Camera_TY = -200.0f;
  net.Camera_TZ = -2625.0f;
  net.Camera_RX = -30.0f;
  net.Camera_RY = 0.0f;
  net.Camera_RZ = 45.0f;
  net.Camera_Zoom = 0.5f;
  net.GL_View.MaterialColor = rgb(200, 100, 50);
  net.GL_View.BackColor = rgb(0, 0, 64);
  // Copied from GL_View so that both places hold the same colours; the GL_View fields must be set
  // first.
  net.GL_Material_Color = net.GL_View.MaterialColor;
  net.GL_Back_Color = net.GL_View.BackColor;

  // Unlike the colours, these limits count from 0, and they run from largest to smallest.
  net.Res_Range(0) = 50000.0f;
  net.Res_Range(1) = 25000.0f;
  net.Res_Range(2) = 12000.0f;
  net.Res_Range(3) = 150.0f;
  net.Opt_Move_Sel = 1;

  // Any value but zero marks results as present; -1 is the usual Basic-style true.
  net.Result_Exist = -1;
  net.Annual_Mode = 0;
  net.Season_Mode = 1;
  net.Annual_Done = 0;

  const std::int32_t cad_colours[] = {rgb(0, 0, 0),       rgb(0, 0, 255),    rgb(255, 0, 0),   rgb(0, 160, 0),
                                      rgb(128, 0, 128),   rgb(255, 128, 0),  rgb(0, 128, 128), rgb(96, 96, 96),
                                      rgb(224, 224, 224), rgb(255, 255, 255)};
  for (Index c = 1; c <= capacity::colours; ++c) net.CAD_Color(c) = cad_colours[c - 1];
  // While this is not zero a save includes the CAD positions; set to zero, it leaves them out.
  net.CAD_Exist = -1;
}

}  // namespace

// Clearing has to come before the setters, as it would wipe what they write, and After_Read_Data
// after them, as it derives its data from their values. The caller owns the returned network and
// may change it freely, since each call builds a new one.
std::unique_ptr<Network> rich_network() {
  auto net = Network::create();
  Init_Data(*net);
  Clear_All_Data(*net);
  net->Revised_Date = "03-15-2024";
  // The trailing blanks are part of the name, so a comparison with this network must count them.
  net->Mine_Name = "Rich mine   ";
  net->Title_Line(1) = "Every section holds data";
  net->Title_Line(2) = "Second title";
  net->Title_Line(3) = "";
  set_nodes_and_airways(*net);
  set_fans_and_thermal_rows(*net);
  set_parameters_results_and_cad(*net);
  After_Read_Data(*net);
  return net;
}

}  // namespace zorvak::testing
