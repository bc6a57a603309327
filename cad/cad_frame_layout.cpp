/*
 * Works out the square frame, the scroll bars' places and ranges, and the panned view window,
 * writing them into a PictureView. Rectangles are in twips, bar values in whole pixels and view
 * edges in fractions of the picture, so the code keeps converting between the three. Lay_Out_Frame
 * sets the frame that Set_Scroll_Bars then measures the picture against, so the sizes of picShade
 * and picDraw must be current before the ranges are set. The scroll functions go the other way and
 * derive the view's edges from a bar's value.
 */
#include "cad/cad_frame_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numeric.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// One scroll bar's range for a picture of `picture` twips in a frame of
// `shade` twips, its value at the view's edge `start`.
void set_range(CadScrollBar& bar, std::int32_t picture, std::int32_t shade, std::int16_t twips_per_pixel, float start) {
  const std::int32_t H = picture / twips_per_pixel;
  // Read before bar.max is overwritten, since the relative place below needs the old range.
  const std::int32_t old_max = bar.max;
  const std::int32_t old_value = bar.value;
  // The view's edge in pixels. A picture of 15000 twips in a frame of 6000, at 15 twips per pixel,
  // has H 1000 and range 600; start 0.25 gives 250.
  const auto target = static_cast<std::int32_t>(std::floor(static_cast<double>(start) * H));
  const std::int32_t new_max = std::max<std::int32_t>(0, (picture - shade) / twips_per_pixel);
  bar.max = new_max;
  std::int32_t value = target;
  // With a new range of 200, an old one of 400 and an old value of 100, a target of 250 is out of
  // reach and the thumb goes to 50. An old range of 0 has no relative place, so the thumb goes to
  // the end.
  if (new_max < target) {
    // The thumb keeps its relative place.
    value = old_max > 0 ? static_cast<std::int32_t>(std::floor(static_cast<double>(new_max) / old_max * old_value))
                        : new_max;
  }
  bar.value = std::clamp(value, std::int32_t{0}, new_max);
  bar.step = H / 20;
}

// The view's edges along one direction from a bar's value, keeping the
// saved span.
void pan_view(float& lo, float& hi, float saved_lo, float saved_hi, const CadScrollBar& bar, std::int32_t picture,
              std::int16_t twips_per_pixel) {
  const float span = saved_hi - saved_lo;
  if (bar.max == 0 || span >= 1.0f) return;
  const std::int32_t size = picture / twips_per_pixel;
  // A picture smaller than one pixel gives size 0, which must not become the divisor below.
  if (size <= 0) return;
  // The reverse of set_range's target: value 250 in 1000 pixels puts lo at 0.25, and a saved span
  // of 0.5 puts hi at 0.75.
  lo = static_cast<float>(bar.value) / static_cast<float>(size);
  hi = lo + span;
}

}  // namespace

std::int32_t frame_side(std::int32_t sw, std::int32_t sh) {
  const float ratio = static_cast<float>(sh) / static_cast<float>(sw);
  return ratio < 1.0f ? sh : sw;
}

void Lay_Out_Frame(PictureView& view, std::int32_t sw, std::int32_t sh) {
  if (sh == 0 || sw == 0) return;
  const std::int32_t side = frame_side(sw, sh);
  view.Shade_Width = view.Shade_Height = side;
  // The vertical bar decides for both sides, which counts on the two bars being shown and hidden
  // together.
  if (view.vsbControl.visible) {
    view.picShade.height = view.Shade_Height - view.hsbControl.rect.height;
    view.picShade.width = view.Shade_Width - view.vsbControl.rect.width;
  } else {
    view.picShade.height = view.Shade_Height;
    view.picShade.width = view.Shade_Width;
  }
  // Centred by the full square, not by the side shortened for the bars: a window of 9000 x 6000
  // gives top 0 and left 1500.
  view.picShade.top = (sh - view.Shade_Height) / 2;
  view.picShade.left = (sw - view.Shade_Width) / 2;
  // A hidden bar scrolls nothing.
  if (!view.hsbControl.visible) view.hsbControl.value = 0;
  if (!view.vsbControl.visible) view.vsbControl.value = 0;
  view.Set_Scale(view.Shade_Width, view.Shade_Height);
  view.Scroll_Picture();
  Arrange_Cad_Controls(view, sw, sh);
}

void Arrange_Cad_Controls(PictureView& view, std::int32_t sw, std::int32_t sh) {
  if (view.vsbControl.visible) {
    view.vsbControl.rect.left = sw - view.vsbControl.rect.width;
    view.vsbControl.rect.top = 0;
    // Leaves out the other bar's thickness, so that the two do not overlap in the corner.
    view.vsbControl.rect.height = sh - view.hsbControl.rect.height;
  }
  if (view.hsbControl.visible) {
    view.hsbControl.rect.top = sh - view.hsbControl.rect.height;
    view.hsbControl.rect.left = 0;
    view.hsbControl.rect.width = sw - view.vsbControl.rect.width;
  }
}

void Set_Scroll_Bars(PictureView& view) {
  if (view.vsbControl.visible)
    set_range(view.vsbControl, view.picDraw.height, view.picShade.height, Twip_Per_Pixel_Y, view.View_Y0);
  if (view.hsbControl.visible)
    set_range(view.hsbControl, view.picDraw.width, view.picShade.width, Twip_Per_Pixel_X, view.View_X0);
  view.Scroll_Picture();
}

void Scroll_Horizontal(PictureView& view, const SavedView& saved, std::int32_t value) {
  // Stored first, because both the placing of the picture and pan_view read the bar's value.
  view.hsbControl.value = value;
  view.Scroll_Picture();
  pan_view(view.View_X0, view.View_X1, saved.X0, saved.X1, view.hsbControl, view.picDraw.width, Twip_Per_Pixel_X);
}

void Scroll_Vertical(PictureView& view, const SavedView& saved, std::int32_t value) {
  view.vsbControl.value = value;
  view.Scroll_Picture();
  pan_view(view.View_Y0, view.View_Y1, saved.Y0, saved.Y1, view.vsbControl, view.picDraw.height, Twip_Per_Pixel_Y);
}

}  // namespace zorvak
