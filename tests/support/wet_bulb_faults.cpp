/*
 * Recomputes each connected node's wet bulb from its own temperature, humidity and elevation, and
 * compares the stored value with it or with another network's.
 */
#include "tests/support/wet_bulb_faults.h"

#include <cmath>
#include <sstream>

#include "engine/formulas/moist_air.h"

namespace zorvak::testing {

std::vector<std::string> wet_bulb_faults(const Network& net) {
  std::vector<std::string> faults;
  for (Index n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) == 0) continue;
    const float P = Elevation_Pressure(net.Node_Elev(n));
    const float t = net.Node_Temp(n);
    const float phi = net.Node_Hum(n);
    const float own = Solve_Wet_Bulb(P, t, Humid_Ratio_Of_Relative(phi, Humid_Ratio(P, Sat_Vapor_Press(t))));
    const float shown = net.Node_WBT(n);
    // Written as the passing case, so a NaN on either side fails the comparison and is reported.
    if (std::fabs(shown - own) <= 1e-4f && shown <= t) continue;
    std::ostringstream line;
    line << "node " << n << ": dry bulb " << t << ", humidity " << phi << ", wet bulb " << shown
         << ", the wet bulb of its air " << own;
    faults.push_back(line.str());
  }
  return faults;
}

float largest_wet_bulb_difference(const Network& a, const Network& b) {
  float largest = 0.0f;
  // b is read with a's node numbers, so it needs at least as many nodes. fmax drops a NaN
  // difference.
  for (Index n = 1; n <= a.NNode; ++n)
    if (a.Node_NJunc(n) > 0) largest = std::fmax(largest, std::fabs(a.Node_WBT(n) - b.Node_WBT(n)));
  return largest;
}

}  // namespace zorvak::testing
