// Main-fan characteristics: the cubic fitted by least squares to a fan's
// measured head-flow points, its equation text, the five curves of the fan
// diagram and the copy of a fan's speeds and points from the database panel
// into the network data.
//
// Who calls it: Init_Fan_Point refits every main fan before a flow
// calculation; the fan diagram (Fit_Fan_Curve, Calc_Fan_Curve) and the main-fan
// panel and data check of the database window (Calc_Rev_Ratio).
//
// Units and form: the fit variable is the flow in m3/s (the points' m3/min
// divided by 60), the head is in mmH2O; at the standard revolution
// H = a3 x^3 + a2 x^2 + a1 x + a0 with a0..a3 in MFan_Coef(fan, 0..3). At the
// revolution ratio N the fan laws give H(Q) = (a3 q^3 + a2 q^2 + a1 q + a0) N^2
// with q = Q / N.
//
// Failures: the least-squares solution guards itself. A zero pivot or an
// overflow shows Msg_Calc_Error("Gauss Reduction") (a failure of the
// elimination) or Msg_Calc_Error("Least Square") (of the normal equations)
// after setting the default mouse pointer, and the fit goes on: Fit_Fan_Curve
// then keeps the fan's previous coefficients, so no value that is not finite
// ever reaches the solver. Any other failure (a point count beyond the table)
// reaches the caller as a RuntimeError.
#pragma once

#include <cstdint>
#include <string>

#include "model/network/network.h"
#include "platform/core/table.h"

namespace zorvak {

// Sizes of the least-squares solver: at most 20 points and 15 unknowns.
namespace least_square {
inline constexpr Index max_points = 20;
inline constexpr Index max_unknowns = 15;
}  // namespace least_square

using FitPoints = Table1<float, 0, least_square::max_points>;      // x(1..points), y(1..points)
using FitSolution = Table1<float, 0, least_square::max_unknowns>;  // c(1..degree + 1)
using GaussMatrix = Table2<double, 0, least_square::max_unknowns, 0, least_square::max_unknowns>;  // A(row, column)
using GaussVector = Table1<double, 0, least_square::max_unknowns>;

// The five curves of the fan diagram: Q and H by (curve 1..5, point 1..100),
// the point count by curve.
using FanCurvePoints = Table2<float, 0, 5, 0, 100>;
using FanCurveCounts = Table1<std::int16_t, 0, 5>;

// Fits fan `fan` (1..15) to its model points MFan_Q, MFan_H (1..MFan_NPoint):
// MFan_Limit_Flow = the largest point flow (m3/min, 0 when none is above 0),
// MFan_Coef(fan, 0..3) = a0..a3 (kept as they were when the solution failed),
// and `equation` = the fitted head written out, such as
// "0.0xQ\xB3-0.5xQ\xB2 + 2.0xQ + 100.0" (the superscripts three and two as the
// Windows-1252 bytes 179 and 178).
void Fit_Fan_Curve(Network& net, std::int16_t fan, std::string& equation);

// True when the model points of fan `fan` give the fit a curve: at least 4
// points (at most 20), every value finite, at least 4 different flows (fewer
// leave the normal matrix singular), and a solution of the fit. Shows nothing.
bool fan_points_give_curve(const Network& net, std::int16_t fan);

// Least-squares polynomial of `degree` through points 1..points of x, y:
// c(1..degree + 1) receives the coefficients of x^0 .. x^degree. Returns false
// after a failure, which it has reported itself (c then holds nothing useful).
bool Least_Square(std::int16_t degree, std::int16_t points, const FitPoints& x, const FitPoints& y, FitSolution& c);

// Solves A x = b for unknowns 1..n by Gauss elimination with column
// interchanges; A and b are destroyed. Returns false after a failure (a zero
// pivot, an overflow), which it has reported itself.
bool Gauss_Reduction(std::int16_t n, GaussMatrix& A, GaussVector& b, FitSolution& x);

// The text of a fitted head polynomial from its coefficients a0..a3.
std::string fan_equation_text(float a0, float a1, float a2, float a3);

// The five curves of the fan diagram for revolution ratios MFan_Rev_Ratio +
// (curve - 3) x 0.1: 100 points each from the largest point flow x ratio x 1.4;
// a negative head becomes 0 at the first flow where it went negative. A curve
// whose ratio is not above 0 is not written; every count is 99.
void Calc_Fan_Curve(const Network& net, std::int16_t fan, FanCurvePoints& Q, FanCurvePoints& H, FanCurveCounts& count);

// Copies the fan's speeds, limit flow and points from the database panel's
// working copy into the model set and sets MFan_Rev_Ratio (1.0 when the
// standard revolution is 0). A point text that is not a number raises
// TypeMismatch; points beyond the count keep their old values.
void Calc_Rev_Ratio(Network& net, std::int16_t fan);

}  // namespace zorvak
