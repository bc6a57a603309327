// The result diagrams: calculation results and parameters drawn as X-Y
// diagrams in the chart window.
//
// Who calls it: the Analysis menu (convergence "press", length-temperature
// "temp", seasonal fluctuation "month"), the database window's main-fan page
// ("fan") and the calculation-parameter dialog ("gtemp", "intemp").
//
// Each diagram is a matrix of column pairs, X then Y, one pair per curve,
// with row 0 left empty unless stated (engine/chart_display.h):
//
// kind     caption / X title / Y title and the data
// "press"  "Calculation Result" / "Iteration No." / "Max. Flow Torelance (m" + byte 179 + "/min)";
//          rows 0..Iter_No: (i, Conv_History(i)) for i = 1..Iter_No; Y logarithmic.
// "temp"   "Calculation Result" / "Length (m)" / "Temp. (deg. C)";
//          rows 0..NNode: (Node_TLeng(n), Node_Temp(n)) for every node;
//          Y logarithmic; series 1 without a line, markers of style 2, size 10.
// "month"  "Temp. Fluctuation Diagram" / "Months from the Specific Month" /
//          "Temp. (deg. C)"; rows 0..60, columns 0..2 x NTemp_Curve: curve c
//          is (0.2 j, Curve_Temp(c, j)) for j = 1..60; legend on, series
//          2c - 1 named "Airway " + Curve_Node1(c) + "-" + Curve_Node2(c).
// "fan"    "Fan Characteristic Diagram of Fan No." + the fan number with its
//          sign place / "Flow Rate [m" + byte 179 + "/min]" / "Head [mmH2O]"; the fan is
//          fitted (Fit_Fan_Curve) and its five curves at speed ratios
//          MFan_Rev_Ratio + 0.1 x (c - 3) computed (Calc_Fan_Curve); rows
//          0..count, 10 columns; text line "Pf = " + the fitted equation;
//          legend on; odd series black, series 5 (the fan's own speed) red;
//          series 2c - 1 named by the speed (ratio x MFan_Std_Rev, to the
//          nearest whole r.p.m., halves to even) with its sign place +
//          " r.p.m.". A curve whose speed ratio is not above 0 has no points.
// "gtemp"  "Ground/Rock Virgine Temperature Distribution" /
//          "Initial Ground/Rock Temp. [deg.C]" / "Elevation[m]"; with step =
//          the whole part of (Elev_Max - Elev_Min) / 10, at least 20, rows
//          0..41 of which 0..10 hold (virgin rock temperature, z) for
//          z = Elev_Max - (i + 1) x step.
// "intemp" "Intake Air Temp." / "Days from The " + Season_Name(Month_Select) /
//          "Intake Air Temp.(deg. C)"; rows 0..100 all hold (3.65 i, the
//          intake wave of the seasonal calculation 0.01 i year after the
//          selected month).
// Any other kind (the comparison is exact): a 2 x 1 matrix of empty cells and
// empty titles.
//
// Every odd series is drawn with line width 15. (Byte 179 is the superscript
// three of Windows-1252.)
//
// Values a diagram cannot show are left as empty cells: a value that is not a
// finite number, and on a logarithmic axis a value of 0 or below (a flow run
// that balanced exactly has a largest error of 0; air at or below 0 degrees
// has no place on the temperature diagram's logarithmic axis).
#pragma once

#include <cstdint>
#include <string>

#include "engine/chart_display.h"
#include "model/network/network.h"

namespace zorvak {

// Fills the chart with the diagram of `kind` ("press", "month", "temp",
// "fan", "gtemp" or "intemp"), sets the window's caption to its title,
// restores the default pointer and shows the window modally, returning when
// the user has closed it. `fan` (1..15) is read only for "fan", whose fit
// stores the fan's MFan_Coef and MFan_Limit_Flow; nothing else is written.
// No failure handler: a failure (Iter_No outside the convergence history, a
// fan number outside 1..15, a Month_Select outside the season names, a fan
// speed beyond 16 bits) raises RuntimeError before the chart is touched, for
// the calling command to report.
void Draw_Ana_Graph(Network& net, ChartDisplay& chart, const std::string& kind, std::int16_t fan);

}  // namespace zorvak
