/*
 * Writes numbers as plain text, with or without a place for the sign. The public overloads choose
 * only a digit count and a sign-place flag. Floats and doubles go through floating_text, which
 * settles non-finite values and the sign before magnitude_text lays out the digits and point
 * position from decimal_digits. Integers take integer_text, which has no exponent form, and
 * round_trip_text goes straight to std::to_chars.
 */
#include "model/conversions/number_text.h"

#include <charconv>
#include <cmath>

#include "model/conversions/decimal_digits.h"

namespace zorvak {

namespace {

std::string non_finite_text(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

// The magnitude of a finite value as plain text; `keep_leading_zero` decides
// whether a magnitude below 1 starts with "0.".
std::string magnitude_text(const DecimalDigits& d, int significant, bool keep_leading_zero) {
  if (d.is_zero()) return "0";
  const std::string& digits = d.digits;
  const int count = static_cast<int>(digits.size());
  const int exponent = d.scientific_exponent();

  if (exponent < -4 || exponent >= significant) {
    std::string text(1, digits[0]);
    if (count > 1) text += "." + digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // std::to_chars writes no leading zero, so an exponent of 5 is padded here to "05"; 12 stays
    // "12".
    if (magnitude < 10) text.push_back('0');
    char buffer[16];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr);
    return text;
  }
  // The point lies before the first digit: digits "5" with point -1 need one zero and give "0.05",
  // or ".05" with a sign place.
  if (d.point <= 0) {
    std::string text = keep_leading_zero ? "0." : ".";
    text.append(static_cast<std::size_t>(-d.point), '0');
    return text + digits;
  }
  // A whole number gets back the zeros its digits lack: "12" with point 4 becomes "1200".
  if (d.point >= count) return digits + std::string(static_cast<std::size_t>(d.point - count), '0');
  return digits.substr(0, static_cast<std::size_t>(d.point)) + "." + digits.substr(static_cast<std::size_t>(d.point));
}

template <typename Float>
std::string floating_text(Float value, int significant, bool sign_place) {
  // Must come before decimal_digits, as infinities and NaN have no digits to lay out.
  if (!std::isfinite(value)) {
    std::string text = non_finite_text(value);
    return sign_place && text[0] != '-' ? " " + text : text;
  }
  const DecimalDigits d = decimal_digits(value);
  const std::string sign = d.negative ? "-" : (sign_place ? " " : "");
  return sign + magnitude_text(d, significant, !sign_place);
}

// The longest value, "-2147483648", takes 11 characters, so the buffer cannot run out.
std::string integer_text(std::int32_t value, bool sign_place) {
  char buffer[16];
  std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  return sign_place && value >= 0 ? " " + text : text;
}

}  // namespace

std::string plain_text(float value) { return floating_text(value, float_significant_digits, false); }
std::string plain_text(double value) { return floating_text(value, double_significant_digits, false); }
std::string plain_text(std::int16_t value) { return integer_text(value, false); }
std::string plain_text(std::int32_t value) { return integer_text(value, false); }

std::string round_trip_text(float value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string signed_text(float value) { return floating_text(value, float_significant_digits, true); }
std::string signed_text(double value) { return floating_text(value, double_significant_digits, true); }
std::string signed_text(std::int16_t value) { return integer_text(value, true); }
std::string signed_text(std::int32_t value) { return integer_text(value, true); }

}  // namespace zorvak
