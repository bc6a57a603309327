// The "Temperature Analysis" panel of the analysis window, set up for the
// kind of temperature calculation about to run or just used, and the subtitle
// of the "Pressure Analysis" panel that names the thermal basis of the flows.
//
// Who calls it: the flow calculation after every converged run (with the
// subtitle of its thermal basis), the annual calculation before its first
// pass (Show_Annual_Result), the seasonal calculation before it asks the user
// to confirm the run (Show_Seasonal_Result).
//
// Panel rows: the value label lblDisp(k) with its title label lblTitle on the
// left and its unit label on the right, k = 8..16. Every caption is repainted
// at once after it is set.
#pragma once

#include <cstdint>
#include <string>

#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// The subtitle of flows computed for the annual mean temperatures.
inline constexpr const char* annual_subtitle = "for Anual Ave. Temp.";

// The annual mean condition of the intake air at the first intake node, for
// the annual panel. P is exp(-z / 8620) atm at the node's elevation z (0 when
// the node lies at or below 0).
struct IntakeAir {
  float wet_bulb = 0.0f;        // Wet_Bulb_Of_Relative(P, Intake_Temp, Intake_Hum / 100), deg C
  float humidity_ratio = 0.0f;  // Humid_Ratio(P, Intake_Hum / 100 x es(Intake_Temp)), kg water / kg dry air
  float enthalpy = 0.0f;        // 0.24 T + (597.5 + 0.441 T) humidity_ratio, kcal/kg dry air
};

// The pressure of the intake air in atm, the one rule of every intake
// calculation: exp(-z / 8620) at the elevation z of the first intake node,
// z = 0 when the node lies at or below 0 (or there is no intake).
float intake_pressure(const Network& net);

// Computes the intake air condition; writes nothing. A moist-air function
// that cannot be evaluated raises RuntimeError(CalculationError).
IntakeAir intake_air(const Network& net);

// The same for air at pressure P (atm) of dry bulb T (deg C) and humidity
// hum (%), as the calculation-parameter dialog has them before they are
// stored.
IntakeAir intake_air(float P, float T, float hum);

// The annual panel with the subtitle "for Anual Ave. Temp.": computes the
// intake air condition, then shows it as the overload below does.
void Show_Annual_Result(Network& net, AnalysisDisplay& display);

// The annual panel for the intake condition `air`, with `subtitle` in
// lblDisp(0). Stores air.wet_bulb in Intake_WBT. Writes, in order:
// lblDisp(0) = subtitle; the titles lblTitle(20) "Vir. Rock Temp.",
// (22) "Rock Surf. Temp.", (24) "Node D.B.Temp.", (26) "Node W.B.Temp.",
// (28) "Nodal Hum.", (30) "Nodal Enthalpy", (32) "Absolute Hum."; the units
// (21), (23), (25), (27) degree C, (31) "kcal/kg", (33) "kgWater / kgdAir";
// the values lblDisp(8) "0", (9) Intake_Node(1) "##0", (10) to (12)
// Intake_Temp "##0.00", (13) the wet bulb "##0.00", (14) Intake_Hum "##0.00";
// lblDisp(15) and (16) made visible, then (15) the enthalpy "##0.00" and (16)
// the humidity ratio "0.0000"; and pgbPercent(0) = 0. Nothing here can fail.
void Show_Annual_Result(Network& net, AnalysisDisplay& display, const IntakeAir& air, const std::string& subtitle);

// The seasonal panel for month Month_Index: lblDisp(15) and (16) hidden,
// lblDisp(0) = "for " + Season_Name(Month_Index), the titles (20) "Intake Air
// Temp.", (22) "Unknown Number", (24) "Dist. from Node.", (26) "Nodal Temp.",
// (28) "Relative Hum.", (30) and (32) empty, the units (23) empty, (25) "m",
// (31) and (33) empty, then the values lblDisp(8) "0", (9) Intake_Node(1)
// "##0", (10) the month's intake temperature "##0.00", (11) NNode "##0",
// (12) "0", (13) the month's intake temperature, (14) Intake_Hum "##0.00".
// The month's intake temperature is
// Intake_Temp + Temp_Diff / 2 x sin(2 pi ((Month_Index - 4.05) / 12 + 1)),
// lowest near month 1 (mid winter), highest near 7. The units (21), (27),
// (29) and the progress bars are left alone. A Month_Index outside the season
// names raises "Subscript out of range" before anything is written.
void Show_Seasonal_Result(const Network& net, AnalysisDisplay& display);

}  // namespace zorvak
