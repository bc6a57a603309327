/*
 * Goes through the intakes first and then both ends of the main fans, and raises at the first node
 * number outside the network.
 */
#include "model/equipment_nodes_check.h"

#include <string>

#include "platform/core/error.h"

namespace zorvak {
namespace {

// With NNode 5, nodes 0 to 5 pass, while -1 and 6 raise with `what` opening the message.
void check_node(const Network& net, std::int16_t node, const std::string& what) {
  if (node < 0 || node > net.NNode)
    raise(ErrorCode::InvalidCall, what + " is at node " + std::to_string(node) + ", which the network of " +
                                      std::to_string(net.NNode) + " nodes does not hold");
}

}  // namespace

void check_equipment_nodes(const Network& net) {
  for (Index i = 1; i <= net.NIntake; ++i) check_node(net, net.Intake_Node(i), "intake " + std::to_string(i));
  for (Index f = 1; f <= net.NMain_Fan; ++f) {
    check_node(net, net.MFan_Suction(f), "the suction of main fan " + std::to_string(f));
    check_node(net, net.MFan_Discharge(f), "the discharge of main fan " + std::to_string(f));
  }
}

}  // namespace zorvak
