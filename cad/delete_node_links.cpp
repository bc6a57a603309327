#include "cad/delete_node_links.h"

#include "cad/airway_symbols.h"
#include "model/clear_data.h"

namespace zorvak {

namespace {

// Applies f(table) to every table the network keeps per junction slot, the
// CAD pick data included. The airway listing Node_Row_Junc is indexed by
// row, not by slot, and is not one of them.
template <class F>
void for_each_slot_table(Network& net, F&& f) {
  f(net.Junc_Node);
  f(net.Airway_Resist);
  f(net.Airway_Length);
  f(net.Airway_Area);
  f(net.Airway_Peri);
  f(net.Airway_Time);
  f(net.Airway_Heat);
  f(net.Airway_Wet);
  f(net.Airway_Kind);
  f(net.Airway_Wind);
  f(net.Airway_Fric);
  f(net.Airway_Shape);
  f(net.Airway_Height);
  f(net.Airway_Stop);
  f(net.Airway_Type);
  f(net.Airway_Flow_Sign);
  f(net.Airway_Comm);
  f(net.Airway_Flow);
  f(net.Airway_Temp);
  f(net.Airway_Hum);
  f(net.Airway_Density);
  f(net.Airway_Temp_Annual);
  f(net.Rock_Conduct_Junc);
  f(net.Rock_Diffus_Junc);
  f(CAD_Airway_Mark1);
  f(CAD_Airway_Mark2);
  f(CAD_Airway_Mark3);
}

void move_slot(Network& net, std::int16_t node, std::int16_t from, std::int16_t to) {
  for_each_slot_table(net, [&](auto& table) { table(node, to) = table(node, from); });
  for (Index p = 1; p <= capacity::pictures; ++p) net.Airway_Picture(node, to, p) = net.Airway_Picture(node, from, p);
}

void clear_slot(Network& net, std::int16_t node, std::int16_t slot) {
  for_each_slot_table(net, [&](auto& table) { table(node, slot) = {}; });
  for (Index p = 1; p <= capacity::pictures; ++p) net.Airway_Picture(node, slot, p).clear();
}

// The first slot of m that leads to n, or 0.
std::int16_t slot_toward(const Network& net, std::int16_t m, std::int16_t n) {
  for (std::int16_t k = 1; k <= net.Node_NJunc(m) && k <= capacity::junction_slots; ++k)
    if (net.Junc_Node(m, k) == n) return k;
  return 0;
}

// m's listing after slot k closed up: the row of slot k goes, the rows
// above it move down, and slots above k are named one lower.
void close_up_listing(Network& net, std::int16_t m, std::int16_t k) {
  std::int16_t kept = 0;
  const std::int16_t rows = net.Node_NRow(m);
  for (std::int16_t r = 1; r <= rows && r <= capacity::junction_slots; ++r) {
    const std::int16_t slot = net.Node_Row_Junc(m, r);
    if (slot == k) continue;
    ++kept;
    net.Node_Row_Junc(m, kept) = static_cast<std::int16_t>(slot > k ? slot - 1 : slot);
  }
  for (std::int16_t r = static_cast<std::int16_t>(kept + 1); r <= capacity::junction_slots; ++r)
    net.Node_Row_Junc(m, r) = 0;
  net.Node_NRow(m) = kept;
}

void unlink_neighbour(Network& net, std::int16_t m, std::int16_t n) {
  const std::int16_t k = slot_toward(net, m, n);
  if (k == 0) return;  // m does not list n: nothing of m to close up
  const std::int16_t last = net.Node_NJunc(m);
  for (std::int16_t s = k; s < last; ++s) move_slot(net, m, static_cast<std::int16_t>(s + 1), s);
  clear_slot(net, m, last);
  net.Node_NJunc(m) = static_cast<std::int16_t>(last - 1);
  if (net.Node_NJunc(m) < 1) {
    net.Node_NJunc(m) = 0;
    net.Node_Used(m) = 0;
  }
  close_up_listing(net, m, k);
}

}  // namespace

void Delete_Node_Links(Network& net, std::int16_t n) {
  if (n < 0 || n > capacity::nodes) return;
  const std::int16_t count = net.Node_NJunc(n);
  for (std::int16_t j = 1; j <= count && j <= capacity::junction_slots; ++j) {
    const std::int16_t m = net.Junc_Node(n, j);
    if (m >= 1 && m <= capacity::nodes && m != n) unlink_neighbour(net, m, n);
    clear_slot(net, n, j);
  }
  for (std::int16_t r = 1; r <= capacity::junction_slots; ++r) net.Node_Row_Junc(n, r) = 0;
  empty_node_record(net, n);

  std::int16_t i = net.NNode;
  while (i >= 1 && net.Node_NJunc(i) <= 0) --i;
  if (i >= 2 && i < net.NNode) {
    net.NNode = i;
    net.Max_Node_No = i;
  }
  net.Result_Exist = 0;
}

}  // namespace zorvak
