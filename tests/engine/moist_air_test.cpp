// The moist-air functions: the psychrometric values they give, their guard
// values, and that every search ends with a right answer or a calculation
// error.
#include "engine/formulas/moist_air.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/raised.h"

namespace zorvak {
namespace {

using testing::raised_error;

constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();
constexpr float inf_value = std::numeric_limits<float>::infinity();

// Enthalpy of saturated air of temperature t at pressure P (kcal/kg).
float saturated_enthalpy(float P, float t) {
  const float x = Humid_Ratio(P, Sat_Vapor_Press(t));
  return (597.5f + 0.441f * t) * x + 0.24f * t;
}

// The vapour pressure of air of humidity ratio x at pressure P, as the
// wet-bulb search compares it with the balance.
float vapour_pressure(float P, float x) { return static_cast<float>(static_cast<double>(P) * x / (x + 0.622)); }

// The humidity ratio of air of relative humidity phi at dry bulb t, by the
// rule of the climate calculations.
float relative_ratio(float P, float t, float phi) {
  return Humid_Ratio_Of_Relative(phi, Humid_Ratio(P, Sat_Vapor_Press(t)));
}

// The wet bulb the balance defines for air of dry bulb t and vapour pressure
// e, found without the solver: the lowest temperature at which the balance
// reaches e (where it drops at 0, the ice wet bulb below 0 rather than the
// water one above). Steps of 0.05 degree that meet at 0 are scanned upward
// from 40 degrees below t, the first point where the balance reaches e is
// taken, and its step is halved 20 times; on each side of 0 the balance
// rises with the wet bulb. Air that no point below t balances gets t.
float balance_root(float P, float t, float e) {
  const auto reaches = [&](float tw) { return Vapor_Press_From_WBT(P, t, tw) >= e; };
  constexpr float step = 0.05f;
  int k = static_cast<int>(std::floor((t - 40.0f) / step));
  EXPECT_FALSE(reaches(static_cast<float>(k) * step)) << "the scan starts at a wet bulb that already balances";
  float lo = static_cast<float>(k) * step;
  float hi = t;
  for (++k; static_cast<float>(k) * step < t; ++k) {
    const float tw = static_cast<float>(k) * step;
    if (reaches(tw)) {
      hi = tw;
      break;
    }
    lo = tw;
  }
  for (int halving = 0; halving < 20; ++halving) {
    const float middle = 0.5f * (lo + hi);
    (reaches(middle) ? hi : lo) = middle;
  }
  return 0.5f * (lo + hi);
}

TEST(SatVaporPress, GivesTheGoffGratchPressuresOverIceAndWater) {
  struct Case {
    float t, atm, tolerance;
  };
  const Case cases[] = {
      {-10.0f, 0.002563f, 5e-7f},
      {0.0f, 0.006027f, 5e-7f},  // the water branch: over ice it would be 0.006028
      {20.0f, 0.02306f, 5e-6f},
      {30.0f, 0.04187f, 5e-6f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Sat_Vapor_Press(c.t), c.atm, c.tolerance) << c.t;
  // Exactly the steam point, which the humidity ratio treats as its own case.
  EXPECT_EQ(Sat_Vapor_Press(100.0f), 1.0f);
}

TEST(HumidRatio, GivesTheRatioAndItsTwoGuardValues) {
  EXPECT_NEAR(Humid_Ratio(1.0f, 0.02f), 0.012694f, 5e-7f);
  EXPECT_EQ(Humid_Ratio(1.0f, 1.0f), 1.0e20f);
  EXPECT_EQ(Humid_Ratio(0.5f, 1.0f), 1.0e20f) << "whatever the pressure";
  EXPECT_EQ(Humid_Ratio(1.0f, 1.5f), 1.0e-7f) << "a negative ratio";
  EXPECT_EQ(Humid_Ratio(1.0f, 0.0f), 1.0e-7f) << "a zero ratio";
}

TEST(VaporPressFromWBT, LowersAWetBulbAboveTheDryBulbInTheCallersVariable) {
  float tw = 25.0f;
  const float e = Vapor_Press_From_WBT(1.0f, 20.0f, tw);
  EXPECT_EQ(tw, 20.0f);
  EXPECT_EQ(e, Sat_Vapor_Press(20.0f));
}

TEST(SolveWetBulb, GivesTheWetBulbOfMoistAndOfDryAir) {
  const float x_saturated_20 = Humid_Ratio(1.0f, Sat_Vapor_Press(20.0f));
  EXPECT_NEAR(x_saturated_20, 0.014685f, 1e-6f);
  struct Case {
    const char* what;
    float P, t, x, wet_bulb, tolerance;
  };
  const Case cases[] = {
      {"saturated at 20", 1.0f, 20.0f, x_saturated_20, 20.0f, 0.0f},
      {"more water than saturated", 1.0f, 20.0f, 0.02f, 20.0f, 0.0f},
      {"60 percent at 20", 1.0f, 20.0f, 0.008728f, 15.14f, 0.005f},
      // Dry air: the first whole degree below t at which the balance gives
      // no vapour at all.
      {"dry at 20", 1.0f, 20.0f, 0.0f, 5.0f, 0.0f},
      {"dry at 10", 1.0f, 10.0f, 0.0f, -1.0f, 0.0f},
      {"dry at -5", 1.0f, -5.0f, 0.0f, -10.0f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Solve_Wet_Bulb(c.P, c.t, c.x), c.wet_bulb, c.tolerance) << c.what;
}

// The wet bulb is the root of the balance to a hundredth of a degree, from
// -10 to 40 degrees dry bulb, 5 to 100 percent relative humidity, at the
// surface and 1000 m below it. The dry bulbs step by 0.17 degree so that the
// whole degrees of the search fall everywhere between two whole numbers, also
// on both sides of 0, where the balance drops and a single interpolation
// across 0 missed the root by up to two thirds of a degree.
TEST(SolveWetBulb, IsTheRootOfTheBalanceWithinAHundredthOfADegree) {
  struct Miss {
    float error;
    std::string text;
  };
  std::vector<Miss> misses;
  for (std::int16_t z : {std::int16_t{0}, std::int16_t{-1000}}) {
    const float P = Elevation_Pressure(z);
    for (int step = 0; step <= 294; ++step) {
      const float t = -10.0f + 0.17f * static_cast<float>(step);
      for (int percent = 5; percent <= 100; percent += 5) {
        const float phi = 0.01f * static_cast<float>(percent);
        const float x = relative_ratio(P, t, phi);
        const float root = balance_root(P, t, vapour_pressure(P, x));
        const float wet_bulb = Solve_Wet_Bulb(P, t, x);
        const float error = std::fabs(wet_bulb - root);
        if (error <= 0.01f) continue;
        char text[160];
        std::snprintf(text, sizeof text, "elevation %d m, %.2f deg C, %d %%: %.4f, the root %.4f", z, t, percent,
                      wet_bulb, root);
        misses.push_back({error, text});
      }
    }
  }
  std::sort(misses.begin(), misses.end(), [](const Miss& a, const Miss& b) { return a.error > b.error; });
  std::string worst;
  for (std::size_t i = 0; i < misses.size() && i < 12; ++i) worst += "\n  " + misses[i].text;
  EXPECT_TRUE(misses.empty()) << misses.size() << " wet bulbs more than 0.01 deg C off the root, the worst:" << worst;
}

// Air of a vapour pressure between the balance just above 0 and at 0 is
// balanced by an ice wet bulb below 0 and a water one above 0; its wet bulb
// is the ice one wherever the whole degrees of the search fall: a degree
// across 0, a degree above 0 that holds the water root, or one ending at 0.
TEST(SolveWetBulb, TakesTheIceWetBulbWhereTheBalanceDropsAtZero) {
  struct Case {
    const char* what;
    float t, phi, wet_bulb;
  };
  const Case cases[] = {
      // The interpolation across 0 gave 0.097; the water root is 0.118.
      {"3.18 deg C, 54.3 %, a degree across 0", 3.18f, 0.543f, -0.109f},
      // The water root is 0.124.
      {"3.05 deg C, 56 %, the degree from 0.05 up holds the water root", 3.05f, 0.56f, -0.093f},
      // The water root is 0.012.
      {"3 deg C, 55 %, the degree from -1 to 0", 3.0f, 0.55f, -0.204f},
  };
  for (const Case& c : cases) {
    const float x = relative_ratio(1.0f, c.t, c.phi);
    const float e = vapour_pressure(1.0f, x);
    EXPECT_NEAR(Solve_Wet_Bulb(1.0f, c.t, x), balance_root(1.0f, c.t, e), 0.01f) << c.what;
    EXPECT_NEAR(Solve_Wet_Bulb(1.0f, c.t, x), c.wet_bulb, 0.005f) << c.what;
  }
}

TEST(SolveWetBulb, EndsForAnyFiniteInputAndRaisesForANonFiniteOne) {
  // A NaN would make every comparison of the search false.
  for (float bad : {nan_value, inf_value, -inf_value}) {
    EXPECT_EQ(raised_error([&] { Solve_Wet_Bulb(bad, 20.0f, 0.01f); }), ErrorCode::CalculationError);
    EXPECT_EQ(raised_error([&] { Solve_Wet_Bulb(1.0f, bad, 0.01f); }), ErrorCode::CalculationError);
    EXPECT_EQ(raised_error([&] { Solve_Wet_Bulb(1.0f, 20.0f, bad); }), ErrorCode::CalculationError);
  }
  // Inputs whose search never ended: above the boiling point the balance
  // gives no vapour anywhere in the last bracket, so halving it could not
  // stop; a temperature beyond 2^24 cannot be lowered by a degree.
  EXPECT_EQ(raised_error([] { Solve_Wet_Bulb(1.0f, 110.0f, 1e-5f); }), ErrorCode::CalculationError);
  EXPECT_EQ(raised_error([] { Solve_Wet_Bulb(1e20f, 3e7f, 0.0f); }), ErrorCode::CalculationError);
  // Every other finite input ends with a finite wet bulb or the error.
  for (float P : {1e-6f, 0.5f, 1.0f, 40.0f, 1e20f}) {
    for (float t : {-300.0f, -200.0f, -40.0f, 0.0f, 35.0f, 99.0f, 150.0f, 1e6f, 3e7f, 1e30f}) {
      for (float x : {-0.5f, 0.0f, 1e-5f, 0.01f, 1.0f, 1e30f}) {
        try {
          EXPECT_TRUE(std::isfinite(Solve_Wet_Bulb(P, t, x))) << P << " " << t << " " << x;
        } catch (const RuntimeError& e) {
          EXPECT_EQ(e.code(), ErrorCode::CalculationError) << P << " " << t << " " << x;
        }
      }
    }
  }
}

// The wet bulb of air given by its relative humidity: the root of the
// balance for the humidity ratio of that humidity, with a humidity below 0
// taken as dry and one above 1 as saturated air, and air at or above the
// boiling point given the boiling point.
TEST(WetBulbOfRelative, IsTheWetBulbOfTheHumidityTakenWithinZeroToOne) {
  const float deep = Elevation_Pressure(-1000);
  struct Case {
    const char* what;
    float P, t, phi, wet_bulb, tolerance;
  };
  const Case cases[] = {
      {"60 percent at 20", 1.0f, 20.0f, 0.6f,
       balance_root(1.0f, 20.0f, vapour_pressure(1.0f, relative_ratio(1.0f, 20.0f, 0.6f))), 0.01f},
      {"54.3 percent at 3.18, 1000 m down", deep, 3.18f, 0.543f,
       balance_root(deep, 3.18f, vapour_pressure(deep, relative_ratio(deep, 3.18f, 0.543f))), 0.01f},
      // Dry air: the first whole degree below t at which the balance gives no vapour.
      {"dry at 20", 1.0f, 20.0f, 0.0f, 5.0f, 0.0f},
      {"below 0 percent at 20", 1.0f, 20.0f, -0.3f, 5.0f, 0.0f},
      {"saturated at 20", 1.0f, 20.0f, 1.0f, 20.0f, 0.001f},
      {"above 100 percent at 20", 1.0f, 20.0f, 1.4f, 20.0f, 0.001f},
      {"at 100.5, above the boiling point", 1.0f, 100.5f, 0.5f, Boiling_Temp(1.0f), 0.0f},
      {"at 120, 1000 m down", deep, 120.0f, 0.2f, Boiling_Temp(deep), 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Wet_Bulb_Of_Relative(c.P, c.t, c.phi), c.wet_bulb, c.tolerance) << c.what;
  EXPECT_EQ(raised_error([] { Wet_Bulb_Of_Relative(1.0f, 20.0f, nan_value); }), ErrorCode::CalculationError);
}

TEST(SatTempFromEnthalpy, FindsTwentyDegreesFromItsEnthalpy) {
  const float h = saturated_enthalpy(1.0f, 20.0f);
  EXPECT_NEAR(h, 13.70f, 0.005f);
  EXPECT_NEAR(Sat_Temp_From_Enthalpy(1.0f, h), 20.0f, 0.001f);
}

// The stepped search starts 8 degrees below a cubic first guess that fits
// 1 atm only; from about 45 degrees, or lower where the pressure is lower,
// the guess is so high that the first step already passes the enthalpy
// sought, and the answer lies below the start.
TEST(SatTempFromEnthalpy, FindsTheAnswerWhereTheSteppedSearchStartsAboveIt) {
  struct Case {
    const char* what;
    float P, t;
  };
  const Case cases[] = {
      {"50 degrees at 1 atm (the search gave 70.8)", 1.0f, 50.0f},
      {"40 degrees at 0.79 atm (gave 40.96)", 0.79f, 40.0f},
      {"45 degrees at 0.79 atm (gave 64.9)", 0.79f, 45.0f},
      {"40 degrees 2000 m up", Elevation_Pressure(2000), 40.0f},
      {"80 degrees at 1 atm, first guess above the boiling point", 1.0f, 80.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Sat_Temp_From_Enthalpy(c.P, saturated_enthalpy(c.P, c.t)), c.t, 0.001f) << c.what;
  }
}

TEST(SatTempFromEnthalpy, RoundTripsFromMinus30To80DegreesAtThreeElevations) {
  for (std::int16_t z : {std::int16_t{0}, std::int16_t{1000}, std::int16_t{-1000}}) {
    const float P = Elevation_Pressure(z);
    for (int tenth = -300; tenth <= 800; ++tenth) {
      const float t = 0.1f * static_cast<float>(tenth);
      const float h = saturated_enthalpy(P, t);
      const float back = Sat_Temp_From_Enthalpy(P, h);
      // Within one step of the search: where the answer lies in the very
      // first step it is interpolated from the start point's dry-air
      // enthalpy, which puts it up to a few hundredths of a degree off.
      ASSERT_NEAR(back, t, 0.1f) << "elevation " << z << ", " << t << " degrees";
      ASSERT_NEAR(saturated_enthalpy(P, back), h, 0.003f * std::fabs(h) + 1e-4f) << z << ", " << t;
    }
  }
}

TEST(SatTempFromEnthalpy, KeepsTheSteppedSearchWhereItBracketsTheAnswer) {
  // At 45.5 degrees and 1 atm the answer lies in the first step of the
  // search, which interpolates from the dry start point: 45.5495, not 45.5.
  EXPECT_NEAR(Sat_Temp_From_Enthalpy(1.0f, saturated_enthalpy(1.0f, 45.5f)), 45.5495f, 0.0001f);
}

TEST(SatTempFromEnthalpy, ApproachesTheBoilingPointForHugeEnthalpies) {
  const float t = Sat_Temp_From_Enthalpy(1.0f, 1e6f);
  EXPECT_GT(t, 99.9f);
  EXPECT_LT(t, 100.0f);
}

// The relative humidity of the mixture, (x / x_sat)(x_sat + 0.622) /
// (x + 0.622), gives back the relative humidity the ratio was made from,
// to within the rule's approximation, at the ends exactly.
TEST(HumidRatioOfRelative, IsTheRatioWhoseRelativeHumidityIsPhi) {
  for (float t : {-5.0f, 9.0f, 30.0f}) {
    const float x_sat = Humid_Ratio(1.0f, Sat_Vapor_Press(t));
    EXPECT_EQ(Humid_Ratio_Of_Relative(0.0f, x_sat), 0.0f) << t;
    EXPECT_FLOAT_EQ(Humid_Ratio_Of_Relative(1.0f, x_sat), x_sat) << t;
    for (float phi : {0.2f, 0.6f, 0.95f}) {
      const float x = Humid_Ratio_Of_Relative(phi, x_sat);
      EXPECT_NEAR(x / x_sat * (x_sat + 0.622f) / (x + 0.622f), phi, 5e-4f) << t << " " << phi;
    }
  }
}

// The boiling point: the saturation pressure stays below P up to it and
// reaches P at the next float above.
TEST(BoilingTemp, IsWhereTheSaturationPressureReachesThePressure) {
  for (std::int16_t z : {std::int16_t{-3000}, std::int16_t{0}, std::int16_t{3000}}) {
    const float P = Elevation_Pressure(z);
    const float t = Boiling_Temp(P);
    EXPECT_LT(Sat_Vapor_Press(t), P) << z;
    EXPECT_GE(Sat_Vapor_Press(std::nextafter(t, 2000.0f)), P) << z;
  }
  EXPECT_NEAR(Boiling_Temp(1.0f), 100.0f, 1e-4f);
  EXPECT_NEAR(Boiling_Temp(Sat_Vapor_Press(50.0f)), 50.0f, 1e-4f);
  EXPECT_EQ(raised_error([] { Boiling_Temp(nan_value); }), ErrorCode::CalculationError);
}

TEST(AirDensity, FollowsTemperatureAndElevation) {
  struct Case {
    float t;
    std::int16_t z;
    float density;
  };
  const Case cases[] = {
      {0.0f, 0, 1.293f},
      {20.0f, 0, 1.2039f},
      {20.0f, -500, 1.2758f},
      {20.0f, 1000, 1.0720f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Air_Density(c.t, c.z), c.density, 5e-5f) << c.t << " " << c.z;
}

// A division by zero, an overflow or an invalid logarithm stops these
// functions with the calculation error.
TEST(MoistAir, ArithmeticFaultsRaiseTheCalculationError) {
  struct Case {
    const char* what;
    std::function<void()> action;
  };
  const Case cases[] = {
      {"humidity ratio with P equal to e", [] { Humid_Ratio(0.5f, 0.5f); }},
      {"wet-bulb balance with P equal to the saturation pressure",
       [] {
         float tw = 10.0f;
         Vapor_Press_From_WBT(Sat_Vapor_Press(10.0f), 20.0f, tw);
       }},
      {"saturation pressure below absolute zero", [] { Sat_Vapor_Press(-300.0f); }},
      {"saturation pressure of NaN", [] { Sat_Vapor_Press(nan_value); }},
      {"cube of an absurd enthalpy", [] { Sat_Temp_From_Enthalpy(1.0f, 1e30f); }},
      {"enthalpy below any saturated air", [] { Sat_Temp_From_Enthalpy(1.0f, -100.0f); }},
      {"enthalpy of NaN", [] { Sat_Temp_From_Enthalpy(1.0f, nan_value); }},
      {"no pressure at all", [] { Sat_Temp_From_Enthalpy(0.0f, 20.0f); }},
      {"density of NaN", [] { Air_Density(nan_value, 0); }},
  };
  for (const Case& c : cases) EXPECT_EQ(raised_error(c.action), ErrorCode::CalculationError) << c.what;
}

}  // namespace
}  // namespace zorvak
