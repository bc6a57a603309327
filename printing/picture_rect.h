// The arithmetic of a bitmap taken from a picture: which part of the
// picture's unit square it covers, that part in the picture's units, and the
// side of the square it prints as.
//
// A bitmap is never made wider than 16350 twips of the screen: a wider part
// is cut down to a square part of the picture, r of the picture's width and
// height, whose edges divide the picture in the proportion in which the old
// part's centre divides it.
#pragma once

#include <cstdint>

#include "shell/picture_window.h"

namespace zorvak {

// The widest bitmap in twips.
inline constexpr std::int32_t kBitmapTwipsLimit = 16350;

// The part of the unit square a bitmap covers: the whole square when zoom is
// 0, else `rect`, cut down when it is wider than kBitmapTwipsLimit on a
// picture `picture_twips` wide.
AreaRect bitmap_rect(const AreaRect& rect, std::int16_t zoom, std::int32_t picture_twips);

// The part (x1, y1)-(x2, y2) of the unit square in a picture's units, the
// picture being scale_width by scale_height of them: left and top rounded,
// width and height the rounded far edges less them. Rounding is half to
// even; a result outside the integer's range raises Overflow.
void Zoom_Rect_To_Scale(float scale_width, float scale_height, float x1, float y1, float x2, float y2,
                        std::int32_t& left, std::int32_t& top, std::int32_t& width, std::int32_t& height);

// The side in millimetres of the square a bitmap prints as: 0.9 of the
// smaller side of the printable area (from the 20 mm margin's origin), never
// more than the bitmap's own width or height on the screen.
std::int16_t bitmap_print_side(float printable_width_mm, float printable_height_mm, float bitmap_width_mm,
                               float bitmap_height_mm);

}  // namespace zorvak
