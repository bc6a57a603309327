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

// Wet-bulb temperature of air of dry bulb t and humidity ratio x: the root of
// the wet-bulb balance (Vapor_Press_From_WBT) at the air's vapour pressure
// e = P x / (x + 0.622), to within a thousandth of a degree. A descent in
// whole degrees from t finds the degree that holds the root; that degree is
// closed to a thousandth of a degree (probes either side of the root of the
// parabola through the balance at the last three whole degrees, then regula
// falsi and halving) and the root interpolated linearly in what is left of
// it. The balance rises with the wet bulb except at 0, where it drops from
// the ice side to the water side; air whose vapour lies in that drop has the
// ice wet bulb at or below 0, the lowest temperature at which the balance
// reaches e. Air holding as much vapour as saturated air or more has its dry
// bulb as its wet bulb; air holding none (x = 0) the first whole degree below
// t at which the balance gives no vapour. Ends for every finite input; a
// non-finite input, one too large to step by a degree, or one for which the
// balance nowhere below t gives the air's vapour (above the boiling point,
// where it gives none) raises.
float Solve_Wet_Bulb(float P, float t, float x);

// Wet-bulb temperature of air of dry bulb t and relative humidity phi (a
// fraction) at pressure P, the one rule of every wet bulb the program shows
// beside a dry bulb and a humidity: phi is taken within 0..1 (below 0 as dry,
// above 1 as saturated air), the humidity ratio is Humid_Ratio_Of_Relative of
// that of saturated air, and the wet bulb Solve_Wet_Bulb. Air at or above the
// boiling point of water at P has that boiling point as its wet bulb: a wet
// wick stays there.
float Wet_Bulb_Of_Relative(float P, float t, float phi);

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
