/*
 * Turns numbers into a sign, a digit string and a decimal point position, then rounds on those
 * digits instead of on the binary value. Each conversion and each rounding that changes the digits
 * ends in normalise, which keeps one form per value.
 */
#include "model/conversions/decimal_digits.h"

#include <charconv>

namespace zorvak {

namespace {

// Drops trailing zeros; a number left without digits becomes a plain zero.
void normalise(DecimalDigits& d) {
  // Trailing zeros can go without touching the point, which is counted from the first digit.
  auto last = d.digits.find_last_not_of('0');
  d.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty()) {
    d.negative = false;
    d.point = 0;
  }
}

// Reads the text of std::to_chars in scientific form, "-d.ddde+XX".
DecimalDigits from_scientific_text(const char* first, const char* last) {
  DecimalDigits d;
  if (first != last && *first == '-') {
    d.negative = true;
    ++first;
  }
  while (first != last && *first != 'e') {
    if (*first != '.') d.digits.push_back(*first);
    ++first;
  }
  int exponent = 0;
  if (first != last) {
    ++first;  // 'e'
    // std::from_chars doesn't accept a leading plus sign, so it is skipped by hand.
    if (*first == '+') ++first;
    std::from_chars(first, last, exponent);
  }
  // Strip leading zeros (only the value zero has one).
  auto lead = d.digits.find_first_not_of('0');
  d.digits.erase(0, lead == std::string::npos ? d.digits.size() : lead);
  // For 123.45 the exponent is 2 and the point becomes 3. Zero gets 1 here, which normalise resets
  // to 0.
  d.point = exponent + 1;
  normalise(d);
  return d;
}

template <typename Float>
DecimalDigits floating_digits(Float value, int significant) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
  return from_scientific_text(buffer, result.ptr);
}

}  // namespace

char DecimalDigits::digit_at(int index) const {
  if (index < 0 || index >= static_cast<int>(digits.size())) return '0';
  return digits[static_cast<std::size_t>(index)];
}

DecimalDigits decimal_digits(float value) { return floating_digits(value, float_significant_digits); }

DecimalDigits decimal_digits(double value) { return floating_digits(value, double_significant_digits); }

DecimalDigits decimal_digits(std::int64_t value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  DecimalDigits d;
  const char* first = buffer;
  if (*first == '-') {
    d.negative = true;
    ++first;
  }
  d.digits.assign(first, static_cast<const char*>(result.ptr));
  // Taken before trailing zeros are dropped: 1200 becomes digits "12" with point 4.
  d.point = static_cast<int>(d.digits.size());
  if (d.digits == "0") d.digits.clear();
  normalise(d);
  return d;
}

void round_to_significant(DecimalDigits& d, int keep) {
  const int count = static_cast<int>(d.digits.size());
  if (keep >= count) return;
  if (keep < 0) {
    d.digits.clear();
    normalise(d);
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    // The carry runs left through nines: 9.995 kept to 3 digits turns "999" into "1000" and the
    // point from 1 to 2, giving 10.
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    } else {
      ++d.digits[static_cast<std::size_t>(i)];
    }
  }
  normalise(d);
}

void round_to_decimals(DecimalDigits& d, int decimals) {
  if (d.is_zero()) return;
  // A negative sum means the value lies too far below the last place to round up: 0.004 to one
  // decimal gives -1 and becomes zero, while 0.06 gives 0 and carries to 0.1.
  round_to_significant(d, d.point + decimals);
}

}  // namespace zorvak
