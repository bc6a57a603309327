// Airway geometry that the database window's Calculate commands and the
// airway viewer share: the perimeter and height of a cross-section from its
// area and shape letter, and the straight distance between two nodes.
#pragma once

#include <optional>
#include <string_view>

namespace zorvak {

struct Network;

// Multipliers of the square root of the area for one cross-section shape.
struct ShapeFactors {
  float perimeter;
  float height;
};

// The factors of the shape letter C (circle), H (horse shoe), S (square) or
// R (rectangle), in either case; any other text, a blank included, has none
// (the callers then write "H" into the cell and use the horse-shoe factors).
std::optional<ShapeFactors> shape_factors(std::string_view letter);

// The horse-shoe factors, used for a shape the user left out or mistyped.
ShapeFactors horse_shoe_factors();

// Perimeter (m) and height (m) of a cross-section of the given area (m2).
float perimeter_from_area(ShapeFactors shape, float area);
float height_from_area(ShapeFactors shape, float area);

// Straight distance (m) between nodes i and j from their east-west,
// south-north and elevation coordinates, cut (not rounded) to 0.1 m. Node
// numbers outside the network's node tables give 0.
float node_distance(const Network& net, int i, int j);

}  // namespace zorvak
