#include "model/single_airway_nodes.h"

namespace zorvak {

std::int16_t first_single_airway_node(const Network& net, const MainFanTable<std::int16_t>& fan_suction) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) != 1) continue;
    bool served = false;
    for (std::int16_t f = 1; f <= net.NMain_Fan; ++f)
      if (fan_suction(f) == n) served = true;
    for (std::int16_t m = 1; m <= net.NIntake; ++m)
      if (net.Intake_Node(m) == n) served = true;
    if (!served) return n;
  }
  return 0;
}

}  // namespace zorvak
