// Text to number: the strict conversion of fields and cells, and the lenient
// leading-number conversion.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "model/conversions/number_parse.h"
#include "platform/core/error.h"
#include "tests/model/conversions_tables.h"

namespace zorvak::testing {
namespace {

// A strict conversion either gives `value` or raises `error`.
template <typename T>
struct StrictCase {
  const char* text;
  // Not looked at when error is set; such rows just hold 0.
  T value;
  // Empty, written {} in the rows, when the text must convert.
  std::optional<ErrorCode> error;
};

constexpr auto mismatch = ErrorCode::TypeMismatch;
constexpr auto overflow = ErrorCode::Overflow;

// Spaces and tabs around a number are accepted, but a newline is not. A value too small becomes 0
// while one too large raises Overflow, even when the exponent itself would not fit a signed 64-bit
// integer.
const StrictCase<double> double_cases[] = {
    {" 12 ", 12, {}},
    {"\t7\t", 7, {}},
    {"007", 7, {}},
    {"1e5", 100000, {}},
    {"1E5", 100000, {}},
    {"-1.5", -1.5, {}},
    {"+3", 3, {}},
    {".5", 0.5, {}},
    {"5.", 5, {}},
    {"1.5e-3", 0.0015, {}},
    {"  -0.25E+02 ", -25, {}},
    {"-0", 0, {}},
    {"0.1", 0.1, {}},
    {"1e-400", 0, {}},  // too small for a double: zero
    {"", 0, mismatch},
    {"   ", 0, mismatch},
    {"inf", 0, mismatch},
    {"-Infinity", 0, mismatch},
    {"nan", 0, mismatch},
    {"&H10", 0, mismatch},
    {"&O17", 0, mismatch},
    {"0x10", 0, mismatch},
    {"abc", 0, mismatch},
    {"12abc", 0, mismatch},
    {"1 2", 0, mismatch},
    {"- 5", 0, mismatch},
    {"--5", 0, mismatch},
    {".", 0, mismatch},
    {"-", 0, mismatch},
    {"+", 0, mismatch},
    {"1e", 0, mismatch},
    {"1e+", 0, mismatch},
    {"e5", 0, mismatch},
    {"1,5", 0, mismatch},
    {"1,000", 0, mismatch},
    {"1.2.3", 0, mismatch},
    {"1\n", 0, mismatch},
    {"1e309", 0, overflow},
    {"-1e400", 0, overflow},
    {"1e99999999999999999999", 0, overflow},
};

// The range is that of float: 3.5e38 would fit a double but lies above the largest float, about
// 3.4028e38.
const StrictCase<float> float_cases[] = {
    {"0.1", 0.1f, {}},       {"3.4e38", 3.4e38f, {}}, {" -2.5 ", -2.5f, {}}, {"1e-50", 0.0f, {}},
    {"3.5e38", 0, overflow}, {"-1e39", 0, overflow},  {"nan", 0, mismatch},
};

// Halves go to the even neighbour, so 1.5 and 2.5 both give 2. The range counts after rounding:
// -32768.5 becomes -32768 and passes, while 32767.5 becomes 32768 and overflows.
const StrictCase<std::int16_t> int16_cases[] = {
    {"1.5", 2, {}},           {"2.5", 2, {}},         {"3.5", 4, {}},          {"-2.5", -2, {}},
    {" 12 ", 12, {}},         {"1e2", 100, {}},       {"32767", 32767, {}},    {"-32768", -32768, {}},
    {"-32768.5", -32768, {}}, {"32768", 0, overflow}, {"-32769", 0, overflow}, {"32767.5", 0, overflow},
    {"1e5", 0, overflow},     {"1e400", 0, overflow}, {"", 0, mismatch},       {"12abc", 0, mismatch},
    {"&H10", 0, mismatch},
};

// The lowest value is written as a subtraction because the literal 2147483648 is read before the
// minus applies and does not fit a 32-bit int.
const StrictCase<std::int32_t> int32_cases[] = {
    {"2147483647", 2147483647, {}}, {"-2147483648", -2147483647 - 1, {}}, {"0.5", 0, {}},
    {"1e9", 1000000000, {}},        {"2147483648", 0, overflow},          {"x", 0, mismatch},
};

// T and N are deduced from the table, so one body serves all four strict conversions.
template <typename T, typename Parse, std::size_t N>
void check(const StrictCase<T> (&cases)[N], Parse parse) {
  using ::testing::Property;
  using ::testing::Throws;
  for (const auto& c : cases) {
    const std::string text = c.text;
    if (c.error) {
      // Both the exception type and its code must match; a mismatch reported as an overflow fails.
      EXPECT_THAT([&] { parse(text); }, Throws<RuntimeError>(Property(&RuntimeError::code, *c.error)))
          << "text \"" << text << "\"";
    } else {
      // Exact comparison, also for floating values: the parsed number must equal the compiler's
      // own reading of the literal.
      EXPECT_EQ(parse(text), c.value) << "text \"" << text << "\"";
    }
  }
}

struct LeadingCase {
  const char* text;
  double value;
};

// Blanks are dropped even inside the number, so " 12 34.5 6" gives 1234.56. Reading stops at the
// first character that cannot continue it, an unfinished exponent is ignored ("1e+" gives 1), no
// number gives 0, and a value too large is held at the largest double.
const LeadingCase leading_cases[] = {
    {"12abc", 12},
    {" 1 2 3", 123},
    {"abc", 0},
    {"", 0},
    {"\t42", 42},
    {"-5", -5},
    {"- 5", -5},
    {"+.5x", 0.5},
    {"3.25 m", 3.25},
    {" 12 34.5 6", 1234.56},
    {"1.5.3", 1.5},
    {"1e3", 1000},
    {"1 e 3", 1000},
    {"1e", 1},
    {"1e+", 1},
    {"1ex", 1},
    {"&H10", 0},
    {"0x10", 0},  // the leading number is the 0 before the x
    {".", 0},
    {"--5", 0},
    {"inf", 0},
    {"1e-400", 0},
    {"1e400", std::numeric_limits<double>::max()},
    {"-1e400", -std::numeric_limits<double>::max()},
};

// Text counts as numeric when it is well formed and also fits a double, hence false for 1e400.
const std::pair<const char*, bool> numeric_cases[] = {
    {"12", true}, {" -1.5e3 ", true}, {"", false}, {" ", false}, {"inf", false}, {"1e400", false}, {"12abc", false},
};

TEST(NumberParse, CaseTables) { check_number_parse_tables(); }

}  // namespace

// Stands outside the unnamed namespace so that the locale tests can run the same tables under a
// comma decimal point.
void check_number_parse_tables() {
  check(double_cases, [](const std::string& t) { return parse_strict_double(t); });
  check(float_cases, [](const std::string& t) { return parse_strict_float(t); });
  check(int16_cases, [](const std::string& t) { return parse_strict_int16(t); });
  check(int32_cases, [](const std::string& t) { return parse_strict_int32(t); });
  for (const auto& c : leading_cases) EXPECT_EQ(leading_number(c.text), c.value) << "text \"" << c.text << "\"";
  for (const auto& [text, numeric] : numeric_cases) EXPECT_EQ(is_numeric(text), numeric) << "text \"" << text << "\"";
}

}  // namespace zorvak::testing
