/*
 * Rebuilds the shared Graph_Lists from the network: it empties them, then adds the grid, the marks
 * and airways of each node in the band, and the labels. Steps run separately, so one failure costs
 * only its own part.
 */
#include "graphic/draw_graphic.h"

#include "engine/flow_sign.h"
#include "graphic/graph_frame.h"
#include "graphic/graph_grid.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_node_labels.h"
#include "graphic/graph_symbol_size.h"
#include "graphic/graph_symbols.h"
#include "shell/app_state.h"
#include "shell/skip_failing_step.h"

namespace zorvak {

bool In_Level_Band(std::int16_t elevation) { return Level_Low <= elevation && elevation <= Level_High; }

void Draw_Graphic() {
  Network& net = the_network();
  Graph_Lists.lines.clear();
  Graph_Lists.texts.clear();
  Graph_Lists.circles.clear();
  // With marks off, on is 0 and so is the size.
  Graph_Marks.size = Graph_Marks.base * static_cast<float>(Graph_Marks.on);
  skip_failing_step([] { Draw_Graphic_Grid(); });
  // Runs before the airway loop, so the flow signs are made by the time airways are listed.
  if (net.Result_Exist == -1) skip_failing_step([&net] { Make_Flow_Sign(net); });
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) <= 0 || !In_Level_Band(net.Node_Elev(n))) continue;
    if (Graph_Marks.on == 1) skip_failing_step([n] { Draw_Graphic_Node_Mark(n); });
    for (std::int16_t k = 1; k <= net.Node_NRow(n); ++k) {
      skip_failing_step([&net, n, k] {
        // Rows count from 1 and give a slot, which in turn leads to the node at the far end.
        const std::int16_t slot = net.Node_Row_Junc(n, k);
        Draw_Graphic_Airway(n, net.Junc_Node(n, slot), slot);
      });
    }
  }
  if (net.Graph_Node_Info != 0) skip_failing_step([] { Draw_Graphic_Node_Info(); });
}

}  // namespace zorvak
