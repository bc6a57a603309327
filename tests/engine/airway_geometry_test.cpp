// Cross-section shapes and the distance between two nodes, as the database
// window's Calculate commands and the airway viewer use them.
#include "engine/airway_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/network/network.h"

namespace zorvak {
namespace {

// The value as the cells show it with one decimal.
double tenths(float v) { return std::round(v * 10.0) / 10.0; }

TEST(ShapeFactors, PerimeterAndHeightOfTenSquareMetresByLetter) {
  struct Case {
    const char* letter;
    double perimeter, height;
  };
  const Case cases[] = {{"H", 11.8, 2.8}, {"c", 11.2, 3.6}, {"S", 12.6, 3.2}, {"r", 13.0, 2.5}};
  for (const Case& c : cases) {
    const auto shape = shape_factors(c.letter);
    ASSERT_TRUE(shape) << c.letter;
    EXPECT_EQ(tenths(perimeter_from_area(*shape, 10.0f)), c.perimeter) << c.letter;
    EXPECT_EQ(tenths(height_from_area(*shape, 10.0f)), c.height) << c.letter;
  }
  for (const char* other : {"", "X", "HH", " H"}) EXPECT_FALSE(shape_factors(other)) << '"' << other << '"';
}

TEST(NodeDistance, IsCutToATenthOfAMetre) {
  auto net = Network::create();
  net->Node_EW(1) = 0, net->Node_SN(1) = 0, net->Node_Elev(1) = 0;
  net->Node_EW(2) = 300, net->Node_SN(2) = 400, net->Node_Elev(2) = 0;
  net->Node_EW(3) = 1, net->Node_SN(3) = 1, net->Node_Elev(3) = 0;  // 1.414... m from node 1
  EXPECT_FLOAT_EQ(node_distance(*net, 1, 2), 500.0f);
  EXPECT_FLOAT_EQ(node_distance(*net, 2, 1), 500.0f);
  EXPECT_FLOAT_EQ(node_distance(*net, 1, 3), 1.4f);
  EXPECT_EQ(node_distance(*net, 1, 1), 0.0f);
  EXPECT_EQ(node_distance(*net, 1, 40000), 0.0f);
  EXPECT_EQ(node_distance(*net, -1, 2), 0.0f);
}

}  // namespace
}  // namespace zorvak
