/*
 * Scales the square root of an area by a shape's factors to get lengths, and measures node spacing
 * from stored coordinates, without changing the network.
 */
#include "engine/airway_geometry.h"

#include <cmath>

#include "model/network/network.h"

namespace zorvak {

std::optional<ShapeFactors> shape_factors(std::string_view letter) {
  if (letter.size() != 1) return std::nullopt;
  switch (letter[0]) {
    case 'C':
    case 'c':
      return ShapeFactors{3.544f, 1.13f};
    case 'H':
    case 'h':
      return horse_shoe_factors();
    case 'S':
    case 's':
      return ShapeFactors{4.0f, 1.0f};
    case 'R':
    case 'r':
      // At area 1 the height is 0.8 and the width 1.25, so the perimeter is 2 x 2.05 = 4.1.
      return ShapeFactors{4.1f, 0.8f};
    default:
      return std::nullopt;
  }
}

ShapeFactors horse_shoe_factors() { return ShapeFactors{3.74f, 0.8915f}; }

// A square of 9 m2 gives 4.0 x 3 = 12 m; a negative area gives NaN.
float perimeter_from_area(ShapeFactors shape, float area) { return shape.perimeter * std::sqrt(area); }

float height_from_area(ShapeFactors shape, float area) { return shape.height * std::sqrt(area); }

float node_distance(const Network& net, int i, int j) {
  // Only Node_EW is checked, so all three coordinate tables must share its index range.
  if (!net.Node_EW.contains(i) || !net.Node_EW.contains(j)) return 0.0f;
  // Each difference is taken to single precision before it is squared.
  const auto dx = static_cast<float>(net.Node_EW(i) - net.Node_EW(j));
  const auto dy = static_cast<float>(net.Node_SN(i) - net.Node_SN(j));
  const auto dz = static_cast<float>(net.Node_Elev(i) - net.Node_Elev(j));
  const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
  // 12.37 becomes 123.7, then 123, then 12.3.
  return static_cast<float>(std::floor(10.0 * d) * 0.1);
}

}  // namespace zorvak
