#include "model/junction_check.h"

#include <string>

#include "platform/core/error.h"

namespace zorvak {
namespace {

[[noreturn]] void unsound(Index n, Index m, const std::string& why) {
  raise(ErrorCode::InvalidCall, "airway " + std::to_string(n) + "-" + std::to_string(m) + " " + why);
}

Index first_slot_towards(const Network& net, Index n, Index m) {
  for (Index k = 1; k <= net.Node_NJunc(n); ++k)
    if (net.Junc_Node(n, k) == m) return k;
  return 0;
}

int slots_towards(const Network& net, Index n, Index m) {
  int count = 0;
  for (Index k = 1; k <= net.Node_NJunc(n); ++k)
    if (net.Junc_Node(n, k) == m) ++count;
  return count;
}

// The first datum in which slot (n, k) and slot (m, j) differ; null when
// they hold the same airway.
const char* first_difference(const Network& net, Index n, Index k, Index m, Index j) {
  const char* what = nullptr;
  auto same = [&](const char* name, const auto& table) {
    if (what == nullptr && !(table(n, k) == table(m, j))) what = name;
  };
  same("resistance", net.Airway_Resist);
  same("area", net.Airway_Area);
  same("perimeter", net.Airway_Peri);
  same("length", net.Airway_Length);
  same("age", net.Airway_Time);
  same("heat source", net.Airway_Heat);
  same("wet surface", net.Airway_Wet);
  same("support kind", net.Airway_Kind);
  same("winding", net.Airway_Wind);
  same("friction factor", net.Airway_Fric);
  same("shape", net.Airway_Shape);
  same("height", net.Airway_Height);
  same("comment", net.Airway_Comm);
  return what;
}

// Every slot of n towards m has a twin of the same data among the slots of m
// towards n, each twin taken once: airways side by side may stand in another
// order at their two ends.
void check_twins(const Network& net, Index n, Index m) {
  bool taken[capacity::junction_slots + 1] = {};
  for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
    if (net.Junc_Node(n, k) != m) continue;
    const char* difference = nullptr;
    bool found = false;
    for (Index j = 1; j <= net.Node_NJunc(m) && !found; ++j) {
      if (net.Junc_Node(m, j) != n || taken[j]) continue;
      const char* d = first_difference(net, n, k, m, j);
      if (d == nullptr) {
        taken[j] = found = true;
      } else if (difference == nullptr) {
        difference = d;
      }
    }
    if (!found) unsound(n, m, "has another " + std::string(difference) + " at node " + std::to_string(m));
  }
}

}  // namespace

void Check_Junctions(const Network& net) {
  for (Index n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) < 0 || net.Node_NJunc(n) > capacity::junction_slots)
      raise(ErrorCode::InvalidCall, "node " + std::to_string(n) + " has " + std::to_string(net.Node_NJunc(n)) +
                                        " junctions, outside 0.." + std::to_string(capacity::junction_slots));
  }
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const Index m = net.Junc_Node(n, k);
      if (m < 1 || m > net.NNode || m == n)
        unsound(n, m, "leads from node " + std::to_string(n) + " to no other node of the network");
      const int here = slots_towards(net, n, m);
      const int there = slots_towards(net, m, n);
      if (there == 0) unsound(n, m, "is held under node " + std::to_string(n) + " only");
      if (here != there)
        unsound(n, m,
                "is held " + std::to_string(here) + " times under node " + std::to_string(n) + " but " +
                    std::to_string(there) + " times under node " + std::to_string(m));
      // Each pair compared once, from its lower end and its first slot.
      if (n < m && slots_towards(net, n, m) > 0 && k == first_slot_towards(net, n, m)) check_twins(net, n, m);
    }
  }
}

}  // namespace zorvak
