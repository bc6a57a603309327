#include "engine/renumber_network.h"

#include <string>
#include <vector>

#include "model/derived_data.h"
#include "model/network/lookup_tables.h"
#include "platform/core/error.h"

namespace zorvak {

namespace {

// The new numbers as a permutation of every node number: nodes 1..NNode
// take New_Node_No, every other number (0 for nothing there, a number above
// NNode) stays. An index outside 0..550 raises SubscriptOutOfRange.
class Renumbering {
 public:
  Renumbering(const Network& net, const NodeNumbers& New_Node_No) : count_(net.NNode), no_(New_Node_No) {}
  std::int16_t operator()(Index n) const {
    if (n < 0 || n > capacity::nodes) raise(ErrorCode::SubscriptOutOfRange);
    return n >= 1 && n <= count_ ? no_(n) : static_cast<std::int16_t>(n);
  }

 private:
  Index count_;
  const NodeNumbers& no_;
};

void check_permutation(const Network& net, const NodeNumbers& New_Node_No) {
  std::vector<bool> taken(static_cast<std::size_t>(net.NNode) + 1, false);
  for (Index n = 1; n <= net.NNode; ++n) {
    const std::int16_t m = New_Node_No(n);
    if (m < 1 || m > net.NNode || taken[static_cast<std::size_t>(m)])
      raise(ErrorCode::InvalidCall, "the new node numbers are not a permutation of 1 to " + std::to_string(net.NNode));
    taken[static_cast<std::size_t>(m)] = true;
  }
}

// Each overload moves the row of every old node n of `from` to its new
// number in `to`.
template <class T>
void move_rows(NodeTable<T> Network::*member, const Network& from, Network& to, const Renumbering& no) {
  for (Index n = 1; n <= capacity::nodes; ++n) (to.*member)(no(n)) = (from.*member)(n);
}

template <class T, Index Cols>
void move_rows(Table2<T, 0, capacity::nodes, 0, Cols> Network::*member, const Network& from, Network& to,
               const Renumbering& no) {
  for (Index n = 1; n <= capacity::nodes; ++n)
    for (Index j = 1; j <= Cols; ++j) (to.*member)(no(n), j) = (from.*member)(n, j);
}

void move_rows(AirwayPictureTable Network::*member, const Network& from, Network& to, const Renumbering& no) {
  for (Index n = 1; n <= capacity::nodes; ++n)
    for (Index k = 1; k <= capacity::junction_slots; ++k)
      for (Index p = 1; p <= capacity::pictures; ++p) (to.*member)(no(n), k, p) = (from.*member)(n, k, p);
}

template <class... Members>
void move_all_rows(const Network& from, Network& to, const Renumbering& no, Members... members) {
  (move_rows(members, from, to, no), ...);
}

// Every table indexed by node or by (node, slot), other than the airway
// listing, which is built again.
void move_node_and_junction_tables(const Network& from, Network& to, const Renumbering& no) {
  using N = Network;
  // Nodes.
  move_all_rows(from, to, no, &N::Node_EW, &N::Node_SN, &N::Node_Elev, &N::Node_Kind, &N::Node_Used, &N::Node_NJunc,
                &N::Node_Comm, &N::Node_Picture, &N::CAD_X, &N::CAD_Y, &N::Graph_X, &N::Graph_Y);
  // Junctions and airways.
  move_all_rows(from, to, no, &N::Junc_Node, &N::Airway_Resist, &N::Airway_Length, &N::Airway_Area, &N::Airway_Peri,
                &N::Airway_Time, &N::Airway_Heat, &N::Airway_Wet, &N::Airway_Kind, &N::Airway_Wind, &N::Airway_Fric,
                &N::Airway_Shape, &N::Airway_Height, &N::Airway_Stop, &N::Airway_Type, &N::Airway_Flow_Sign,
                &N::Airway_Comm, &N::Airway_Picture);
  // Results and the working data of the climate calculations.
  move_all_rows(from, to, no, &N::Node_Press, &N::Node_Press_Old, &N::Node_Temp, &N::Node_WBT, &N::Node_Hum,
                &N::Node_TLeng, &N::Node_Temp_Annual, &N::Rock_Temp_Node, &N::Airway_Flow, &N::Airway_Temp,
                &N::Airway_Hum, &N::Airway_Density, &N::Airway_Temp_Annual, &N::Rock_Conduct_Junc,
                &N::Rock_Diffus_Junc);
}

template <class Table>
void map_numbers(Table& table, Index count, const Renumbering& no) {
  for (Index i = 1; i <= count; ++i) table(i) = no(table(i));
}

// The node numbers held in the tables.
void map_node_numbers(Network& net, const Renumbering& no) {
  for (Index m = 1; m <= capacity::nodes; ++m)
    for (Index k = 1; k <= capacity::junction_slots; ++k) net.Junc_Node(m, k) = no(net.Junc_Node(m, k));
  map_numbers(net.MFan_Suction, net.NMain_Fan, no);
  map_numbers(net.MFan_Discharge, net.NMain_Fan, no);
  for (Index f = 1; f <= net.NMain_Fan; ++f) {
    net.Edit_MFan_Suction(f) = net.MFan_Suction(f);
    net.Edit_MFan_Discharge(f) = net.MFan_Discharge(f);
  }
  map_numbers(net.Intake_Node, net.NIntake, no);
  map_numbers(net.AFan_Suction, net.NAssist_Fan, no);
  map_numbers(net.AFan_Discharge, net.NAssist_Fan, no);
  map_numbers(net.Thermal_Node1, net.NThermal, no);
  map_numbers(net.Thermal_Node2, net.NThermal, no);
  map_numbers(net.Curve_Node1, net.NTemp_Curve, no);
  map_numbers(net.Curve_Node2, net.NTemp_Curve, no);
}

// The airway table lists each airway once, under its lower-numbered end.
void list_airways_under_lower_ends(Network& net) {
  for (Index m = 1; m <= capacity::nodes; ++m) {
    std::int16_t rows = 0;
    for (Index k = 1; k <= capacity::junction_slots; ++k) net.Node_Row_Junc(m, k) = 0;
    for (Index k = 1; k <= capacity::junction_slots; ++k)
      if (m < net.Junc_Node(m, k)) net.Node_Row_Junc(m, ++rows) = static_cast<std::int16_t>(k);
    net.Node_NRow(m) = rows;
  }
}

void shrink_node_count(Network& net) {
  Index highest = 0;
  for (Index m = 1; m <= capacity::nodes; ++m)
    if (net.Node_NJunc(m) > 0) highest = m;
  if (highest < net.NNode) {
    net.NNode = static_cast<std::int16_t>(highest);
    net.Max_Node_No = net.NNode;
  }
}

// Intake nodes 1, a surface fan's node 2, another fan's suction node 3; every
// other node keeps the kind it carried.
void mark_node_kinds(Network& net) {
  for (Index i = 1; i <= net.NIntake; ++i)
    if (net.Intake_Node(i) != 0) net.Node_Kind(net.Intake_Node(i)) = node_kind::Intake;
  for (Index f = 1; f <= net.NMain_Fan; ++f)
    if (net.MFan_Suction(f) != 0) net.Node_Kind(net.MFan_Suction(f)) = main_fan_node_kind(net, f);
}

}  // namespace

void renumber_network(Network& net, const NodeNumbers& New_Node_No) {
  check_permutation(net, New_Node_No);
  const Renumbering no(net, New_Node_No);
  // The rewrite works on a copy, so a failure leaves the network whole.
  std::unique_ptr<Network> out = net.clone();
  move_node_and_junction_tables(net, *out, no);
  map_node_numbers(*out, no);
  list_airways_under_lower_ends(*out);
  shrink_node_count(*out);
  mark_node_kinds(*out);
  derive_element_kinds(*out);
  net = *out;
}

}  // namespace zorvak
