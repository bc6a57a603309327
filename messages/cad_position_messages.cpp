/*
 * Builds the texts of the message boxes about CAD plan positions that the data file cannot hold,
 * and shows them through show_box. The small text builders feed one another: nodes_beyond joins
 * node_list and kept_positions, while the messages about a single node call kept_positions
 * directly. No position is tested here: the callers pass in the nodes, the coordinates and the
 * bounds, and get no answer back.
 */
#include "messages/cad_position_messages.h"

#include <string>

#include "messages/message_box_style.h"
#include "model/conversions/number_text.h"

namespace zorvak {

using msg::Beep;
using msg::CR;
using msg::show_box;

namespace {

// " The data file keeps CAD positions from -999.9999  to  9999.999 ."
std::string kept_positions(float lowest, float highest) {
  return " The data file keeps CAD positions from " + plain_text(lowest) + "  to  " + plain_text(highest) + " .";
}

// "Node 3" or "Nodes 3, 7, 12"; past the first twelve, how many more.
std::string node_list(const std::vector<std::int16_t>& nodes) {
  // Caps the names so that the line stays short however many nodes are passed.
  constexpr std::size_t kNamed = 12;
  // Exactly one node gives the singular; an empty list would give the bare word "Nodes " with no
  // number after it.
  std::string text = nodes.size() == 1 ? "Node " : "Nodes ";
  for (std::size_t i = 0; i < nodes.size() && i < kNamed; ++i) text += (i == 0 ? "" : ", ") + plain_text(nodes[i]);
  // The test before it keeps the unsigned subtraction from wrapping round. Fifteen nodes give
  // twelve numbers and then " and 3 more".
  if (nodes.size() > kNamed) text += " and " + std::to_string(nodes.size() - kNamed) + " more";
  return text;
}

// "Node 3:  CAD positions beyond the data file." and what the file keeps.
std::string nodes_beyond(const std::vector<std::int16_t>& nodes, float lowest, float highest) {
  return node_list(nodes) + ":  CAD positions beyond the data file." + CR + CR + kept_positions(lowest, highest);
}

}  // namespace

void Msg_Frame_Beyond_File(const std::int16_t& node, const float& lowest, const float& highest) {
  show_box("This frame moves Node " + plain_text(node) + " beyond the CAD positions of the data file." + CR + CR +
               kept_positions(lowest, highest) + CR + "Change the margins !",
           msg::OkExclamation, Beep::Yes);
}

void Msg_CAD_Position_Not_Kept(const std::int16_t& node, const float& x, const float& y, const float& lowest,
                               const float& highest) {
  show_box("CAD position of Node " + plain_text(node) + ":  " + plain_text(x) + ",  " + plain_text(y) + CR + CR +
               kept_positions(lowest, highest) + CR +
               "The CAD window puts such a node at the edge of its plan when it opens," + CR +
               "and CAD > Move Node moves it where it belongs.",
           msg::OkExclamation, Beep::Yes);
}

void Msg_CAD_Nodes_Placed(const std::vector<std::int16_t>& nodes, const float& lowest, const float& highest) {
  // Makes the same test as node_list, so that the wording below agrees with its "Node" or "Nodes".
  const bool one = nodes.size() == 1;
  show_box(nodes_beyond(nodes, lowest, highest) + CR + "The plan is fitted over the other nodes, and " +
               (one ? "this one stands" : "these stand") + " at its edge." + CR + "CAD > Move Node moves " +
               (one ? "it" : "them") + " where " + (one ? "it belongs." : "they belong."),
           msg::OkExclamation, Beep::Yes);
}

void Msg_CAD_Plan_Refitted(const std::vector<std::int16_t>& nodes, const bool& laid_out, const float& lowest,
                           const float& highest) {
  // Both endings begin with a comma and close with a full stop because they finish the sentence
  // "The file keeps none of the plan's positions" below, which has neither.
  const std::string how =
      laid_out ? ", and they cannot be fitted," + CR + "so the plan is laid out as Create CAD Data lays it out."
               : ", so the plan is fitted over them as they are.";
  show_box(nodes_beyond(nodes, lowest, highest) + CR + "The file keeps none of the plan's positions" + how,
           msg::OkExclamation, Beep::Yes);
}

}  // namespace zorvak
