// The plain text of a number and the text with a sign place.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "model/conversions/number_text.h"
#include "tests/model/conversions_tables.h"

namespace zorvak::testing {
namespace {

// One value with both of its expected texts, so a row pins plain_text and signed_text together.
// The signed text keeps its first column for the sign, blank unless a minus is printed, and drops
// a zero before the point: 0.5 gives "0.5" and " .5".
template <typename T>
struct TextCase {
  T value;
  const char* plain;
  const char* with_sign_place;
};

// Doubles show at most 15 significant digits, so 0.1 + 0.2, held as 0.30000000000000004, prints
// 0.3. The rows also fix where exponent form starts: 999999999999999 still prints in full, 1e15
// does not.
const TextCase<double> double_cases[] = {
    {0, "0", " 0"},
    {-0.0, "0", " 0"},
    {0.5, "0.5", " .5"},
    {-0.5, "-0.5", "-.5"},
    {0.05, "0.05", " .05"},
    {1.5, "1.5", " 1.5"},
    {100, "100", " 100"},
    {123.456, "123.456", " 123.456"},
    {0.1 + 0.2, "0.3", " .3"},
    {1.0 / 3.0, "0.333333333333333", " .333333333333333"},
    {0.0001, "0.0001", " .0001"},
    {9.999999999999999e-05, "0.0001", " .0001"},  // the limit applies after rounding to 15 digits
    {1e-5, "1E-05", " 1E-05"},
    {1.5e-5, "1.5E-05", " 1.5E-05"},
    {-1.5e-300, "-1.5E-300", "-1.5E-300"},
    {999999999999999, "999999999999999", " 999999999999999"},
    {1e15, "1E+15", " 1E+15"},
    {-1e20, "-1E+20", "-1E+20"},
    {1e100, "1E+100", " 1E+100"},
};

// Floats stop at 7 significant digits: 12345678 has eight, so it becomes 1.234568E+07.
const TextCase<float> float_cases[] = {
    {0.1f, "0.1", " .1"},
    {2.5f, "2.5", " 2.5"},
    {1.0f / 3.0f, "0.3333333", " .3333333"},
    {9999999.0f, "9999999", " 9999999"},
    {1e7f, "1E+07", " 1E+07"},
    {12345678.0f, "1.234568E+07", " 1.234568E+07"},
    {16777216.0f, "1.677722E+07", " 1.677722E+07"},
    {1e-5f, "1E-05", " 1E-05"},
    {-0.25f, "-0.25", "-.25"},
};

const TextCase<std::int16_t> int16_cases[] = {
    {0, "0", " 0"},
    {7, "7", " 7"},
    {-32768, "-32768", "-32768"},
};

const TextCase<std::int32_t> int32_cases[] = {
    {-7, "-7", "-7"},
    {2147483647, "2147483647", " 2147483647"},
};

template <typename T, std::size_t N>
void check(const TextCase<T> (&cases)[N]) {
  for (const auto& c : cases) {
    // c.value keeps its type T here; converted to double first, 0.1f would show digits beyond its
    // 7.
    EXPECT_EQ(plain_text(c.value), c.plain) << "value " << +c.value;
    EXPECT_EQ(signed_text(c.value), c.with_sign_place) << "value " << +c.value;
  }
}

TEST(NumberText, CaseTables) { check_number_text_tables(); }

TEST(NumberText, NonFiniteValuesShowTheirName) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(plain_text(inf), "Inf");
  EXPECT_EQ(plain_text(-inf), "-Inf");
  EXPECT_EQ(plain_text(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(signed_text(inf), " Inf");
  EXPECT_EQ(signed_text(-inf), "-Inf");
}

}  // namespace

// Stands outside the unnamed namespace so that other test files can link to it through
// conversions_tables.h.
void check_number_text_tables() {
  check(double_cases);
  check(float_cases);
  check(int16_cases);
  check(int32_cases);
}

}  // namespace zorvak::testing
