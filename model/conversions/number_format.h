// Number to text by a display pattern: how values are written into data-file
// fields, grid cells, labels and messages.
//
// One formatter serves every pattern by the same rules:
//   "0"  a digit that is always shown;
//   "#"  a digit shown only when significant;
//   "."  the decimal point;
//   "E+00" / "E-00" (or lower-case "e")  an exponent with its sign always, or
//        only when negative, and at least as many digits as there are zeros.
// Any other character before the first digit place or the point is copied in
// front of the number (" ##0" keeps its leading blank); any character after
// the number part is copied behind it. There is no grouping.
//
// Rules:
// - The value is rounded half away from zero at the pattern's last decimal
//   place, on its shortest decimal text (7 significant digits for a float, 15
//   for a double, all digits of an integer): 0.145f in "0.00" is "0.15".
// - Integer digits beyond the pattern's places are all shown ("0" turns 1234
//   into "1234"). Integer places from the first "0" on are always filled;
//   "#" places before it only hold significant digits, so a zero shown
//   through "#", "##" or "###" is empty text.
// - Decimal places up to the last "0" are always shown; a "#" decimal after it
//   only when it is not zero after rounding ("0.0#": 2 -> "2.0", 2.25 -> "2.25").
//   A point is always shown when the pattern has one, so a whole value through
//   a pattern whose decimals are all "#" keeps it: 0 under "#0.#" is "0.",
//   10 under "0." is "10.".
// - Exponent patterns show as many integer digits as the integer part has "0"
//   places (at least one): 123.456 under "0.0000E+00" is "1.2346E+02", 1234
//   under "0.00E-00" is "1.23E03", 0.0123 is "1.23E-02". A carry of the
//   rounding moves into the exponent: 9.99995 gives "1.0000E+01".
// - A negative value gets a leading minus, placed before any copied prefix
//   ("-" then " ##0"'s blank). A value that rounds to zero shows no minus:
//   -0.001 under "0.00" is "0.00".
// - An empty pattern gives the plain text of the value (plain_text).
// - A value that is not finite gives "Inf", "-Inf" or "NaN" whatever the
//   pattern; no conversion in this library reads those back as a number.
// Nothing here depends on the C or C++ locale: the point is always '.'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvak {

std::string format_number(float value, std::string_view pattern);
std::string format_number(double value, std::string_view pattern);
std::string format_number(std::int16_t value, std::string_view pattern);
std::string format_number(std::int32_t value, std::string_view pattern);

}  // namespace zorvak
