// Checked numeric conversions with the rules the program's data keep.
//
// The data model keeps counts and node numbers in 16-bit integers, coordinates
// in 32-bit integers and airway values in 32-bit floats. A value that does not
// fit its target raises an Overflow error instead of wrapping; conversion from
// a floating value to an integer rounds half to even (2.5 -> 2, 3.5 -> 4).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/error.h"

namespace zorvak {

// Rounds half to even, raising Overflow when the result leaves [lo, hi] or the
// value is not finite.
inline double round_half_even_checked(double x, double lo, double hi) {
  if (!std::isfinite(x)) raise(ErrorCode::Overflow);
  double r = std::nearbyint(x);  // default rounding mode: to nearest, ties to even
  if (r < lo || r > hi) raise(ErrorCode::Overflow);
  return r;
}

// Float to 16-bit integer, half to even.
inline std::int16_t round_to_int16(double x) {
  return static_cast<std::int16_t>(round_half_even_checked(x, -32768.0, 32767.0));
}

// Float to 32-bit integer, half to even.
inline std::int32_t round_to_int32(double x) {
  return static_cast<std::int32_t>(round_half_even_checked(x, -2147483648.0, 2147483647.0));
}

// Integer narrowing that raises Overflow instead of wrapping.
inline std::int16_t to_int16(std::int64_t x) {
  if (x < std::numeric_limits<std::int16_t>::min() || x > std::numeric_limits<std::int16_t>::max())
    raise(ErrorCode::Overflow);
  return static_cast<std::int16_t>(x);
}

inline std::int32_t to_int32(std::int64_t x) {
  if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max())
    raise(ErrorCode::Overflow);
  return static_cast<std::int32_t>(x);
}

// Double to 32-bit float; a finite value beyond the float range is an Overflow.
inline float to_single(double x) {
  if (std::isfinite(x) && std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
    raise(ErrorCode::Overflow);
  return static_cast<float>(x);
}

// The largest integer not above x, and truncation toward zero. Both keep the
// floating type.
inline double floor_value(double x) { return std::floor(x); }
inline double truncate_value(double x) { return std::trunc(x); }

}  // namespace zorvak
