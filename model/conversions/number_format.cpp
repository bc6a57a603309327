#include "model/conversions/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/conversions/decimal_digits.h"
#include "model/conversions/number_text.h"

namespace zorvak {

namespace {

bool is_digit_place(char c) { return c == '0' || c == '#'; }

// A pattern taken apart into its literal text and its digit places.
struct Pattern {
  std::string prefix;       // copied before the number
  std::string suffix;       // copied after it
  int integer_places = 0;   // "0" and "#" places before the point
  int integer_minimum = 0;  // places from the first "0" on: always filled
  int integer_zeros = 0;    // "0" places before the point
  bool has_point = false;
  int decimal_places = 0;   // "0" and "#" places after the point
  int decimal_minimum = 0;  // places up to the last "0": always shown
  bool has_exponent = false;
  char exponent_letter = 'E';
  bool exponent_sign_always = false;  // "E+" rather than "E-"
  int exponent_minimum = 1;           // at least one exponent digit
};

Pattern parse_pattern(std::string_view text) {
  Pattern p;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && !is_digit_place(text[i]) && text[i] != '.') p.prefix.push_back(text[i++]);

  bool seen_zero = false;
  for (; i < n && is_digit_place(text[i]); ++i) {
    ++p.integer_places;
    if (text[i] == '0') {
      seen_zero = true;
      ++p.integer_zeros;
    }
    if (seen_zero) ++p.integer_minimum;
  }

  if (i < n && text[i] == '.') {
    p.has_point = true;
    for (++i; i < n && is_digit_place(text[i]); ++i) {
      ++p.decimal_places;
      if (text[i] == '0') p.decimal_minimum = p.decimal_places;
    }
  }

  if (i + 1 < n && (text[i] == 'E' || text[i] == 'e') && (text[i + 1] == '+' || text[i + 1] == '-')) {
    p.has_exponent = true;
    p.exponent_letter = text[i];
    p.exponent_sign_always = text[i + 1] == '+';
    int zeros = 0;
    for (i += 2; i < n && is_digit_place(text[i]); ++i) {
      if (text[i] == '0') ++zeros;
    }
    if (zeros > 1) p.exponent_minimum = zeros;
  }

  p.suffix.assign(text.substr(i));
  return p;
}

// The decimals of `d` from place `from` (0 = first significant digit) for the
// pattern's decimal places, with optional trailing zeros dropped.
std::string decimal_text(const DecimalDigits& d, int from, const Pattern& p) {
  std::string text;
  for (int j = 0; j < p.decimal_places; ++j) text.push_back(d.digit_at(from + j));
  while (static_cast<int>(text.size()) > p.decimal_minimum && text.back() == '0') text.pop_back();
  return text;
}

std::string exponent_text(int exponent, const Pattern& p) {
  std::string text(1, p.exponent_letter);
  if (exponent < 0) {
    text.push_back('-');
  } else if (p.exponent_sign_always) {
    text.push_back('+');
  }
  char buffer[16];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, exponent < 0 ? -exponent : exponent).ptr;
  std::string digits(buffer, end);
  if (static_cast<int>(digits.size()) < p.exponent_minimum)
    digits.insert(0, static_cast<std::size_t>(p.exponent_minimum) - digits.size(), '0');
  return text + digits;
}

// The number part in fixed form: integer digits, point and decimals.
std::string fixed_number(DecimalDigits& d, const Pattern& p) {
  round_to_decimals(d, p.decimal_places);
  std::string integer;
  for (int i = 0; i < d.point; ++i) integer.push_back(d.digit_at(i));
  if (static_cast<int>(integer.size()) < p.integer_minimum)
    integer.insert(0, static_cast<std::size_t>(p.integer_minimum) - integer.size(), '0');
  if (!p.has_point) return integer;
  return integer + "." + decimal_text(d, d.point, p);
}

// The number part in exponent form: mantissa with the pattern's integer digits,
// point, decimals, and the exponent.
std::string exponent_number(DecimalDigits& d, const Pattern& p) {
  const int integer_digits = p.integer_places > 0 ? std::max(1, p.integer_zeros) : 0;
  round_to_significant(d, integer_digits + p.decimal_places);
  const int exponent = d.is_zero() ? 0 : d.point - integer_digits;
  std::string text;
  for (int i = 0; i < integer_digits; ++i) text.push_back(d.digit_at(i));
  if (p.has_point) text += "." + decimal_text(d, integer_digits, p);
  return text + exponent_text(exponent, p);
}

std::string format_digits(DecimalDigits d, std::string_view pattern) {
  const Pattern p = parse_pattern(pattern);
  std::string number = p.has_exponent ? exponent_number(d, p) : fixed_number(d, p);
  // Rounding has settled whether the value is zero, and a zero has no sign.
  std::string text = d.negative ? "-" : "";
  return text + p.prefix + number + p.suffix;
}

template <typename Float>
std::string format_floating(Float value, std::string_view pattern) {
  if (pattern.empty() || !std::isfinite(value)) return plain_text(value);
  return format_digits(decimal_digits(value), pattern);
}

std::string format_integer(std::int32_t value, std::string_view pattern) {
  if (pattern.empty()) return plain_text(value);
  return format_digits(decimal_digits(static_cast<std::int64_t>(value)), pattern);
}

}  // namespace

std::string format_number(float value, std::string_view pattern) { return format_floating(value, pattern); }

std::string format_number(double value, std::string_view pattern) { return format_floating(value, pattern); }

std::string format_number(std::int16_t value, std::string_view pattern) { return format_integer(value, pattern); }

std::string format_number(std::int32_t value, std::string_view pattern) { return format_integer(value, pattern); }

}  // namespace zorvak
