// Text to number.
//
// Strict conversion (how fixed-column fields of data files and typed cells are
// read): the whole text must be one decimal number,
//     [blanks] [+|-] digits [. [digits]] [E|e [+|-] digits] [blanks]
// where the mantissa may also be ". digits"; blanks are spaces and tabs. The
// empty text, a lone sign or point, hexadecimal or octal forms ("&H10",
// "0x10"), "inf", "nan", thousands separators, blanks inside the number and
// any other text raise TypeMismatch. A value beyond the target's range raises
// Overflow; one too small for the floating target becomes 0. Integer targets
// take the nearest whole number, an exact half going to the even one
// ("2.5" -> 2, "1.5" -> 2), and raise Overflow outside their range.
//
// Lenient conversion (leading_number): the longest number at the start of the
// text in the same form, with blanks before and inside it skipped
// ("12abc" -> 12, " 1 2 3" -> 123); 0 when the text starts with no number. It
// never fails: a number beyond the range of a double gives the largest finite
// double of its sign, so no infinity enters the data.
//
// Both read '.' as the point whatever the C or C++ locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorvak {

std::int16_t parse_strict_int16(std::string_view text);
std::int32_t parse_strict_int32(std::string_view text);
float parse_strict_float(std::string_view text);
double parse_strict_double(std::string_view text);

// True when parse_strict_double accepts the text (the empty text is not numeric).
bool is_numeric(std::string_view text);

double leading_number(std::string_view text);

}  // namespace zorvak
