/*
 * Picks the default or the black-and-white colour of a colour item, after refusing item numbers
 * outside 1 to 13.
 */
#include "graphic/colour_tables.h"

#include "model/network/lookup_tables.h"
#include "platform/core/error.h"

namespace zorvak {

namespace {

void check_item(int k) {
  if (k < 1 || k > kColourItems) raise(ErrorCode::SubscriptOutOfRange);
}

}  // namespace

std::int32_t Default_Colour(int k) {
  check_item(k);
  switch (k) {
    case 11:
      return lookup::default_gl_material_colour;
    case 12:
      return lookup::default_gl_grid_colour;
    case 13:
      return lookup::default_gl_back_colour;
    default:
      // Items 1 to 10 index the table directly, with no shift to a zero base.
      return lookup::default_colours[static_cast<std::size_t>(k)];
  }
}

std::int32_t Mono_Colour(int k) {
  check_item(k);
  return k == 10 || k == 13 ? rgb(255, 255, 255) : rgb(0, 0, 0);
}

}  // namespace zorvak
