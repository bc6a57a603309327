#include "cad/cad_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cad/cad_lists.h"
#include "cad/symbol_size.h"
#include "platform/core/numeric.h"
#include "platform/qt/printer_object.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

std::int32_t whole_twips(double value) { return round_to_int32(value); }

// A side narrower than 0.02 becomes 0.02 about its centre, pulled back
// inside [0, 1] when it then passes an edge.
void widen(float& lo, float& hi) {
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

void refresh_symbol_size() {
  Get_CAD_Mark_Base(CAD_Mark_Base);
  CAD_Mark_Size = static_cast<float>(CAD_Mark_On) * CAD_Mark_Base;
}

}  // namespace

CadView::CadView() {
  hsbControl.rect.height = kCadScrollBarTwips;
  vsbControl.rect.width = kCadScrollBarTwips;
}

CadView& the_cad_view() {
  static CadView view;
  return view;
}

void CadView::set_ordered_view(float x0, float y0, float x1, float y1) {
  CAD_View_X0 = x0;
  CAD_View_Y0 = y0;
  CAD_View_X1 = x1;
  CAD_View_Y1 = y1;
  if (CAD_View_X1 < CAD_View_X0) std::swap(CAD_View_X0, CAD_View_X1);
  if (CAD_View_Y1 < CAD_View_Y0) std::swap(CAD_View_Y0, CAD_View_Y1);
  widen(CAD_View_X0, CAD_View_X1);
  widen(CAD_View_Y0, CAD_View_Y1);
}

TwipRect CadView::scaled(std::int32_t L, std::int32_t T, std::int32_t PW, std::int32_t PH) {
  float H = CAD_View_Y1 - CAD_View_Y0;
  float W = CAD_View_X1 - CAD_View_X0;
  const float CX = (CAD_View_X0 + CAD_View_X1) / 2.0f;
  const float CY = (CAD_View_Y0 + CAD_View_Y1) / 2.0f;
  if (H < 0.01f) {
    H = 0.01f;
    CAD_View_Y0 = CY - 0.005f;
    CAD_View_Y1 = CY + 0.005f;
  }
  const float R = W / H;
  if (R > 1.0001f) {
    CAD_View_Y0 = CY - W / 2.0f;
    CAD_View_Y1 = CY + W / 2.0f;
    H = W;
  } else if (R < 0.9999f) {
    CAD_View_X0 = CX - H / 2.0f;
    CAD_View_X1 = CX + H / 2.0f;
    W = H;
  }
  CAD_Zoom = 1.0f / W;

  TwipRect picture;
  picture.left = whole_twips(L - static_cast<double>(CAD_View_X0) * PW);
  picture.top = whole_twips(T - static_cast<double>(CAD_View_Y0) * PH);
  picture.width = whole_twips(static_cast<double>(CAD_Zoom) * PW);
  picture.height = whole_twips(static_cast<double>(CAD_Zoom) * PH);
  // Only the horizontal extent is tested: the frame is square.
  if (static_cast<std::int64_t>(picture.width) - picture.left > kCadPictureLimit && picShade.width > 0) {
    picture = {0, 0, kCadPictureLimit, kCadPictureLimit};
    CAD_Zoom = static_cast<float>(kCadPictureLimit) / static_cast<float>(picShade.width);
    const float s = 1.0f / CAD_Zoom;
    CAD_View_X0 = CX - s * CX;
    CAD_View_X1 = CX + s * (1.0f - CX);
    CAD_View_Y0 = CY - s * CY;
    CAD_View_Y1 = CY + s * (1.0f - CY);
  }
  refresh_symbol_size();
  return picture;
}

void CadView::Set_CAD_Scale(std::int32_t PW, std::int32_t PH) { picDraw = scaled(picDraw.left, picDraw.top, PW, PH); }

void CadView::Set_CAD_Print_Scale(PrinterObject&, std::int32_t PW, std::int32_t PH) {
  static_cast<void>(scaled(0, 0, PW, PH));
}

void CadView::Zoom_Out_CAD(std::int32_t SW, std::int32_t SH) {
  vsbControl.visible = false;
  hsbControl.visible = false;
  picDraw.left = 0;
  picDraw.top = 0;
  refresh_symbol_size();
  CAD_View_X0 = CAD_View_Y0 = 0.0f;
  CAD_View_X1 = CAD_View_Y1 = 1.0f;
  const std::int32_t S = std::min(SW, SH);
  picShade = {(SW - S) / 2, (SH - S) / 2, S, S};
  Shade_Width = Shade_Height = S;
  Set_CAD_Scale(S, S);
}

void CadView::CAD_Mouse_Up(float x0, float y0, float x1, float y1, std::int32_t FormW, std::int32_t FormH) {
  set_ordered_view(x0, y0, x1, y1);
  // From the frame's side, not the picture's present (already zoomed) size,
  // so a second zoom is measured from the whole square as the first was.
  Set_CAD_Scale(Shade_Width, Shade_Height);
  const std::int32_t PW = picDraw.width, PH = picDraw.height;
  const std::int32_t SW = picShade.width, SH = picShade.height;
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
    bar.max = size / twips_per_pixel;
    bar.step = bar.max / 20;
    bar.value = std::clamp(round_to_int32(static_cast<double>(bar.max) * start), std::int32_t{0}, bar.max);
  };
  set_range(vsbControl, PH, Twip_Per_Pixel_Y, CAD_View_Y0);
  set_range(hsbControl, PW, Twip_Per_Pixel_X, CAD_View_X0);
  Scroll_CAD_Picture();
}

void CadView::Scroll_CAD_Picture() {
  picDraw.left = -to_int16(static_cast<std::int64_t>(Twip_Per_Pixel_X) * hsbControl.value);
  picDraw.top = -to_int16(static_cast<std::int64_t>(Twip_Per_Pixel_Y) * vsbControl.value);
}

void CadView::Print_CAD(PrinterObject& printer, float x0, float y0, float x1, float y1) {
  // The print scales for the page; the screen keeps its own view.
  struct ScreenScale {
    CadView& view;
    CadView saved;
    float base, size;
    ~ScreenScale() {
      view.CAD_View_X0 = saved.CAD_View_X0;
      view.CAD_View_Y0 = saved.CAD_View_Y0;
      view.CAD_View_X1 = saved.CAD_View_X1;
      view.CAD_View_Y1 = saved.CAD_View_Y1;
      view.CAD_Zoom = saved.CAD_Zoom;
      CAD_Mark_Base = base;
      CAD_Mark_Size = size;
    }
  } screen{*this, *this, CAD_Mark_Base, CAD_Mark_Size};
  set_ordered_view(x0, y0, x1, y1);
  Set_CAD_Print_Scale(printer, printer.Width(), printer.Height());
  Print_CAD_Lists(printer);
}

void Fit_CAD_Nodes(Network& net) {
  float min_x = 1e10f, max_x = -1e10f, min_y = 1e10f, max_y = -1e10f;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) <= 0) continue;
    min_x = std::min(min_x, net.CAD_X(n));
    max_x = std::max(max_x, net.CAD_X(n));
    min_y = std::min(min_y, net.CAD_Y(n));
    max_y = std::max(max_y, net.CAD_Y(n));
  }
  if (min_x > max_x) return;  // no node has airways
  const float EX = (max_x - min_x) + 1e-5f;
  const float EY = (max_y - min_y) + 1e-5f;
  const float CX = (min_x + max_x) / 2.0f, CY = (min_y + max_y) / 2.0f;
  const float E = EX / EY >= 1.0f ? EX : EY;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) < 1) continue;
    net.CAD_X(n) = (net.CAD_X(n) - CX) * 0.8f / E + 0.5f;
    net.CAD_Y(n) = (net.CAD_Y(n) - CY) * 0.8f / E + 0.5f;
  }
}

}  // namespace zorvak
