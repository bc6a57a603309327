// A number as its decimal digits: the common ground of every number-to-text
// conversion (patterns, plain text, text with a sign place).
//
// A floating value is first turned into its shortest decimal text with at most
// 7 significant digits for a float and 15 for a double, and every later
// rounding works on those digits, half away from zero. So 0.145f, whose binary
// value lies just below 0.145, still shows as "0.15" with two decimals, and
// 9.995 as "10.00". Nothing here depends on the C or C++ locale.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

// Significant digits shown of a 32-bit and of a 64-bit floating value.
inline constexpr int float_significant_digits = 7;
inline constexpr int double_significant_digits = 15;

// value = (negative ? -1 : 1) * 0.d1 d2 d3 ... * 10^point, where `digits`
// holds d1 d2 d3 ... without leading or trailing zeros. Zero has no digits, is
// never negative and has point 0. Example: 123.45 is {"12345", 3}, 0.0123 is
// {"123", -1}.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int point = 0;

  bool is_zero() const { return digits.empty(); }
  // The digit at `index` counted from the first significant digit (0-based);
  // '0' for any index outside the digits.
  char digit_at(int index) const;
  // The decimal exponent of the first significant digit (123.45 -> 2); zero for 0.
  int scientific_exponent() const { return is_zero() ? 0 : point - 1; }
};

// The shortest decimal digits of a finite value, at most 7 (float) or 15
// (double) significant, correctly rounded from the binary value.
DecimalDigits decimal_digits(float value);
DecimalDigits decimal_digits(double value);
// All digits of an integer.
DecimalDigits decimal_digits(std::int64_t value);

// Rounds half away from zero so that at most `keep` significant digits
// remain (keep <= 0 leaves zero or a single carried 1). A carry past the first
// digit raises the point: 9.995 kept to 3 digits is 10.0.
void round_to_significant(DecimalDigits& d, int keep);
// Rounds half away from zero at `decimals` places after the point.
void round_to_decimals(DecimalDigits& d, int decimals);

}  // namespace zorvak
