/*
 * Works out which part of a picture a bitmap covers, its edges in whole units, and the side of its
 * printed square.
 */
#include "printing/picture_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numeric.h"

namespace zorvak {

AreaRect bitmap_rect(const AreaRect& rect, std::int16_t zoom, std::int32_t picture_twips) {
  AreaRect r = zoom == 0 ? AreaRect{0.0f, 0.0f, 1.0f, 1.0f} : rect;
  const std::int32_t w = round_to_int32(static_cast<double>(r.x1 - r.x0) * picture_twips);
  if (w <= kBitmapTwipsLimit) return r;
  // Here w is above the limit, so the division is never by zero. A whole picture 32700 twips wide
  // gives part 0.5 and centre 0.5, so the edges become 0.25 and 0.75, which is 16350 twips.
  const double part = std::fabs(static_cast<double>(r.x1) - r.x0) * kBitmapTwipsLimit / w;
  const double cx = (static_cast<double>(r.x0) + r.x1) * 0.5;
  const double cy = (static_cast<double>(r.y0) + r.y1) * 0.5;
  r.x0 = static_cast<float>(cx - part * cx);
  r.y0 = static_cast<float>(cy - part * cy);
  r.x1 = static_cast<float>(cx + part * (1.0 - cx));
  r.y1 = static_cast<float>(cy + part * (1.0 - cy));
  return r;
}

void Zoom_Rect_To_Scale(float scale_width, float scale_height, float x1, float y1, float x2, float y2,
                        std::int32_t& left, std::int32_t& top, std::int32_t& width, std::int32_t& height) {
  left = round_to_int32(x1 * scale_width);
  top = round_to_int32(y1 * scale_height);
  // The far edge is rounded, not the width: 0.25 to 0.75 of 10 units gives edges 2 and 8, so a
  // width of 6.
  width = round_to_int32(x2 * scale_width) - left;
  height = round_to_int32(y2 * scale_height) - top;
}

std::int16_t bitmap_print_side(float printable_width_mm, float printable_height_mm, float bitmap_width_mm,
                               float bitmap_height_mm) {
  std::int16_t s = std::min(round_to_int16(printable_width_mm), round_to_int16(printable_height_mm));
  // A printable area of 190 by 277 mm gives 171; a bitmap 150 mm wide and 100 mm high then lowers
  // it to 150 and to 100.
  s = round_to_int16(0.9 * s);
  if (bitmap_width_mm < s) s = round_to_int16(bitmap_width_mm);
  if (bitmap_height_mm < s) s = round_to_int16(bitmap_height_mm);
  return s;
}

}  // namespace zorvak
