// Sections 18 and 19 of the version 6 data file: the results of the last
// calculation. Their data lines are written only while Result_Exist is true;
// the temperature-mode keyword of section 19 is always written. Reading any
// result line makes the results valid.
#include "model/derived_data.h"
#include "model/ver6/ver6_sections.h"

namespace zorvak {
namespace {

constexpr std::int16_t max_node = static_cast<std::int16_t>(capacity::nodes);
constexpr std::int16_t is_true = -1;

// How the results are written (the layouts below).
constexpr FieldFormat press_format{"####0.0000000000", 17};
constexpr FieldFormat node_value_format{"##0.00000", 10};  // temperature, humidity
constexpr FieldFormat tleng_format{"######0.0", 10};
constexpr FieldFormat airway_value_format{"####0.00000", 12};  // flow, temperature, humidity

}  // namespace

// ---- Section 18: nodal results ---------------------------------------------------------
//
//   columns  1-6    node number n, 0..NNode           "##0"
//            7-23   Node_Press(n) (64 bits)           "####0.0000000000"
//           24-33   Node_Temp(n)                      "##0.00000"
//           34-43   Node_Hum(n)                       "##0.00000"
//           44-     Node_TLeng(n)                     "######0.0" in 10 columns,
//                                                     read to the end
//
// One line for every node 1..NNode, with airways or without. Read back, the
// previous pressures of the iteration start equal to the pressures, and a
// node with airways but no line takes the pressure of the node at its first
// junction slot (in increasing node order).

bool Write_V6_Node_Results(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  if (net.Result_Exist != 0) {
    for (Index n = 1; n <= net.NNode; ++n)
      write_data_line(
          w, fixed_field(static_cast<std::int16_t>(n), "##0", 6) + fixed_field(net.Node_Press(n), press_format) +
                 fixed_field(net.Node_Temp(n), node_value_format) + fixed_field(net.Node_Hum(n), node_value_format) +
                 fixed_field(net.Node_TLeng(n), tleng_format));
  }
  write_closing_line(w);
  return true;
}

bool Read_V6_Node_Results(V6Reading& r) {
  Network& net = r.net;
  const std::int16_t nodes = net.NNode;  // as sections 1 and 2 left it
  NodeTable<bool> has_line{};
  bool any = false;
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const std::int16_t n = ranged_field(line, 1, 6, 0, nodes);
    net.Node_Press(n) = double_field(line, 7, 23, press_format);
    net.Node_Temp(n) = float_field(line, 24, 33, node_value_format);
    net.Node_Hum(n) = float_field(line, 34, 43, node_value_format);
    net.Node_TLeng(n) = float_field(line, 44, end_column(line, 44), tleng_format);
    has_line(n) = true;
    any = true;
  });
  if (any) net.Result_Exist = is_true;
  fill_missing_pressures(net, nodes, has_line);
  return true;
}

// ---- Section 19: temperature mode and airway results ----------------------------------
//
//   block 1  one line, the temperature-mode keyword:
//              "Annual_Temp"                  Annual_Mode is 1
//              "Season_Temp " and the season  Season_Mode is 1: the name of
//                                             Month_Index (section 15)
//              "Given_Temp"                   otherwise
//            Read by its first 11 characters; the season's name is not read.
//   block 2  one line for every slot k = 1..Node_NJunc(n) of every node
//            n = 1..NNode, so each airway twice, seen from each end:
//
//   columns  1-3    node number n, 0..550             "##0"
//            4-8    Junc_Node(n, k)                   "##0"
//            9-20   Airway_Flow(n, k)                 "####0.00000"
//           21-32   Airway_Temp(n, k)                 "####0.00000"
//           33-44   Airway_Hum(n, k)                  "####0.00000"
//
// A line goes to the first slot of n that leads to its second node and that
// no earlier line has filled, so two airways joining the same two nodes keep
// their own results; a line whose pair is no junction left to fill changes
// nothing. After seasonal or given-temperature results Annual_Done is false:
// the annual calculation must run again before another seasonal one.

bool Write_V6_Airway_Results(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  write_data_line(w, temperature_mode_keyword(net));

  copy_block(w);
  if (net.Result_Exist != 0) {
    for (Index n = 1; n <= net.NNode; ++n)
      for (Index k = 1; k <= net.Node_NJunc(n); ++k)
        write_data_line(w, fixed_field(static_cast<std::int16_t>(n), "##0", 3) +
                               fixed_field(net.Junc_Node(n, k), "##0", 5) +
                               fixed_field(net.Airway_Flow(n, k), airway_value_format) +
                               fixed_field(net.Airway_Temp(n, k), airway_value_format) +
                               fixed_field(net.Airway_Hum(n, k), airway_value_format));
  }
  write_closing_line(w);
  return true;
}

bool Read_V6_Airway_Results(V6Reading& r) {
  Network& net = r.net;
  r.comments.start_block();
  const DataLine mode = Read_Comment_Block(r.data, r.comments);
  if (mode.past_end || is_closing_line(mode.text)) return true;
  set_temperature_mode(net, mode.text);

  r.comments.start_block();
  JunctionTable<bool> filled{};
  bool any = false;
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    any = true;
    const std::int16_t n = ranged_field(line, 1, 3, 0, max_node);
    const std::int16_t m = int16_field(line, 4, 8);
    const Index k = unfilled_slot_towards(net, n, m, filled);
    if (k == 0) return;
    net.Airway_Flow(n, k) = float_field(line, 9, 20, airway_value_format);
    net.Airway_Temp(n, k) = float_field(line, 21, 32, airway_value_format);
    net.Airway_Hum(n, k) = float_field(line, 33, 44, airway_value_format);
    filled(n, k) = true;
  });
  if (any) net.Result_Exist = is_true;
  return true;
}

}  // namespace zorvak
