#include "cad/cad_view.h"

#include <algorithm>
#include <limits>

#include "cad/cad_lists.h"
#include "cad/symbol_size.h"

namespace zorvak {

CadView::CadView() : PictureView(CAD_Marks) {}

CadView& the_cad_view() {
  static CadView view;
  return view;
}

void CadView::Print_CAD(PrinterObject& printer, float x0, float y0, float x1, float y1) {
  Print(printer, x0, y0, x1, y1, Print_CAD_Lists);
}

void Fit_CAD_Nodes(Network& net) {
  constexpr float kFar = std::numeric_limits<float>::max();
  float min_x = kFar, max_x = -kFar, min_y = kFar, max_y = -kFar;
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
  // Halves first: positions far out (a file read as it stands) have no sum.
  const float CX = min_x / 2.0f + max_x / 2.0f, CY = min_y / 2.0f + max_y / 2.0f;
  const float E = EX / EY >= 1.0f ? EX : EY;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) < 1) continue;
    net.CAD_X(n) = (net.CAD_X(n) - CX) * 0.8f / E + 0.5f;
    net.CAD_Y(n) = (net.CAD_Y(n) - CY) * 0.8f / E + 0.5f;
  }
}

}  // namespace zorvak
