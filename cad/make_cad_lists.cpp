/*
 * Refills the shared display lists in a fixed order. The lists are emptied and the symbol size is
 * set first, because the painters append to those lists and work in that size; the grid, the nodes
 * with their airways and the labels follow.
 */
#include "cad/make_cad_lists.h"

#include <exception>

#include "cad/airway_labels.h"
#include "cad/airway_symbols.h"
#include "cad/cad_lists.h"
#include "cad/node_marks.h"
#include "cad/symbol_size.h"
#include "engine/flow_sign.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "shell/app_state.h"

namespace zorvak {

void Make_CAD_Lists() {
  try {
    Network& net = the_network();
    CAD_Lists.lines.clear();
    CAD_Lists.texts.clear();
    CAD_Lists.circles.clear();
    // With on at 0 the size becomes 0: Draw_CAD_Node then adds no number, and the mouse handlers'
    // node_at finds no node.
    CAD_Marks.size = static_cast<float>(CAD_Marks.on) * CAD_Marks.base;
    Draw_CAD_Grid();
    if (net.CAD_Exist == 0) return;
    if (net.Result_Exist == -1) Make_Flow_Sign(net);
    for (std::int16_t n = 1; n <= net.NNode; ++n) {
      // A product of zero or less drops a node that is unused or has no airways.
      if (net.Node_Used(n) * net.Node_NJunc(n) <= 0) continue;
      if (CAD_Marks.on == 1) Draw_CAD_Node(n, "draw");
      for (std::int16_t k = 1; k <= net.Node_NRow(n); ++k) {
        const std::int16_t slot = net.Node_Row_Junc(n, k);
        Draw_CAD_Airway(n, net.Junc_Node(n, slot), slot, "draw");
      }
    }
    if (net.CAD_Airway_Info != 0) Draw_CAD_Airway_Info();
  } catch (const std::exception&) {
    Msg_Error_On("Input CAD data");
  }
}

}  // namespace zorvak
