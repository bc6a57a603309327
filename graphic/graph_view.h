// The view of the graphic window's 2D pictures: the view arithmetic of a
// unit-square picture (drawing/picture_view.h), the same as the CAD plan's, over
// the graphic symbol sizes, with the graphic window's names for its
// operations and what they do besides: Zoom Out also widens the elevation
// band back to the whole frame, and in the 3D dimension nothing is printed
// from the lists (the 3D view prints as a bitmap).
#pragma once

#include <cstdint>

#include "drawing/picture_view.h"

namespace zorvak {

// Set by Zoom Out; the graphic window's resize clears it.
extern bool Graph_Redraw_Flag;

class GraphView : public PictureView {
 public:
  GraphView();

  void Set_Graphic_Scale(std::int32_t PW, std::int32_t PH) { Set_Scale(PW, PH); }
  void Set_Graph_Print_Scale(PrinterObject&, std::int32_t PW, std::int32_t PH) { Set_Print_Scale(PW, PH); }
  // Back to the whole square in a frame of the smaller side of the window,
  // the elevation band widened to the frame and 10 m beyond. The caller
  // replays the lists (or repaints the 3D view).
  void Zoom_Out_Graphic(std::int32_t SW, std::int32_t SH);
  void Graphic_Mouse_Up(float x0, float y0, float x1, float y1, std::int32_t FormW, std::int32_t FormH) {
    Mouse_Up(x0, y0, x1, y1, FormW, FormH);
  }
  void Scroll_Graphic_Picture() { Scroll_Picture(); }
  // Prints the graphic lists with the view set to the rectangle unless the
  // 3D view is shown (three_d); the screen's view, zoom and symbol sizes come
  // back afterwards.
  void Print_Graphic(PrinterObject& printer, float x0, float y0, float x1, float y1, bool three_d);
};

// The view of the graphic window.
GraphView& the_graph_view();

}  // namespace zorvak
