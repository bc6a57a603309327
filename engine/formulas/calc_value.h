// Holding a calculated value in a 32-bit float, the way the climate formulas
// hold every named quantity.
//
// The formulas evaluate each expression in double and keep its result as a
// float. A result that is not finite or does not fit a float (a division by
// zero, an overflow, the logarithm of a negative number) stops the calculation
// with a CalculationError, which the calculation that called the formula
// reports. So a NaN or an infinity never leaves a formula as a result.
#pragma once

#include <cmath>
#include <limits>

#include "platform/core/error.h"

namespace zorvak {

inline float calc_single(double value) {
  // The comparison is false for NaN as well as for a value beyond the range.
  if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) {
    raise(ErrorCode::CalculationError);
  }
  return static_cast<float>(value);
}

}  // namespace zorvak
