/*
 * Scans the nodes upward and stops at the first with exactly one airway and no opening to the
 * surface.
 */
#include "model/single_airway_nodes.h"

namespace zorvak {

SingleAirwayNode first_single_airway_node(const Network& net, const MainFanTable<std::int16_t>& fan_suction,
                                          const MainFanTable<std::int16_t>& fan_discharge) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) != 1) continue;
    bool open_to_surface = false;
    for (std::int16_t m = 1; m <= net.NIntake; ++m)
      if (net.Intake_Node(m) == n) open_to_surface = true;
    std::int16_t underground_fan = 0;
    for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
      const bool surface = fan_suction(f) == fan_discharge(f);
      if (surface && fan_suction(f) == n) open_to_surface = true;
      // The first fan found is kept, but does not clear the node: if only fan 2 runs from 5 to 8,
      // a closed single-airway node 8 gives {8, 2}.
      if (!surface && underground_fan == 0 && (fan_suction(f) == n || fan_discharge(f) == n)) underground_fan = f;
    }
    if (!open_to_surface) return {n, underground_fan};
  }
  return {};
}

}  // namespace zorvak
