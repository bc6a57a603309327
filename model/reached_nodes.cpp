/*
 * Spreads outward along the airways from the nodes with a fixed pressure, using an explicit stack,
 * then scans the node numbers upward for the first one with airways that stayed unmarked.
 */
#include "model/reached_nodes.h"

#include <vector>

namespace zorvak {

std::int16_t First_Unreached_Node(const Network& net) {
  const std::int16_t last = net.NNode;
  std::vector<bool> reached(static_cast<std::size_t>(last) + 1, false);
  std::vector<std::int16_t> open;
  auto reach = [&](std::int16_t n) {
    // Marking a node before it is pushed puts it on the stack at most once, so rings of airways
    // cannot loop forever.
    if (n < 1 || n > last || reached[static_cast<std::size_t>(n)]) return;
    reached[static_cast<std::size_t>(n)] = true;
    open.push_back(n);
  };
  for (std::int16_t i = 1; i <= net.NIntake; ++i) reach(net.Intake_Node(i));
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f)
    if (net.MFan_Suction(f) == net.MFan_Discharge(f)) reach(net.MFan_Suction(f));
  while (!open.empty()) {
    const std::int16_t n = open.back();
    open.pop_back();
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) reach(net.Junc_Node(n, k));
  }
  for (std::int16_t n = 1; n <= last; ++n)
    if (net.Node_NJunc(n) > 0 && !reached[static_cast<std::size_t>(n)]) return n;
  return 0;
}

}  // namespace zorvak
