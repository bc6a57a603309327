// The CAD window's own layout arithmetic over the view of the plan, in
// twips, without a widget: the square frame that follows the window's size,
// the places of the scroll bars, the scroll bars' ranges after a resize of
// the picture, and the panning by a scroll bar, which moves the picture and
// the view window together.
#pragma once

#include <cstdint>

#include "drawing/picture_view.h"

namespace zorvak {

// The side of the square frame in a window of sw x sh twips: the smaller of
// the two.
std::int32_t frame_side(std::int32_t sw, std::int32_t sh);

// Frames the picture in a window of sw x sh twips: Shade_Width and
// Shade_Height become the frame's side, picShade is centred as the full
// square and, while the scroll bars show, gives them its bottom and right
// edges. Then the scaling places picDraw for the view window, and the
// scroll bars are placed along the window's edges.
void Lay_Out_Frame(PictureView& view, std::int32_t sw, std::int32_t sh);

// Places the shown scroll bars along the bottom and right edges of a window
// of sw x sh twips; a hidden one keeps its place.
void Arrange_Cad_Controls(PictureView& view, std::int32_t sw, std::int32_t sh);

// The ranges of the shown scroll bars for the picture's present size, their
// values at the view window's left and top edges (or, when the new range
// stops short of that, at the thumb's old relative place), and a step of a
// twentieth of the picture; then picDraw is placed from the values.
void Set_Scroll_Bars(PictureView& view);

// The view window the last zoom set, whose width and height panning keeps.
struct SavedView {
  float X0 = 0.0f, Y0 = 0.0f, X1 = 1.0f, Y1 = 1.0f;
};

// Pans to a scroll bar's value: picDraw moves, and while the saved view is
// narrower than the square and the bar has a range, the view window moves
// with it, keeping the saved width (or height).
void Scroll_Horizontal(PictureView& view, const SavedView& saved, std::int32_t value);
void Scroll_Vertical(PictureView& view, const SavedView& saved, std::int32_t value);

}  // namespace zorvak
