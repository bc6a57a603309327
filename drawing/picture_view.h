// The view of a picture drawn in the unit square (the CAD plan, the graphic
// window's 2D views): which part of the square its window shows, and the
// sizes and places of its frame, its drawing picture and its scroll bars
// that follow from it. Plain arithmetic in twips (15 a pixel) that a test
// runs without a widget; the window moves its controls by the results and
// replays the lists.
//
// The drawing picture picDraw always carries the scale (0, 0)-(1, 1): it is
// as large as the whole square at the present zoom, and moved to negative
// offsets inside the square frame picShade to show the view window.
#pragma once

#include <cstdint>
#include <functional>

#include "drawing/symbol_marks.h"

namespace zorvak {

class PrinterObject;

// A control's place and size in twips.
struct TwipRect {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};

// A scroll bar: its place, whether it shows, and its range in pixels.
struct CadScrollBar {
  TwipRect rect;
  bool visible = false;
  std::int32_t max = 0;
  std::int32_t step = 0;  // a twentieth of the picture, the step of a click in the trough
  std::int32_t value = 0;
};

// The thickness of the scroll bars in twips (17 pixels).
inline constexpr std::int32_t kCadScrollBarTwips = 255;

class PictureView {
 public:
  // `marks`: the picture's symbol sizes, refreshed from the application's
  // network by every scaling.
  explicit PictureView(SymbolMarks& marks);

  // The shown part of the square (left, top, right, bottom); (0, 0, 1, 1)
  // shows it whole. It may reach outside the square.
  float View_X0 = 0.0f, View_Y0 = 0.0f, View_X1 = 1.0f, View_Y1 = 1.0f;
  // The area selected with the mouse, X0 <= X1 and Y0 <= Y1; the whole square
  // when nothing is selected.
  float Area_X0 = 0.0f, Area_Y0 = 0.0f, Area_X1 = 1.0f, Area_Y1 = 1.0f;
  // 1 / the view's width once it is square.
  float Zoom = 1.0f;
  // The side of the square frame: the smaller of the window's inner width
  // and height (set by Zoom Out and by the window's resize).
  std::int32_t Shade_Width = 0, Shade_Height = 0;

  TwipRect picShade;
  TwipRect picDraw;
  CadScrollBar hsbControl;
  CadScrollBar vsbControl;

  // The screen scaling: the view window made at least 0.01 high and square
  // about its centre, Zoom = 1/width, picDraw sized Zoom x (PW, PH) and
  // moved by the view's left and top, however large that makes it.
  // Refreshes the symbol sizes.
  void Set_Scale(std::int32_t PW, std::int32_t PH);

  // Back to the whole square in a square frame of the smaller side of the
  // window (SW x SH twips); the scroll bars hide. The caller then rebuilds
  // and replays the lists.
  void Zoom_Out(std::int32_t SW, std::int32_t SH);

  // Zoom in to the rectangle dragged from (x0, y0) to (x1, y1): ordered, at
  // least 0.02 in each direction (pulled back inside the square when
  // narrower), scaled from the frame's side, and the scroll bars shown and
  // set so that the view's corner lies at the frame's corner. FormW and FormH
  // (the window's inner size) place the scroll bars when they first show.
  // The caller draws the rubber band before and replays the lists after.
  void Mouse_Up(float x0, float y0, float x1, float y1, std::int32_t FormW, std::int32_t FormH);

  // Places picDraw from the scroll bars' values.
  void Scroll_Picture();

  // Sets the view to the rectangle (ordered, at least 0.02 each way), scales
  // for the printer's page and runs print_lists; then gives the screen its
  // view, zoom and symbol sizes back, so the next scroll or resize does not
  // jump.
  void Print(PrinterObject& printer, float x0, float y0, float x1, float y1,
             const std::function<void(PrinterObject&)>& print_lists);

  // The scaling for a page of PW x PH twips: the view squared, Zoom and the
  // symbol sizes, as on the screen; the page is not moved.
  void Set_Print_Scale(std::int32_t PW, std::int32_t PH);

 private:
  // Steps shared by the screen and the page: squares the view, sets the
  // zoom and gives the picture's new place and size (left and top from L and
  // T).
  TwipRect scaled(std::int32_t L, std::int32_t T, std::int32_t PW, std::int32_t PH);
  void set_ordered_view(float x0, float y0, float x1, float y1);

  SymbolMarks* marks_;
};

}  // namespace zorvak
