// Pieces of a text, with positions counted from 1 as the data-file readers and
// writers count columns. A piece reaching past the end of the text gets what
// there is. A negative length or width, or a start before 1, raises
// InvalidCall. Texts are bytes (Windows-1252), one character a byte.
#pragma once

#include <string>
#include <string_view>

namespace zorvak {

// The first `length` characters.
std::string left_part(std::string_view text, int length);
// The characters from position `start` to the end.
std::string mid_part(std::string_view text, int start);
// `length` characters from position `start`.
std::string mid_part(std::string_view text, int start, int length);
// The last `length` characters.
std::string right_part(std::string_view text, int length);

// The text without leading and trailing blanks (spaces).
std::string trim_blanks(std::string_view text);

// The text right-justified in `width` columns: `width` blanks, then the text,
// keeping the rightmost `width` characters; a longer text loses its left end.
std::string right_justify(std::string_view text, int width);

}  // namespace zorvak
