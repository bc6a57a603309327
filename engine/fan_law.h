// A main fan's law in the flow solver: the head it gives at the flow it
// really delivers.
//
// Between the flows of its first and last head-flow points the law is the
// fitted cubic at the fan's revolution ratio N (the fan laws: N^2 times the
// standard curve at Q / N, so the points' flows count N times). Outside that
// range the points say nothing, and the law goes on along a falling straight
// line from the cubic's value at the end point: with the cubic's own slope
// there when that slope falls, else with the secant of the cubic between the
// two end points when that falls, else flat (a flat curve, or one that does
// not fall from its first point to its last): the line never rises.
// Beyond the last point the head keeps falling and may become negative (the
// fan then acts as a resistance); below the first point it rises toward the
// shut-off head and beyond.
//
// The nodal-pressure iteration reads the cubic between bounds of its own (its
// operating flow held between a tenth of the limit flow and the limit flow,
// its head at least 15 % of the shut-off head) to damp its steps; those
// bounds are not the fan. A solution is a state in which every fan works on
// this law.
//
// Who uses it: the flow solver (its stop test for the iteration and Newton's
// continuation), and the calculation commands, which tell the user of the
// fans a solution has working outside their points.
#pragma once

#include <cstdint>
#include <vector>

#include "messages/calc_file_messages.h"
#include "model/network/network.h"

namespace zorvak {

// The fitted cubic at revolution ratio N: head (mmAq) and slope at flow Q
// (m3/s), H(Q) = N^2 a0 + N a1 Q + a2 Q^2 + a3 Q^3 / N.
double fan_curve_head(double N, const double (&a)[4], double Q);
double fan_curve_slope(double N, const double (&a)[4], double Q);

class MainFanLaw {
 public:
  MainFanLaw() = default;
  // The law of main fan f from its coefficients MFan_Coef, its revolution
  // ratio and the flows of its points MFan_Q(f, 1..MFan_NPoint). Without two
  // points of different finite flows the range is 0 to the limit flow
  // MFan_Limit_Flow, the range the iteration reads the curve in.
  MainFanLaw(const Network& net, std::int16_t f);

  double head(double Q) const;   // mmAq at flow Q (m3/s)
  double slope(double Q) const;  // d head / d Q

  // The flows (m3/s) of the first and last points at the fan's revolution.
  double first_flow() const { return q_first_; }
  double last_flow() const { return q_last_; }

 private:
  double N_ = 1.0;
  double a_[4] = {0, 0, 0, 0};
  double q_first_ = 0.0, q_last_ = 0.0;
  double h_first_ = 0.0, h_last_ = 0.0;
  double slope_below_ = 0.0, slope_above_ = 0.0;
};

// The flow (m3/s) main fan f delivers by the flows of the network
// (Airway_Flow): what arrives at its suction node through the airways other
// than its own; a negative value when air leaves it that way.
double delivered_fan_flow(const Network& net, std::int16_t f);

// The flows (m3/s) the main fans deliver by the flows of the network, by fan
// 1..NMain_Fan (element 0 unused).
std::vector<double> delivered_fan_flows(const Network& net);

// The main fans whose flow in `flows` (m3/s, by fan as above) is below 0 by
// at least what shows as -0.1 m3/min, in fan order: those a state has driven
// backwards. A fan at a flow that shows as 0.0 is not among them.
std::vector<FanBackwards> fans_driven_backwards(const Network& net, const std::vector<double>& flows);

// The main fans of a solved network whose delivered flow lies outside the
// flows of their points by more than `tolerance` (m3/min, the run's flow
// tolerance), with that flow, the end point passed and the head of the law
// there, in fan order. Read before the flows are corrected for density: the
// law is the solver's.
std::vector<FanOutsidePoints> fans_outside_their_points(const Network& net, float tolerance);

}  // namespace zorvak
