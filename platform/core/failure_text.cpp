/*
 * Turns raw file bytes into short quotes and uses them to word conversion failures. bad_field_text
 * quotes through quoted_excerpt, which trims, cuts and then has printable_text mask the control
 * characters.
 */
#include "platform/core/failure_text.h"

namespace zorvak {
namespace {

bool is_control(unsigned char c) {
  // The five bytes Windows-1252 leaves undefined stand for control characters.
  return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// Strips blanks only; a tab at either end stays and is later shown as '?'.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string printable_text(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (is_control(static_cast<unsigned char>(c))) c = '?';
  return out;
}

std::string quoted_excerpt(std::string_view text, std::size_t max_chars) {
  const std::string_view t = trimmed(text);
  if (t.size() <= max_chars) return "\"" + printable_text(t) + "\"";
  // With a limit of 24, a 30-character field shows 24 characters and the dots.
  return "\"" + printable_text(t.substr(0, max_chars)) + "...\"";
}

std::string bad_field_text(std::string_view text, ErrorCode code) {
  // Tested before quoting, since a blank field would be quoted as an empty pair of quotes.
  if (trimmed(text).empty() && code == ErrorCode::TypeMismatch) return "the field is empty";
  const std::string quote = quoted_excerpt(text);
  switch (code) {
    case ErrorCode::TypeMismatch:
      return quote + " is not a number";
    case ErrorCode::Overflow:
      return quote + " is outside the range of its field";
    default:
      return quote + ": " + error_text(code);
  }
}

}  // namespace zorvak
