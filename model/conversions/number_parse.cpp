#include "model/conversions/number_parse.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "platform/core/error.h"
#include "platform/core/numeric.h"

namespace zorvak {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

enum class ParseStatus { Ok, Mismatch, Overflow };

// A number taken apart: its sign and its text without the sign and blanks,
// in the form std::from_chars reads ("12.5e-3"), plus a rough decimal
// magnitude that tells an out-of-range result too large from one too small.
struct NumberText {
  bool negative = false;
  std::string body;
  long magnitude = 0;  // about the decimal exponent of the first significant digit
};

// Collects the mantissa and exponent starting at `i`; `skip_blanks` lets
// blanks between the characters pass (the lenient form). Returns false when
// no mantissa digit was found. `i` ends after the last character used.
bool scan_number(std::string_view text, std::size_t& i, bool skip_blanks, NumberText& out) {
  const std::size_t n = text.size();
  auto skip = [&](std::size_t& k) {
    if (skip_blanks)
      while (k < n && is_blank(text[k])) ++k;
  };

  if (i < n && (text[i] == '+' || text[i] == '-')) {
    out.negative = text[i] == '-';
    ++i;
    skip(i);
  }

  int mantissa_digits = 0;
  bool nonzero = false;
  long integer_significant = 0;  // integer digits from the first non-zero one
  long leading_fraction_zeros = 0;
  bool in_fraction = false;
  std::size_t end = i;  // just after the last accepted character
  for (std::size_t k = i; k < n;) {
    const char c = text[k];
    if (is_digit(c)) {
      out.body.push_back(c);
      ++mantissa_digits;
      if (c != '0') nonzero = true;
      if (!in_fraction && nonzero) ++integer_significant;
      if (in_fraction && !nonzero) ++leading_fraction_zeros;
    } else if (c == '.' && !in_fraction) {
      out.body.push_back('.');
      in_fraction = true;
    } else {
      break;
    }
    end = ++k;
    skip(k);
    if (k < n && (is_digit(text[k]) || (text[k] == '.' && !in_fraction))) continue;
    break;
  }
  if (mantissa_digits == 0) return false;
  i = end;

  // The exponent belongs to the number only when at least one digit follows.
  std::size_t k = i;
  skip(k);
  if (k < n && (text[k] == 'E' || text[k] == 'e')) {
    ++k;
    skip(k);
    bool exponent_negative = false;
    if (k < n && (text[k] == '+' || text[k] == '-')) {
      exponent_negative = text[k] == '-';
      ++k;
      skip(k);
    }
    if (k < n && is_digit(text[k])) {
      long exponent = 0;
      std::string digits;
      while (k < n && is_digit(text[k])) {
        digits.push_back(text[k]);
        if (exponent < 100000) exponent = exponent * 10 + (text[k] - '0');
        i = ++k;
        skip(k);
      }
      out.body += exponent_negative ? "e-" : "e";
      out.body += digits;
      out.magnitude = exponent_negative ? -exponent : exponent;
    }
  }
  out.magnitude += integer_significant > 0 ? integer_significant - 1 : -leading_fraction_zeros - 1;
  return true;
}

template <typename Float>
ParseStatus to_floating(const NumberText& number, Float& value) {
  Float magnitude{};
  const char* first = number.body.data();
  const char* last = first + number.body.size();
  auto result = std::from_chars(first, last, magnitude, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    if (number.magnitude > 0) return ParseStatus::Overflow;
    magnitude = 0;  // too small for the type: zero
  } else if (result.ec != std::errc{} || result.ptr != last) {
    return ParseStatus::Mismatch;
  }
  value = number.negative && magnitude != 0 ? -magnitude : magnitude;
  return ParseStatus::Ok;
}

template <typename Float>
ParseStatus parse_strict(std::string_view text, Float& value) {
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  NumberText number;
  if (!scan_number(text, i, false, number)) return ParseStatus::Mismatch;
  while (i < text.size() && is_blank(text[i])) ++i;
  if (i != text.size()) return ParseStatus::Mismatch;
  return to_floating(number, value);
}

template <typename Float>
Float parse_strict_or_raise(std::string_view text) {
  Float value{};
  switch (parse_strict(text, value)) {
    case ParseStatus::Ok:
      break;
    case ParseStatus::Mismatch:
      raise(ErrorCode::TypeMismatch);
    case ParseStatus::Overflow:
      raise(ErrorCode::Overflow);
  }
  return value;
}

}  // namespace

std::int16_t parse_strict_int16(std::string_view text) { return round_to_int16(parse_strict_or_raise<double>(text)); }

std::int32_t parse_strict_int32(std::string_view text) { return round_to_int32(parse_strict_or_raise<double>(text)); }

float parse_strict_float(std::string_view text) { return parse_strict_or_raise<float>(text); }

double parse_strict_double(std::string_view text) { return parse_strict_or_raise<double>(text); }

bool is_numeric(std::string_view text) {
  double value = 0;
  return parse_strict(text, value) == ParseStatus::Ok;
}

double leading_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  NumberText number;
  if (!scan_number(text, i, true, number)) return 0.0;
  double value = 0;
  if (to_floating(number, value) == ParseStatus::Overflow) {
    const double largest = std::numeric_limits<double>::max();
    return number.negative ? -largest : largest;
  }
  return value;
}

}  // namespace zorvak
