/*
 * Turns a chosen rectangle of the unit square into the place and size of the drawing picture and
 * its scroll bars. Zooming and printing both pass through scaled(), which squares the view members
 * in place and refreshes the shared symbol marks. Mouse_Up measures from the frame, so
 * Shade_Width, Shade_Height and picShade must be set before it, as Zoom_Out does.
 */
#include "drawing/picture_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/numeric.h"
#include "platform/qt/printer_object.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

std::int32_t whole_twips(double value) { return round_to_int32(value); }

// A side narrower than 0.02 becomes 0.02 about its centre, pulled back
// inside [0, 1] when it then passes an edge.
void widen(float& lo, float& hi) {
  // For example, 0.995 to 1.0 has its centre at 0.9975; the upper side would reach 1.0075, so the
  // result is 0.98 to 1.0.
  if (hi - lo >= 0.02f) return;
  const float c = (lo + hi) / 2.0f;
  lo = c - 0.01f;
  hi = c + 0.01f;
  if (lo < 0.0f) {
    lo = 0.0f;
    hi = 0.02f;
  } else if (hi > 1.0f) {
    lo = 0.98f;
    hi = 1.0f;
  }
}

}  // namespace

// Only the address is kept, so the marks must outlive the view.
PictureView::PictureView(SymbolMarks& marks) : marks_(&marks) {
  hsbControl.rect.height = kCadScrollBarTwips;
  vsbControl.rect.width = kCadScrollBarTwips;
}

void PictureView::set_ordered_view(float x0, float y0, float x1, float y1) {
  View_X0 = x0;
  View_Y0 = y0;
  View_X1 = x1;
  View_Y1 = y1;
  // Ordering comes before widening, because widen() would take a reversed pair's negative width
  // for a narrow side.
  if (View_X1 < View_X0) std::swap(View_X0, View_X1);
  if (View_Y1 < View_Y0) std::swap(View_Y0, View_Y1);
  widen(View_X0, View_X1);
  widen(View_Y0, View_Y1);
}

TwipRect PictureView::scaled(std::int32_t L, std::int32_t T, std::int32_t PW, std::int32_t PH) {
  float H = View_Y1 - View_Y0;
  float W = View_X1 - View_X0;
  const float CX = (View_X0 + View_X1) / 2.0f;
  const float CY = (View_Y0 + View_Y1) / 2.0f;
  // Keeps the division by H below from meeting zero. A zero W needs no floor of its own, since it
  // then grows to H.
  if (H < 0.01f) {
    H = 0.01f;
    View_Y0 = CY - 0.005f;
    View_Y1 = CY + 0.005f;
  }
  // The shorter side grows to the longer, so nothing selected is cut off. A view 0.2 wide and 0.5
  // to 0.6 high becomes 0.45 to 0.65 high, with Zoom 5; at PW 3000 the picture is 15000 wide.
  const float R = W / H;
  if (R > 1.0001f) {
    View_Y0 = CY - W / 2.0f;
    View_Y1 = CY + W / 2.0f;
    H = W;
  } else if (R < 0.9999f) {
    View_X0 = CX - H / 2.0f;
    View_X1 = CX + H / 2.0f;
    W = H;
  }
  Zoom = 1.0f / W;

  TwipRect picture;
  picture.left = whole_twips(L - static_cast<double>(View_X0) * PW);
  picture.top = whole_twips(T - static_cast<double>(View_Y0) * PH);
  picture.width = whole_twips(static_cast<double>(Zoom) * PW);
  picture.height = whole_twips(static_cast<double>(Zoom) * PH);
  // No limit on the picture's size: its coordinates are 32-bit, and the
  // window keeps only the part its frame shows.
  marks_->refresh(the_network().NNode);
  return picture;
}

// Moves on from picDraw's present corner, so repeated calls add up their offsets unless the corner
// is set again.
void PictureView::Set_Scale(std::int32_t PW, std::int32_t PH) { picDraw = scaled(picDraw.left, picDraw.top, PW, PH); }

void PictureView::Set_Print_Scale(std::int32_t PW, std::int32_t PH) { static_cast<void>(scaled(0, 0, PW, PH)); }

void PictureView::Zoom_Out(std::int32_t SW, std::int32_t SH) {
  vsbControl.visible = false;
  hsbControl.visible = false;
  picDraw.left = 0;
  picDraw.top = 0;
  marks_->refresh(the_network().NNode);
  View_X0 = View_Y0 = 0.0f;
  View_X1 = View_Y1 = 1.0f;
  const std::int32_t S = std::min(SW, SH);
  // A 9000 x 6000 window gives a frame of side 6000, centred at left 1500.
  picShade = {(SW - S) / 2, (SH - S) / 2, S, S};
  Shade_Width = Shade_Height = S;
  Set_Scale(S, S);
}

void PictureView::Mouse_Up(float x0, float y0, float x1, float y1, std::int32_t FormW, std::int32_t FormH) {
  set_ordered_view(x0, y0, x1, y1);
  // From the frame's side, not the picture's present (already zoomed) size,
  // so a second zoom is measured from the whole square as the first was.
  Set_Scale(Shade_Width, Shade_Height);
  const std::int32_t PW = picDraw.width, PH = picDraw.height;
  const std::int32_t SW = picShade.width, SH = picShade.height;
  // The bars take their thickness off the frame only when they first show; a second zoom would
  // otherwise shrink it again.
  if (!vsbControl.visible) {
    vsbControl.visible = true;
    hsbControl.visible = true;
    picShade.height = SH - hsbControl.rect.height;
    picShade.width = SW - vsbControl.rect.width;
    if (FormW > 0 && FormH > 0) {
      vsbControl.rect.left = FormW - vsbControl.rect.width;
      vsbControl.rect.height = FormH - hsbControl.rect.height;
      hsbControl.rect.top = FormH - hsbControl.rect.height;
      hsbControl.rect.width = FormW - vsbControl.rect.width;
    }
  }
  // A bar's value stays within 0 to its maximum, as a scroll bar keeps it.
  const auto set_range = [](CadScrollBar& bar, std::int32_t size, std::int16_t twips_per_pixel, float start) {
    // With 15000 twips at 15 a pixel, max is 1000 and step 50; a start of 0.2 gives value 200,
    // which Scroll_Picture turns into -3000. Squaring can push the start below 0, hence the clamp.
    bar.max = size / twips_per_pixel;
    bar.step = bar.max / 20;
    bar.value = std::clamp(round_to_int32(static_cast<double>(bar.max) * start), std::int32_t{0}, bar.max);
  };
  set_range(vsbControl, PH, Twip_Per_Pixel_Y, View_Y0);
  set_range(hsbControl, PW, Twip_Per_Pixel_X, View_X0);
  Scroll_Picture();
}

void PictureView::Scroll_Picture() {
  picDraw.left = -to_int32(static_cast<std::int64_t>(Twip_Per_Pixel_X) * hsbControl.value);
  picDraw.top = -to_int32(static_cast<std::int64_t>(Twip_Per_Pixel_Y) * vsbControl.value);
}

void PictureView::Print(PrinterObject& printer, float x0, float y0, float x1, float y1,
                        const std::function<void(PrinterObject&)>& print_lists) {
  // The print scales for the page; the screen keeps its own view.
  struct ScreenScale {
    PictureView& view;
    float X0, Y0, X1, Y1, zoom, base, size;
    // Runs on leaving Print, also when print_lists throws. The values were captured before
    // set_ordered_view changes them.
    ~ScreenScale() {
      view.View_X0 = X0;
      view.View_Y0 = Y0;
      view.View_X1 = X1;
      view.View_Y1 = Y1;
      view.Zoom = zoom;
      view.marks_->base = base;
      view.marks_->size = size;
    }
  } screen{*this, View_X0, View_Y0, View_X1, View_Y1, Zoom, marks_->base, marks_->size};
  set_ordered_view(x0, y0, x1, y1);
  Set_Print_Scale(printer.Width(), printer.Height());
  print_lists(printer);
}

}  // namespace zorvak
