/*
 * Builds date and time stamps from the fields of a LocalDateTime, padding each number with zeros
 * independently of any locale.
 */
#include "model/conversions/date_time_text.h"

#include <charconv>

namespace zorvak {

namespace {

// The number with leading zeros up to `width` digits.
std::string padded(int value, std::size_t width) {
  char buffer[16];
  std::string digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  // The width is a minimum: 7 becomes "07", while a year of 12345 keeps its five digits.
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

std::string date_text(const LocalDateTime& when) {
  return padded(when.month, 2) + "-" + padded(when.day, 2) + "-" + padded(when.year, 4);
}

std::string time_text(const LocalDateTime& when) {
  return padded(when.hour, 2) + ":" + padded(when.minute, 2) + ":" + padded(when.second, 2);
}

}  // namespace zorvak
