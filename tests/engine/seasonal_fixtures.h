// Networks for the seasonal calculation's tests: the annual fixtures with an
// annual base in place (densities of the base temperatures, the season
// names, an annual temperature difference), as the annual calculation leaves
// them.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/formulas/moist_air.h"
#include "model/network/lookup_tables.h"
#include "model/network/network.h"
#include "tests/engine/annual_fixtures.h"

namespace zorvak::testing {

// The season names, a temperature difference of `temp_diff` over the year,
// and every airway's density that of its base temperature at its mean
// elevation.
inline void seasonal_parameters(Network& w, float temp_diff = 20.0f) {
  for (std::size_t i = 0; i < lookup::season_names.size(); ++i)
    w.Season_Name(static_cast<Index>(i)) = lookup::season_names[i];
  w.Temp_Diff = temp_diff;
  for (std::int16_t n = 1; n <= w.NNode; ++n)
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) {
      const std::int16_t m = w.Junc_Node(n, k);
      const auto z = static_cast<std::int16_t>(std::floor((w.Node_Elev(n) + w.Node_Elev(m)) * 0.5));
      w.Airway_Density(n, k) = Air_Density(w.Airway_Temp(n, k), z);
    }
}

// The chain of climate_chain(), ready for a month: seasonal_parameters() on it.
inline std::unique_ptr<Network> seasonal_chain(std::int16_t count, float length, bool rising = true) {
  auto net = climate_chain(count, rising, length);
  seasonal_parameters(*net);
  return net;
}

}  // namespace zorvak::testing
