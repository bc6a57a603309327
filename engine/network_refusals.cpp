/*
 * Each check turns the node number found by a model search, where 0 means none, into a message and
 * a true result; the combined check also invalidates the results.
 */
#include "engine/network_refusals.h"

#include "messages/data_messages.h"
#include "model/reached_nodes.h"
#include "model/single_airway_nodes.h"

namespace zorvak {

bool refuse_single_airway_node(const Network& net, const MainFanTable<std::int16_t>& fan_suction) {
  const std::int16_t node = first_single_airway_node(net, fan_suction);
  if (node == 0) return false;
  Msg_Single_Airway_Node(node);
  return true;
}

bool refuse_unreached_node(const Network& net) {
  const std::int16_t node = First_Unreached_Node(net);
  if (node == 0) return false;
  Msg_Node_Unreached(node);
  return true;
}

bool refuse_unsolvable_network(Network& net, AnalysisDisplay& display) {
  // Short-circuiting skips the reach search once a dead end is reported, so a network breaking
  // both rules shows one message.
  if (!refuse_single_airway_node(net, net.MFan_Suction) && !refuse_unreached_node(net)) return false;
  net.Result_Exist = 0;
  display.show_not_run();
  return true;
}

}  // namespace zorvak
