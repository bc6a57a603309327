// The airway resistance and friction-factor formulas: rounding, floors written
// back into the caller's variables, caps.
#include "engine/formulas/resistance.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"

namespace zorvak {
namespace {

// Checks the airway resistance formula and its inverse, the friction factor, on tables of inputs
// with results worked out by hand. Both functions take their arguments by reference and write
// raised floors back into them, so each case is copied into local variables before the call and
// those are inspected afterwards. The two differ in their perimeter floor, 0.001 for the
// resistance and 0.01 for the friction factor, and only the resistance is rounded.
struct Airway {
  float area, length, perimeter, friction;
};

TEST(CalcResistance, RoundsToHundredthsHalvesUpwardAndCaps) {
  struct Case {
    const char* what;
    Airway in;
    float resistance;
  };
  // The result is 1000 * friction * length * perimeter / area^3. An area of 10 cancels the 1000,
  // so the textbook row is 0.002 * 100 * 12 = 2.4. The row above the cap would give 120000.
  const Case cases[] = {
      {"textbook airway", {10.0f, 100.0f, 12.0f, 0.002f}, 2.4f},
      {"an exact half hundredth rounds up", {10.0f, 1.0f, 1.0f, 0.125f}, 0.13f},
      {"1.005 is held just below 1.005", {10.0f, 1.0f, 1.0f, 1.005f}, 1.0f},
      {"zero area: cube floored at 1e-9, result capped", {0.0f, 100.0f, 12.0f, 0.002f}, 99999.0f},
      {"negative area is floored like zero", {-3.0f, 100.0f, 12.0f, 0.002f}, 99999.0f},
      {"above the cap", {1.0f, 100.0f, 12.0f, 0.1f}, 99999.0f},
      {"the default airway", {10.0f, 100.0f, 11.8269f, 0.001213f}, 1.43f},
  };
  for (const Case& c : cases) {
    Airway a = c.in;
    // Exact equality works here because a result rounded to hundredths must be the same float as
    // the literal.
    EXPECT_EQ(Calc_Resistance(a.area, a.length, a.perimeter, a.friction), c.resistance) << c.what;
  }
}

TEST(CalcResistance, RaisesFloorsInTheCallersVariables) {
  struct Case {
    const char* what;
    Airway in;
    Airway after;
  };
  // In the last row the area stays 0 although the formula floors its cube: that floor is not
  // written back.
  const Case cases[] = {
      {"friction below 0.0001", {10.0f, 100.0f, 12.0f, 0.00005f}, {10.0f, 100.0f, 12.0f, 0.0001f}},
      {"length below 0.3", {10.0f, 0.2f, 12.0f, 0.002f}, {10.0f, 0.3f, 12.0f, 0.002f}},
      {"length of exactly 0.3 stays", {10.0f, 0.3f, 12.0f, 0.002f}, {10.0f, 0.3f, 12.0f, 0.002f}},
      {"perimeter 0.005 is above this floor", {10.0f, 100.0f, 0.005f, 0.002f}, {10.0f, 100.0f, 0.005f, 0.002f}},
      {"perimeter below 0.001", {10.0f, 100.0f, 0.0f, 0.002f}, {10.0f, 100.0f, 0.001f, 0.002f}},
      {"area is never changed", {0.0f, -1.0f, -1.0f, -1.0f}, {0.0f, 0.3f, 0.001f, 0.0001f}},
  };
  for (const Case& c : cases) {
    Airway a = c.in;
    Calc_Resistance(a.area, a.length, a.perimeter, a.friction);
    EXPECT_EQ(a.area, c.after.area) << c.what;
    EXPECT_EQ(a.length, c.after.length) << c.what;
    EXPECT_EQ(a.perimeter, c.after.perimeter) << c.what;
    EXPECT_EQ(a.friction, c.after.friction) << c.what;
  }
  // The raised friction is the one used: 0.0001 on the textbook geometry.
  Airway a{10.0f, 100.0f, 12.0f, 0.00005f};
  // With the friction as passed in, 0.00005, the result would be 0.06.
  EXPECT_EQ(Calc_Resistance(a.area, a.length, a.perimeter, a.friction), 0.12f);
}

TEST(CalcResistance, SinglePrecisionOverflowIsRaised) {
  // Each value fits a float, but 1e30 * 1e30 does not, the largest being about 3.4e38. The error
  // must come through rather than be hidden by the cap of 99999.
  Airway a{0.0f, 1e30f, 1e30f, 1.0f};
  try {
    Calc_Resistance(a.area, a.length, a.perimeter, a.friction);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::Overflow);
  }
}

TEST(CalcFrictionFactor, InvertsTheResistanceAndFloorsItsOwnWay) {
  float resistance = 2.4f, area = 10.0f, length = 100.0f, perimeter = 12.0f;
  // 2.4 * 10^3 / (1000 * 100 * 12) = 0.002. The factor is not rounded, so the comparison allows a
  // few units in the last place.
  EXPECT_FLOAT_EQ(Calc_Friction_Factor(resistance, area, length, perimeter), 0.002f);
  EXPECT_EQ(resistance, 2.4f);
  EXPECT_EQ(area, 10.0f);

  struct Case {
    const char* what;
    float length, perimeter;
    float length_after, perimeter_after;
  };
  // A perimeter of 0.005 passes the resistance formula unchanged but is raised here.
  const Case cases[] = {
      {"perimeter 0.005 is raised to 0.01", 100.0f, 0.005f, 100.0f, 0.01f},
      {"perimeter of exactly 0.01 stays", 100.0f, 0.01f, 100.0f, 0.01f},
      {"length 0.2 is raised to 0.3", 0.2f, 12.0f, 0.3f, 12.0f},
      {"length of exactly 0.3 stays", 0.3f, 12.0f, 0.3f, 12.0f},
  };
  for (const Case& c : cases) {
    float r = 2.4f, a = 10.0f, l = c.length, p = c.perimeter;
    Calc_Friction_Factor(r, a, l, p);
    EXPECT_EQ(l, c.length_after) << c.what;
    EXPECT_EQ(p, c.perimeter_after) << c.what;
  }
}

TEST(CalcFrictionFactor, CapsOnlyPositiveResults) {
  float r = 1e9f, a = 10.0f, l = 1.0f, p = 1.0f;
  // Uncapped, this would be 1e9.
  EXPECT_EQ(Calc_Friction_Factor(r, a, l, p), 99999.0f);
  r = -2.4f, a = 10.0f, l = 100.0f, p = 12.0f;
  // A negative resistance keeps its sign: -2.4 * 1000 / 1200000 = -0.002.
  EXPECT_FLOAT_EQ(Calc_Friction_Factor(r, a, l, p), -0.002f);
  // A zero area still divides by nothing: the 1e-8 is added to the cube.
  r = 2.4f, a = 0.0f, l = 100.0f, p = 12.0f;
  // 2.4 * 1e-8 / (1000 * 100 * 12) = 2.0e-14.
  EXPECT_FLOAT_EQ(Calc_Friction_Factor(r, a, l, p), 2.0e-14f);
}

}  // namespace
}  // namespace zorvak
