/*
 * Cuts and pads byte texts by column. Lengths and widths pass through count_of and start positions
 * through offset_of, which reject bad arguments and turn the rest into unsigned values, so the
 * functions below can hand them to substr. Results are new strings that do not depend on the
 * source text.
 */
#include "model/conversions/text_pieces.h"

#include <algorithm>

#include "platform/core/error.h"

namespace zorvak {

namespace {

std::size_t count_of(int n) {
  if (n < 0) raise(ErrorCode::InvalidCall);
  return static_cast<std::size_t>(n);
}

// The offset of position `start`; the text's size when it lies past the end.
std::size_t offset_of(std::string_view text, int start) {
  if (start < 1) raise(ErrorCode::InvalidCall);
  // Clamped because substr throws when the offset exceeds the size; an offset equal to the size
  // gives empty text.
  return std::min(static_cast<std::size_t>(start) - 1, text.size());
}

}  // namespace

std::string left_part(std::string_view text, int length) { return std::string(text.substr(0, count_of(length))); }

std::string mid_part(std::string_view text, int start) { return std::string(text.substr(offset_of(text, start))); }

std::string mid_part(std::string_view text, int start, int length) {
  const std::size_t count = count_of(length);
  return std::string(text.substr(offset_of(text, start), count));
}

std::string right_part(std::string_view text, int length) {
  // The clamp keeps the subtraction below from wrapping round when more characters are asked for
  // than exist.
  const std::size_t count = std::min(count_of(length), text.size());
  return std::string(text.substr(text.size() - count));
}

std::string trim_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string right_justify(std::string_view text, int width) {
  const std::size_t columns = count_of(width);
  // "12345" in 3 columns gives "345"; "12" gives " 12".
  if (text.size() >= columns) return std::string(text.substr(text.size() - columns));
  return std::string(columns - text.size(), ' ') + std::string(text);
}

}  // namespace zorvak
