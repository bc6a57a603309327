// The seasonal temperature calculation: the air temperature in every airway
// and at every node for one month of the annual cycle.
//
// The annual mean temperatures (Airway_Temp_Annual, Node_Temp_Annual, left by
// the annual calculation) are the base; the month's value is that base plus a
// periodic deviation. The intake air follows a sine wave over the year whose
// amplitude is half of Temp_Diff; along every flow path the periodic heat
// exchange with the rock damps the wave and delays it. The damping and the
// delay of an airway follow fitted functions of its Biot number and of a
// dimensionless frequency of the annual wave, applied to a thermal parameter
// Phi that accumulates along the flow from the intakes, mixing at the nodes
// in proportion to the inflows. Humidities are not recomputed.
//
// The nodes are computed in the order of engine/node_passes.h (the same
// passes, thresholds and stall rule as the annual solver). Up to six airway
// temperature curves over the following twelve months are recorded for the
// fluctuation diagram (Draw_Ana_Graph "month", engine/result_diagrams.h).
//
// Who calls it: the seasonal calculation command (Calc_Seasonal,
// engine/seasonal_calc.h).
//
// Units: temperatures deg C, flows m3/s (Gh m3/h), lengths m, time in hours
// (the annual wave's angular frequency 0.000717 per hour), rock conductivity
// kcal/m h deg C, diffusivity m2/h, specific heat of air 0.24 kcal/kg deg C.
#pragma once

#include <cstdint>

#include "engine/airway_climate.h"
#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// The most passes over the nodes one call may make.
inline constexpr std::int16_t seasonal_pass_limit = 1000;

// How many airway temperature curves a run records, and their points.
inline constexpr std::int16_t seasonal_curve_count = 6;
inline constexpr std::int16_t seasonal_curve_points = 60;  // 0.2 month apart: twelve months

// The phase (radians) of the annual wave `months` after the start of the
// calendar: 2 pi ((months - 4.05) / 12 + 1), pi and the constants 4.05, 12
// and 1 taken as 32-bit floats. The wave is lowest at month 1.05 (mid winter)
// and highest at 7.05 (mid summer).
double Season_Phase(double months);

// The intake air temperature of month `month` (0..12):
// Intake_Temp + 0.5 x Temp_Diff x sin(Season_Phase(month)). Month 1 gives
// Intake_Temp - 0.49983 x Temp_Diff, month 7 Intake_Temp + 0.49983 x
// Temp_Diff, month 4 Intake_Temp - 0.01309 x Temp_Diff; months 0 and 12 agree.
// Raises RuntimeError(CalculationError) when the result is not a finite float.
float Seasonal_Intake_Temp(float Intake_Temp, float Temp_Diff, double month);

// Damping D1 and phase lag D2 of the annual wave in an airway.
struct SeasonalWave {
  float D1 = 0.0f;
  float D2 = 0.0f;
};

// The fits for an airway of Biot number Bi (bounded to 0.0001..10000 by the
// caller) and dimensionless frequency X = R^2 x 0.000717 / Rock_Diffus, with
// B = log10(Bi) raised to 0.000001 (every Bi of 1 or less gives 0.000001):
//   D1 = (0.571 + 0.515 B^0.2416) X^(0.167 + 0.118 B^0.2115)
//   D2 = (0.122 + 0.388 B^0.6476) X^(0.111 + 0.247 B^0.4255)
// X = 0 (an airway without area) gives D1 = D2 = 0: the wave passes undamped.
// Raises RuntimeError(CalculationError) for a value that is not finite.
SeasonalWave Seasonal_Wave_Fit(float Bi, float X);

// Computes the seasonal temperatures for month `month` (the driver passes
// Month_Index). Returns the number of passes over the nodes it made.
//
// On success: every airway that carries air into a computed node has
// Airway_Temp = its annual mean + the month's deviation at its midpoint (both
// slots of the airway), its downstream slot's Airway_Density the density of
// its previous temperature at the upstream node's elevation; every node with
// airways has Node_TLeng (the flow-weighted distance from the intakes),
// Node_Temp = its annual mean + the flow-weighted deviation at the ends of
// its inflows (a node receiving no air: 0 m and its annual mean); the intakes
// have the month's intake temperature and 0 m, but for an intake node
// through which air only leaves the mine, which is computed like any node
// once all the others are (an airway whose air flows into an intake node is
// computed then too); every node with airways has the wet bulb of its
// month's dry bulb and its (annual) humidity (node_wet_bulb,
// model/derived_data.h); NTemp_Curve, Curve_Node1,
// Curve_Node2 and Curve_Temp hold the curves recorded (below); Annual_Mode is
// 0 and Season_Mode 1; abort is left as it was. Rock_Temp_Node and
// Rock_Conduct_Junc are set by Init_Rock_Props. Airway_Time and the annual
// base are never written.
//
// Curves: as the airways are computed, the first whose midpoint lies more
// than 0 m from the intakes, then the first after it beyond 500 m, and so on
// up to 2500 m (at most six) get a curve: for j = 1..60, Curve_Temp(c, j) =
// the airway's annual mean + the deviation at its downstream end 0.2 x j
// months after `month`; Curve_Node1(c) is the downstream node, Curve_Node2(c)
// the upstream node. NTemp_Curve always equals the number of curves recorded
// so far, also after a failure.
//
// Progress, each caption repainted at once: lblDisp(7) "No Recirculate" at
// the start, then the recirculation list, one line per inflow left out: the
// episode right-justified in 3 columns, three blanks, the node in 3 columns,
// four blanks, the share |threshold| by "0.0#", a carriage return; for each
// node computed, lblDisp(11) the node " ##0" and, after its inflows,
// lblDisp(8) the seconds since the start "##0.0", (12) Node_TLeng " #####0",
// (13) Node_Temp " ##0.0#", (14) 100 x Node_Hum " ##0.0#"; after each pass
// lblDisp(9) the waiting count " ##0" and pgbPercent(1) the share of nodes
// no longer waiting, in whole percent.
//
// Failures, each ending the call with abort = 1 and Season_Mode 0 (what was
// written so far stays):
// - nodes still waiting after `pass_limit` passes (every pass computes a
//   node, so only a network of more nodes than the limit reaches it):
//   Msg_Calc_Error("Seasonal Temp. Calc.Iteration#(> 1000)"), naming the limit;
// - any calculation error: Msg_Calc_Error("Seasonal Temp. Var."). These are
//   a division by zero (a rock conductivity or Rock_Diffus of 0, an airway
//   density of 0, a network without nodes for the progress share), an
//   overflow, a value that is not finite (a NaN in the annual base never
//   passes as a result), a support kind outside 0..7 or an index out of
//   range.
std::int16_t Solve_Seasonal_Temp(Network& net, AnalysisDisplay& display, const std::int16_t& month,
                                 const KindFactorTable& factors, std::int16_t& abort,
                                 std::int16_t pass_limit = seasonal_pass_limit);

}  // namespace zorvak
