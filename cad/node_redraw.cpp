#include "cad/node_redraw.h"

#include "cad/airway_symbols.h"
#include "cad/cad_lists.h"
#include "cad/node_marks.h"
#include "shell/app_state.h"

namespace zorvak {

void Redraw_CAD_Node(PictureCanvas& picDraw, std::int16_t node, std::int16_t slots, const std::string& mode,
                     bool keep_records) {
  const Network& net = the_network();
  const std::int16_t L0 = CAD_Line_List.UBound();
  const std::int16_t T0 = CAD_Text_List.UBound();
  const std::int16_t C0 = CAD_Circle_List.UBound();
  Draw_CAD_Node(node, mode);
  for (std::int16_t j = 1; j <= slots; ++j) Draw_CAD_Airway(node, net.Junc_Node(node, j), j, mode);
  for (std::int16_t i = static_cast<std::int16_t>(L0 + 1); i <= CAD_Line_List.UBound(); ++i) Show_CAD_Line(picDraw, i);
  for (std::int16_t i = static_cast<std::int16_t>(T0 + 1); i <= CAD_Text_List.UBound(); ++i) Show_CAD_Text(picDraw, i);
  for (std::int16_t i = static_cast<std::int16_t>(C0 + 1); i <= CAD_Circle_List.UBound(); ++i)
    Show_CAD_Circle(picDraw, i);
  if (keep_records) return;
  CAD_Line_List.truncate(L0);
  CAD_Text_List.truncate(T0);
  CAD_Circle_List.truncate(C0);
}

}  // namespace zorvak
