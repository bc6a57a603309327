// What the flow, annual and seasonal calculations refuse before they change
// anything: a network whose pressures no balance fixes (model/network_refusals.h),
// then a main fan the solver cannot run:
// - a main fan whose head-flow points give no curve (fan_points_give_curve,
//   engine/fan_curve.h): Msg_Fan_Data_Short naming it, the data check's own
//   message for too few points;
// - a main fan whose suction node is an intake (a fan in a portal): the
//   intake holds the node at the atmosphere's pressure, where the fan would
//   set its suction pressure; Msg_Fan_Suction_Intake naming the fan, the
//   node and what to change;
// - an underground main fan whose suction node is a surface main fan's node:
//   the two fans would both set that node's pressure;
//   Msg_Fan_Suction_Surface_Fan naming both fans, the node and what to change.
// The database window's data check refuses the last two (a suction node that
// is an intake or another fan's); they come from files.
//
// Who calls it: Calc_Flow, Calc_Annual and Calc_Seasonal, first of all.
#pragma once

#include "model/network/network.h"

namespace zorvak {

// True at the first refusal, after its message; false, changing nothing and
// showing nothing, when the calculation may run. Only the network rules mark
// the results invalid (as they do wherever they refuse); a refused main fan
// leaves the results as they were.
bool refuse_calculation(Network& net);

}  // namespace zorvak
