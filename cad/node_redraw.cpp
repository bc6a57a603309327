/*
 * Paints one node and its airways by appending records to the three CAD lists and replaying just
 * the new ones on the canvas. The list bounds taken at the start separate old records from new.
 */
#include "cad/node_redraw.h"

#include "cad/airway_symbols.h"
#include "cad/cad_lists.h"
#include "cad/node_marks.h"
#include "shell/app_state.h"

namespace zorvak {

void Redraw_CAD_Node(PictureCanvas& picDraw, std::int16_t node, std::int16_t slots, const std::string& mode,
                     bool keep_records) {
  const Network& net = the_network();
  // Read before the Draw calls append anything: if L0 is 40 and three lines are added, 41 to 43
  // are shown and truncate cuts back to 40.
  const std::int16_t L0 = CAD_Lists.lines.UBound();
  const std::int16_t T0 = CAD_Lists.texts.UBound();
  const std::int16_t C0 = CAD_Lists.circles.UBound();
  Draw_CAD_Node(node, mode);
  for (std::int16_t j = 1; j <= slots; ++j) Draw_CAD_Airway(node, net.Junc_Node(node, j), j, mode);
  for (std::int16_t i = static_cast<std::int16_t>(L0 + 1); i <= CAD_Lists.lines.UBound(); ++i)
    Show_CAD_Line(picDraw, i);
  for (std::int16_t i = static_cast<std::int16_t>(T0 + 1); i <= CAD_Lists.texts.UBound(); ++i)
    Show_CAD_Text(picDraw, i);
  for (std::int16_t i = static_cast<std::int16_t>(C0 + 1); i <= CAD_Lists.circles.UBound(); ++i)
    Show_CAD_Circle(picDraw, i);
  if (keep_records) return;
  CAD_Lists.lines.truncate(L0);
  CAD_Lists.texts.truncate(T0);
  CAD_Lists.circles.truncate(C0);
}

}  // namespace zorvak
