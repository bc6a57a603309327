/*
 * Reduces the flow in each used junction slot to its direction.
 */
#include "engine/flow_sign.h"

namespace zorvak {

void Make_Flow_Sign(Network& net) {
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      float flow = net.Airway_Flow(n, k);
      // A NaN flow fails both comparisons and stores 0.
      net.Airway_Flow_Sign(n, k) = flow < 0.0f ? -1 : (flow > 0.0f ? 1 : 0);
    }
  }
}

}  // namespace zorvak
