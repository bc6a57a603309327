/*
 * Turns the node number a rule finds into a refusal, with 0 meaning the network passed.
 */
#include "model/network_refusals.h"

#include "messages/data_messages.h"
#include "model/reached_nodes.h"
#include "model/single_airway_nodes.h"

namespace zorvak {

bool refuse_single_airway_node(Network& net, const MainFanTable<std::int16_t>& fan_suction,
                               const MainFanTable<std::int16_t>& fan_discharge) {
  const SingleAirwayNode dead_end = first_single_airway_node(net, fan_suction, fan_discharge);
  if (dead_end.node == 0) return false;
  net.Result_Exist = 0;
  // Fan 0 leaves no fan to name, so the message carries the node alone.
  if (dead_end.fan == 0)
    Msg_Single_Airway_Node(dead_end.node);
  else
    Msg_Fan_Node_Dead_End(dead_end.node, dead_end.fan);
  return true;
}

bool refuse_unreached_node(Network& net) {
  const std::int16_t node = First_Unreached_Node(net);
  if (node == 0) return false;
  net.Result_Exist = 0;
  Msg_Node_Unreached(node);
  return true;
}

bool refuse_unsolvable_network(Network& net) {
  // A dead end short-circuits the reach search, so at most one message appears.
  return refuse_single_airway_node(net, net.MFan_Suction, net.MFan_Discharge) || refuse_unreached_node(net);
}

// Testing Result_Exist first skips both searches and their messages.
bool refuse_stored_results(Network& net) { return net.Result_Exist != 0 && refuse_unsolvable_network(net); }

}  // namespace zorvak
