// Starting values of a flow calculation: the fan operating points and node
// pressures the iteration starts from, and the constant intake air state.
//
// Who calls it: the flow calculation driver (Calc_Flow) before Solve_Flow,
// when no results exist or the user chose not to start from them; the
// "Set Constant Temp." command (Set_Const_Temp with flag 1).
//
// Neither procedure catches anything: a failure reaches the calling command,
// which reports it ("Airflow " for the flow calculation). The fan-curve fit
// reports its own failures and goes on.
#pragma once

#include <cstdint>

#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// Refits every main fan (Fit_Fan_Curve) and lowers its MFan_Limit_Flow until
// the head there is not negative: by 0, then 100, 200, 300 m3/min and so on,
// cumulatively. Where the next step would reach 0 m3/min or less before a
// head of 0 or more is found (a small fan, whose points end below 100 m3/min),
// the limit is the highest flow below the last one tried at which the head
// is not negative; where there is none either, it is set to 0 and raises
// RuntimeError(CalculationError).
// Then, with Hm the mean shut-off head N^2 a0 of the fans (0 without fans):
// flag 1 sets every node pressure (Node_Press and Node_Press_Old) to
// -Init_Press_Coeff x Hm; whatever the flag, every fan starts at
// MFan_Press = a0 (Init_Press_Coeff + 0.4) N^2 with its suction node at minus
// that, and every intake node at 0. lblTitle(1) shows Hm and lblTitle(3) the
// starting node pressure, each as "###0.0##" followed by "mmH2O" and repainted.
void Init_Fan_Point(Network& net, AnalysisDisplay& display, const std::int16_t& flag);

// With flag 1, gives every node and every junction slot the intake air:
// temperature (also as the annual base), humidity Intake_Hum / 100, the wet
// bulb of that air at the node's elevation (node_wet_bulb), and the density
// 1.293 / (1 + 0.00366 Intake_Temp) of the slots.
// Any other flag changes nothing. Annual_Mode and Season_Mode are not touched.
void Set_Const_Temp(Network& net, const std::int16_t& flag);

}  // namespace zorvak
