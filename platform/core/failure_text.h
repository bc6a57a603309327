// Pieces of the texts that say why reading or writing a file failed.
//
// A failure text may quote what the file holds: a field that is no number, a
// first line that names no version. A file can hold anything, a picture or a
// program as well as text, so a quote is cut to a few characters and its
// control characters are replaced: the message box that shows it gets one
// readable line. Texts are Windows-1252 bytes, as the files are.
//
// Used by the text-file layer and by the readers of the data files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/error.h"

namespace zorvak {

// The text with every control character (a line break, a tab, the bytes the
// code page leaves undefined) replaced by '?'.
std::string printable_text(std::string_view text);

// The text in double quotes, blanks at both ends trimmed, printable, and cut
// to its first `max_chars` characters with "..." after them when longer.
std::string quoted_excerpt(std::string_view text, std::size_t max_chars = 24);

// Why the field `text` could not be converted, in the user's words:
// "\"12a\" is not a number", "\"99999\" is outside the range of its field", "the
// field is empty" (a blank field that should hold a number).
std::string bad_field_text(std::string_view text, ErrorCode code);

}  // namespace zorvak
