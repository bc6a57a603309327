// Sections 2 to 5 of the version 6 data file: the nodes, their pictures, the
// airways (each written twice, once under each end node) and the airway
// pictures. Each section has one comment block; its data lines follow, and
// only nodes with airways (Node_NJunc > 0) are written, in increasing number.
#include <cstdlib>

#include "model/derived_data.h"
#include "model/ver6/ver6_sections.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

constexpr std::int16_t max_node = static_cast<std::int16_t>(capacity::nodes);
constexpr std::int16_t max_slot = static_cast<std::int16_t>(capacity::junction_slots);

std::int16_t as_int16(Index i) { return static_cast<std::int16_t>(i); }

// How the node and airway values are written (the layouts below; the
// patterns are the tables of ver6_fields.h).
constexpr FieldFormat elev_format = v6_nodes::elev;
constexpr FieldFormat coordinate_format = v6_nodes::coordinate;
constexpr FieldFormat resist_format = v6_airways::resist;
constexpr FieldFormat area_format = v6_airways::area;
constexpr FieldFormat peri_format = v6_airways::peri;
constexpr FieldFormat length_format = v6_airways::length;
constexpr FieldFormat time_format = v6_airways::time;
constexpr FieldFormat heat_format = v6_airways::heat;
constexpr FieldFormat wet_format = v6_airways::wet;
constexpr FieldFormat fric_format = v6_airways::fric;
constexpr FieldFormat shape_format = v6_airways::shape;
constexpr FieldFormat height_format = v6_airways::height;

// Moves what an airway line stores, with the junction, from slot `from` of
// `node` to slot `to`.
void move_airway(Network& net, Index node, Index from, Index to) {
  net.Junc_Node(node, to) = net.Junc_Node(node, from);
  net.Airway_Resist(node, to) = net.Airway_Resist(node, from);
  net.Airway_Area(node, to) = net.Airway_Area(node, from);
  net.Airway_Peri(node, to) = net.Airway_Peri(node, from);
  net.Airway_Length(node, to) = net.Airway_Length(node, from);
  net.Airway_Time(node, to) = net.Airway_Time(node, from);
  net.Airway_Heat(node, to) = net.Airway_Heat(node, from);
  net.Airway_Wet(node, to) = net.Airway_Wet(node, from);
  net.Airway_Kind(node, to) = net.Airway_Kind(node, from);
  net.Airway_Wind(node, to) = net.Airway_Wind(node, from);
  net.Airway_Fric(node, to) = net.Airway_Fric(node, from);
  net.Airway_Shape(node, to) = net.Airway_Shape(node, from);
  net.Airway_Height(node, to) = net.Airway_Height(node, from);
  net.Airway_Comm(node, to) = net.Airway_Comm(node, from);
}

}  // namespace

// ---- Section 2: nodes -------------------------------------------------------------
//
//   columns  1-6    node number n                     "####0"
//            7-14   Node_Elev(n)                      "#####0"
//           15-26   Node_EW(n)                        "########0"
//           27-38   Node_SN(n)                        "########0"
//           39-46   Node_NJunc(n), 0..5               "##0"
//           47-86   Junc_Node(n, 1..5), 8 columns each, 0..550   "##0"
//           87      a blank
//           88-     Node_Comm(n)

bool Write_V6_Nodes(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) <= 0) continue;
    std::string line = fixed_field(as_int16(n), "####0", 6) + fixed_field(net.Node_Elev(n), elev_format) +
                       fixed_field(net.Node_EW(n), coordinate_format) + fixed_field(net.Node_SN(n), coordinate_format) +
                       fixed_field(net.Node_NJunc(n), "##0", 8);
    for (Index k = 1; k <= capacity::junction_slots; ++k) line += fixed_field(net.Junc_Node(n, k), "##0", 8);
    write_data_line(w, line + " " + net.Node_Comm(n));
  }
  write_closing_line(w);
  return true;
}

// A negative node number stands for its magnitude. Comment lines after the
// first node line are dropped. Elev_Max and Elev_Min become the extremes of
// the elevations of the nodes with airways (-10000 and 10000 when there is
// none); NNode rises to the highest node number read.
bool Read_V6_Nodes(V6Reading& r) {
  Network& net = r.net;
  net.Elev_Max = -10000;
  net.Elev_Min = 10000;
  int highest = 0;
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const int n = std::abs(static_cast<int>(int16_field(line, 1, 6)));
    check_field_range(line, 1, 6, n, 0, max_node);
    net.Node_Elev(n) = int16_field(line, 7, 14, elev_format);
    net.Node_EW(n) = int32_field(line, 15, 26, coordinate_format);
    net.Node_SN(n) = int32_field(line, 27, 38, coordinate_format);
    net.Node_NJunc(n) = ranged_field(line, 39, 46, 0, max_slot);
    for (int k = 1; k <= max_slot; ++k) net.Junc_Node(n, k) = ranged_field(line, 39 + 8 * k, 46 + 8 * k, 0, max_node);
    net.Node_Comm(n) = text_field(line, 88);
    if (net.Node_NJunc(n) > 0) {
      if (net.Node_Elev(n) > net.Elev_Max) net.Elev_Max = net.Node_Elev(n);
      if (net.Node_Elev(n) < net.Elev_Min) net.Elev_Min = net.Node_Elev(n);
    }
    r.node_defined(n) = true;
    if (n > highest) highest = n;
  });
  if (highest > net.NNode) net.NNode = as_int16(highest);
  return true;
}

// ---- Section 3: node pictures (picture lines, ver6_frame.h) -------------------------
//
// Node numbers 0..550. One line per picture of a node with airways.

bool Write_V6_Node_Pictures(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) <= 0) continue;
    for (Index p = 1; p <= capacity::pictures; ++p)
      if (!net.Node_Picture(n, p).empty())
        write_data_line(w, fixed_field(as_int16(n), "", 6) + " " + net.Node_Picture(n, p));
  }
  write_closing_line(w);
  return true;
}

bool Read_V6_Node_Pictures(V6Reading& r) {
  read_item_pictures(r, r.net.Node_Picture, "node");
  return true;
}

// ---- Section 4: airways -----------------------------------------------------------
//
//   columns  1-3    node number n, 0..550             "##0"
//            4-8    Junc_Node(n, k): the other end    "##0"
//            9-20   Airway_Resist                     "######0.000#######"
//           21-26   Airway_Area                       "##0.0"
//           27-32   Airway_Peri                       "###0.0"
//           33-40   Airway_Length                     "####0.0"
//           41-46   Airway_Time                       "##0.0"
//           47-54   Airway_Heat                       "####0.0"
//           55-59   Airway_Wet                        "##0.0"
//           60-64   Airway_Kind, support kind 0..7    "#0"
//           65-69   Airway_Wind, winding 0..2         "#0"
//           70-83   Airway_Fric                       "#####0.000000"
//           84-89   Airway_Shape                      "#0"
//           90-97   Airway_Height                     "#0.0"
//           98      a blank
//           99-     Airway_Comm(n, k)
//
// One line for every slot k = 1..Node_NJunc(n) of every node with airways.
// The resistance keeps three decimals, and up to seven more where a small
// resistance needs them (ver6_fields.h); the reader reads either.
// The support kind and the winding index the tables of their names and
// friction factors and are checked against their ranges. The shape code is
// any 16-bit number: the shapes 0..3 (C, H, S, R) give a missing perimeter
// (After_Read_Data); another code is kept as read, derives none, and is
// written back as it was read.

bool Write_V6_Airways(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      write_data_line(
          w, fixed_field(as_int16(n), "##0", 3) + fixed_field(net.Junc_Node(n, k), "##0", 5) +
                 fixed_field(net.Airway_Resist(n, k), resist_format) + fixed_field(net.Airway_Area(n, k), area_format) +
                 fixed_field(net.Airway_Peri(n, k), peri_format) + fixed_field(net.Airway_Length(n, k), length_format) +
                 fixed_field(net.Airway_Time(n, k), time_format) + fixed_field(net.Airway_Heat(n, k), heat_format) +
                 fixed_field(net.Airway_Wet(n, k), wet_format) + fixed_field(net.Airway_Kind(n, k), "#0", 5) +
                 fixed_field(net.Airway_Wind(n, k), "#0", 5) + fixed_field(net.Airway_Fric(n, k), fric_format) +
                 fixed_field(net.Airway_Shape(n, k), shape_format) +
                 fixed_field(net.Airway_Height(n, k), height_format) + " " + net.Airway_Comm(n, k));
    }
  }
  write_closing_line(w);
  return true;
}

// Each line goes to the slot of node n whose junction (section 2) leads to its
// second node m: the first such slot of 1..Node_NJunc(n) that no earlier line
// has filled, so the lines of a node may come in any order. A line whose pair
// is no junction left to fill fails the read. A line naming a node that
// section 2 did not define is kept in the comment file as "*" and the line.
// Comment lines go to the comment file wherever they stand.
//
// At the end every node 1..NNode keeps only the slots that an airway line
// filled, in slot order (a junction of section 2 without its airway line is
// dropped), and the airway table lists under n its airways to higher nodes.
bool Read_V6_Airways(V6Reading& r) {
  Network& net = r.net;
  JunctionTable<bool> filled{};

  read_section_lines(r, SectionComments::Always, [&](const DataLine& line) {
    const std::int16_t n = ranged_field(line, 1, 3, 0, max_node);
    const std::int16_t m = ranged_field(line, 4, 8, 0, max_node);
    if (!r.node_defined(n) || !r.node_defined(m)) {
      r.comments.write_line("*" + line.text);
      return;
    }
    const Index k = unfilled_slot_towards(net, n, m, filled);
    if (k == 0)
      raise(ErrorCode::SubscriptOutOfRange, at_line(line) + "node " + std::to_string(n) + " has no junction to node " +
                                                std::to_string(m) + " left for this airway");
    net.Airway_Resist(n, k) = float_field(line, 9, 20, resist_format);
    net.Airway_Area(n, k) = float_field(line, 21, 26, area_format);
    net.Airway_Peri(n, k) = float_field(line, 27, 32, peri_format);
    net.Airway_Length(n, k) = float_field(line, 33, 40, length_format);
    net.Airway_Time(n, k) = float_field(line, 41, 46, time_format);
    net.Airway_Heat(n, k) = float_field(line, 47, 54, heat_format);
    net.Airway_Wet(n, k) = float_field(line, 55, 59, wet_format);
    net.Airway_Kind(n, k) = ranged_field(line, 60, 64, 0, 7);
    net.Airway_Wind(n, k) = ranged_field(line, 65, 69, 0, 2);
    net.Airway_Fric(n, k) = float_field(line, 70, 83, fric_format);
    net.Airway_Shape(n, k) = int16_field(line, 84, 89, shape_format);
    net.Airway_Height(n, k) = float_field(line, 90, 97, height_format);
    net.Airway_Comm(n, k) = text_field(line, 99);
    filled(n, k) = true;
  });

  for (Index n = 1; n <= net.NNode; ++n) {
    Index used = 0;
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      if (!filled(n, k)) continue;
      if (++used != k) move_airway(net, n, k, used);
    }
    for (Index k = used + 1; k <= capacity::junction_slots; ++k) net.Junc_Node(n, k) = 0;
    net.Node_NJunc(n) = as_int16(used);

    std::int16_t rows = 0;
    for (Index k = 1; k <= capacity::junction_slots; ++k) net.Node_Row_Junc(n, k) = 0;
    for (Index k = 1; k <= used; ++k)
      if (n < net.Junc_Node(n, k)) net.Node_Row_Junc(n, ++rows) = as_int16(k);
    net.Node_NRow(n) = rows;
  }
  return true;
}

// ---- Section 5: airway pictures ---------------------------------------------------
//
//   columns  1-6    node number n, 0..550             plain
//            7-14   Junc_Node(n, k), 0..550           plain
//           15      a blank
//           16-     the picture's file name
//
// One line per picture of every slot; a picture held under both ends of its
// airway is written twice. Read back, the pictures of a pair fill the slots
// 1, 2, 3 of the first slot of n that leads to m, in line order, and then
// those of the next slot of n that leads to m: airways side by side keep all
// their pictures (the line does not say which of them a picture belongs to,
// so they fill the airways in slot order). A line whose pair is no junction
// is kept in the comment file as "*" and the line; a picture beyond the three
// of every airway of the pair fails the read.

bool Write_V6_Airway_Pictures(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k)
      for (Index p = 1; p <= capacity::pictures; ++p)
        if (!net.Airway_Picture(n, k, p).empty())
          write_data_line(w, fixed_field(as_int16(n), "", 6) + fixed_field(net.Junc_Node(n, k), "", 8) + " " +
                                 net.Airway_Picture(n, k, p));
  write_closing_line(w);
  return true;
}

bool Read_V6_Airway_Pictures(V6Reading& r) {
  Network& net = r.net;
  Table2<int, 0, capacity::nodes, 0, capacity::junction_slots> count{};
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const std::int16_t n = ranged_field(line, 1, 6, 0, max_node);
    const std::int16_t m = ranged_field(line, 7, 14, 0, max_node);
    Index k = slot_towards(net, n, m);
    if (k == 0) {
      r.comments.write_line("*" + line.text);
      return;
    }
    // The first airway of the pair with room for another picture.
    for (Index j = k; j <= net.Node_NJunc(n); ++j) {
      if (net.Junc_Node(n, j) != m) continue;
      k = j;
      if (count(n, j) < static_cast<int>(capacity::pictures)) break;
    }
    Index p = next_picture(line, count(n, k), "airway " + std::to_string(n) + "-" + std::to_string(m));
    net.Airway_Picture(n, k, p) = text_field(line, 16);
  });
  return true;
}

}  // namespace zorvak
