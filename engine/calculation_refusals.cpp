/*
 * Checks the network as a whole, then each main fan in number order, and stops at the first
 * refusal, so one call reports at most one refused fan.
 */
#include "engine/calculation_refusals.h"

#include <cstdint>

#include "engine/fan_curve.h"
#include "messages/data_messages.h"
#include "model/network_refusals.h"

namespace zorvak {

namespace {

bool is_intake(const Network& net, std::int16_t node) {
  for (std::int16_t j = 1; j <= net.NIntake; ++j)
    if (net.Intake_Node(j) == node) return true;
  return false;
}

// The surface main fan at `node`, 0 for none.
std::int16_t surface_fan_at(const Network& net, std::int16_t node) {
  // Fans count from 1, which leaves 0 free for "none"; of several matches the lowest number is
  // returned.
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f)
    if (net.MFan_Suction(f) == node && net.MFan_Discharge(f) == node) return f;
  return 0;
}

bool refuse_main_fan(const Network& net, std::int16_t f) {
  if (!fan_points_give_curve(net, f)) {
    Msg_Fan_Data_Short(f);
    return true;
  }
  const std::int16_t s = net.MFan_Suction(f);
  if (is_intake(net, s)) {
    Msg_Fan_Suction_Intake(f, s);
    return true;
  }
  // A fan with equal suction and discharge nodes is itself a surface fan, so the search would find
  // it and refuse it for clashing with itself.
  if (s != net.MFan_Discharge(f)) {
    const std::int16_t surface = surface_fan_at(net, s);
    if (surface != 0) {
      Msg_Fan_Suction_Surface_Fan(f, s, surface);
      return true;
    }
  }
  return false;
}

}  // namespace

bool refuse_calculation(Network& net) {
  if (refuse_unsolvable_network(net)) return true;
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f)
    if (refuse_main_fan(net, f)) return true;
  return false;
}

}  // namespace zorvak
