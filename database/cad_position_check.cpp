/*
 * Reports the first node whose CAD position the data file cannot keep, together with the limits,
 * and stops there.
 */
#include "database/cad_position_check.h"

#include <cstdint>

#include "messages/cad_position_messages.h"
#include "model/kept_cad_positions.h"

namespace zorvak {

bool Check_CAD_Positions(const Network& net) {
  if (net.CAD_Exist == 0) return true;
  const std::int16_t node = first_node_not_kept(net);
  // Nodes count from 1, so 0 means none was found.
  if (node == 0) return true;
  Msg_CAD_Position_Not_Kept(node, net.CAD_X(node), net.CAD_Y(node), lowest_kept_cad_position(),
                            highest_kept_cad_position());
  return false;
}

}  // namespace zorvak
