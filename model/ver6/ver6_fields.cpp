#include "model/ver6/ver6_fields.h"

#include <cmath>
#include <string>

#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"

namespace zorvak {

namespace {

// The decimals of the pattern: its fixed ones ("0" after the point) and all
// of them ("0" and "#" after the point).
struct Decimals {
  int fixed = 0;
  int all = 0;
};

Decimals decimals_of(std::string_view pattern) {
  Decimals d;
  const std::size_t point = pattern.find('.');
  if (point == std::string_view::npos) return d;
  for (std::size_t i = point + 1; i < pattern.size(); ++i) {
    if (pattern[i] == '0') {
      ++d.all;
      d.fixed = d.all;
    } else if (pattern[i] == '#') {
      ++d.all;
    } else {
      break;
    }
  }
  return d;
}

}  // namespace

namespace {

// One write and read of the value.
std::optional<float> written_and_read(float value, FieldFormat field) {
  if (!std::isfinite(value)) return std::nullopt;
  const std::string text = format_number(value, field.pattern);
  if (static_cast<int>(text.size()) > field.width) return std::nullopt;
  return parse_strict_float(text);
}

}  // namespace

std::optional<float> kept_value(float value, FieldFormat field) {
  // A pattern renders the value's shortest text of 7 digits, which single
  // precision does not always give back: the value is written and read until
  // it comes back as itself, as it then does from every later save.
  std::optional<float> kept = written_and_read(value, field);
  for (int i = 0; i < 3 && kept; ++i) {
    const std::optional<float> again = written_and_read(*kept, field);
    if (!again || *again == *kept) return again;
    kept = again;
  }
  return kept;
}

float largest_kept(FieldFormat field) {
  // The widest rendering: every column a 9 but the point and the fixed
  // decimals; single precision may round it up past the field, so the value
  // steps down until the field keeps it.
  const Decimals d = decimals_of(field.pattern);
  const int integer_digits = field.width - (d.fixed > 0 ? d.fixed + 1 : 0);
  float largest = static_cast<float>(std::pow(10.0, integer_digits) - std::pow(10.0, -d.fixed));
  while (largest > 0.0f && !kept_value(largest, field)) largest = std::nextafter(largest, 0.0f);
  return largest;
}

float lowest_kept(FieldFormat field) {
  float lowest = -largest_kept({field.pattern, field.width - 1});
  while (lowest < 0.0f && !kept_value(lowest, field)) lowest = std::nextafter(lowest, 0.0f);
  // As the file gives it back: the field's last decimal may round it inward.
  return kept_value(lowest, field).value_or(0.0f);
}

float smallest_kept(FieldFormat field) { return static_cast<float>(std::pow(10.0, -decimals_of(field.pattern).all)); }

int kept_decimals(FieldFormat field) { return decimals_of(field.pattern).all; }

bool text_kept_on_line(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

bool text_kept_as_line(std::string_view text) { return text_kept_on_line(text) && (text.empty() || text[0] != '*'); }

}  // namespace zorvak
