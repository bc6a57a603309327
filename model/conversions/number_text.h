// The two plain renderings of a number, without a pattern.
//
// plain_text: the shortest decimal text, no leading blank ("0.5", "-3",
//   "1E-05"). A float shows at most 7 significant digits, a double 15, an
//   integer all of its digits. The exponent form, with its sign and at least
//   two exponent digits ("1E-05", "1.5E-05", "1.234568E+07"), is used below
//   1E-04 and from 10 to the power of the digit count up (floats from 1E+07,
//   doubles from 1E+15); the limits apply to the value after rounding to those
//   digits.
// signed_text: the same with a sign place: a leading blank for zero or more,
//   a minus otherwise; the 0 before the point of a magnitude below 1 is left
//   out (0.5 -> " .5", -0.5 -> "-.5", 0 -> " 0").
// A value that is not finite gives "Inf", "-Inf" or "NaN" (with the sign
// place: " Inf", "-Inf", " NaN"). The point is always '.', whatever the locale.
//
// round_trip_text: not for display; the shortest text that reads back as
// exactly the same float (up to 9 significant digits, "1e-05", "0.1"), which a
// grid cell keeps behind the rounded text it shows.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

std::string plain_text(float value);
std::string plain_text(double value);
std::string plain_text(std::int16_t value);
std::string plain_text(std::int32_t value);

std::string round_trip_text(float value);

std::string signed_text(float value);
std::string signed_text(double value);
std::string signed_text(std::int16_t value);
std::string signed_text(std::int32_t value);

}  // namespace zorvak
