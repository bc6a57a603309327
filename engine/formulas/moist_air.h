// The moist-air functions: saturation vapour pressure, humidity ratio, the
// wet-bulb heat balance and its inverse, the temperature of saturated air of a
// given enthalpy, and air density at an elevation.
//
// Who uses them: the annual climate calculation (every node and airway of
// every pass), the seasonal calculation (air density), the annual result
// panel, the derived data after a file is read and the calculation-parameter
// dialog (intake wet-bulb temperature).
//
// Units: temperatures in degrees C; total pressure P and vapour pressures e in
// standard atmospheres (the saturation pressure at 100 degrees is 1); humidity
// ratio x in kg water vapour per kg dry air; enthalpy h in kcal per kg dry air;
// density in kg/m3; elevation in m. Every value is a 32-bit float, the
// elevation a 16-bit integer.
//
// The functions keep no state and show nothing. Arithmetic that cannot be
// carried out (a division by zero, an overflow, a value that is not finite,
// a temperature at or below absolute zero) raises
// RuntimeError(CalculationError) for the calling calculation to report; no
// function ever returns a NaN or an infinity.
#pragma once

#include <cstdint>

namespace zorvak {

// Saturation vapour pressure over water (t >= 0) or ice (t < 0), by the
// Goff-Gratch formulas.
float Sat_Vapor_Press(float t);

// Humidity ratio of air with vapour pressure e at total pressure P. An e of
// exactly 1.0 gives 1.0E+20 whatever P is; a result of zero or less gives
// 1.0E-7. P equal to e (other than 1) is a division by zero.
float Humid_Ratio(float P, float e);

// Vapour pressure of air of dry bulb t and wet bulb tw, from the wet-bulb heat
// balance (latent heat 597.3, with the heat of fusion below 0 degrees). A tw
// above t is lowered to t in the caller's variable.
float Vapor_Press_From_WBT(float P, float t, float& tw);

// Wet-bulb temperature of air of dry bulb t and humidity ratio x: a descent in
// whole degrees from t, then linear interpolation (or a halving of the step
// while the balance gives no vapour). Ends for every finite input; a
// non-finite input, or one too large to step by a degree, raises.
float Solve_Wet_Bulb(float P, float t, float x);

// Humidity ratio of air of relative humidity phi (a fraction) where saturated
// air holds x_sat: x_sat phi (phi x_sat + 0.622) / (x_sat + 0.622). The
// climate calculations turn a node's relative humidity into its humidity
// ratio by this rule, and its inverse gives the relative humidity of a
// mixture, (x / x_sat)(x_sat + 0.622) / (x + 0.622).
float Humid_Ratio_Of_Relative(float phi, float x_sat);

// Temperature of saturated air whose enthalpy is h: an upward search in steps
// of 0.1 degree from a cubic first guess, interpolated in the step that passes
// h (in the first step from the start point's dry-air enthalpy 0.24 t). Where
// that search does not bracket the answer (the answer lies below the lower end
// of the step that passes h, or no step passes h) the answer is found by
// bisection instead, over the temperatures at which water can saturate air at
// pressure P. Raises when no saturated air between -273 and 1000 degrees has
// the enthalpy h.
float Sat_Temp_From_Enthalpy(float P, float h);

// The boiling point of water at total pressure P: the highest temperature
// below which the saturation vapour pressure stays under P (at 1 atm, just
// under 100 degrees). Air of that temperature or hotter cannot be saturated.
// Raises for a P that no temperature between -273 and 1000 degrees reaches.
float Boiling_Temp(float P);

// Density of air at temperature t and elevation z:
// 1.293 / (1 + 0.0037 t) x exp(-z / 8620).
float Air_Density(float t, std::int16_t z);

// Total pressure at elevation z, exp(-z / 8620) atmospheres.
float Elevation_Pressure(std::int16_t z);

}  // namespace zorvak
