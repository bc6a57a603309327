/*
 * Adds the graphic window's own zoom-out and printing to the shared picture view, which works on
 * Graph_Marks.
 */
#include "graphic/graph_view.h"

#include "graphic/graph_frame.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_symbol_size.h"
#include "platform/core/numeric.h"
#include "shell/app_state.h"

namespace zorvak {

bool Graph_Redraw_Flag = false;

GraphView::GraphView() : PictureView(Graph_Marks) {}

GraphView& the_graph_view() {
  static GraphView view;
  return view;
}

void GraphView::Zoom_Out_Graphic(std::int32_t SW, std::int32_t SH) {
  // While this is set, MDIGraph::Set_Scroll_Range leaves the bars as they are.
  Graph_Redraw_Flag = true;
  Zoom_Out(SW, SH);
  const Network& net = the_network();
  // Widened to 64 bits first, so that the 10 cannot overflow before to_int16.
  Level_High = to_int16(std::int64_t{net.Elev_Max} + 10);
  Level_Low = to_int16(std::int64_t{net.Elev_Min} - 10);
}

void GraphView::Print_Graphic(PrinterObject& printer, float x0, float y0, float x1, float y1, bool three_d) {
  Print(printer, x0, y0, x1, y1, [three_d](PrinterObject& page) {
    if (!three_d) Print_Graphic_Lists(page);
  });
}

}  // namespace zorvak
