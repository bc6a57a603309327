// The free-form reading of a component file's lines (FreeFormLine): numbers,
// text fields, a text read to the end of the line and a record's tail, each
// bounded by its line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/text_file.h"
#include "tests/support/raised.h"

namespace zorvak {
namespace {

// One field read from a line: its kind and what it gives, or the error it raises.
struct Field {
  char kind;  // 'i' 16-bit, 'l' 32-bit, 'f' float, 'd' double, 't' text, 'L' line field, 'T' tail
  double number = 0;
  std::string text;
  std::optional<ErrorCode> error;
};
Field i16(double v) { return {'i', v, "", std::nullopt}; }
Field i32(double v) { return {'l', v, "", std::nullopt}; }
Field f32(double v) { return {'f', v, "", std::nullopt}; }
Field f64(double v) { return {'d', v, "", std::nullopt}; }
Field text(std::string s) { return {'t', 0, std::move(s), std::nullopt}; }
Field line_field(std::string s) { return {'L', 0, std::move(s), std::nullopt}; }
Field tail(std::string s) { return {'T', 0, std::move(s), std::nullopt}; }
Field fails(char kind, ErrorCode code) { return {kind, 0, "", code}; }

struct LineCase {
  const char* name;
  std::string line;
  std::vector<Field> fields;
  bool at_end_after;
};

void read_field(FreeFormLine& line, const Field& f) {
  switch (f.kind) {
    case 'i':
      EXPECT_EQ(line.int16_field(), static_cast<std::int16_t>(f.number));
      break;
    case 'l':
      EXPECT_EQ(line.int32_field(), static_cast<std::int32_t>(f.number));
      break;
    case 'f':
      EXPECT_EQ(line.float_field(), static_cast<float>(f.number));
      break;
    case 'd':
      EXPECT_EQ(line.double_field(), f.number);
      break;
    case 't':
      EXPECT_EQ(line.text_field(), f.text);
      break;
    case 'L':
      EXPECT_EQ(line.line_field(), f.text);
      break;
    default:
      EXPECT_EQ(line.tail(), f.text);
      break;
  }
}

TEST(FreeFormLine, ReadsTheFieldsOfOneLine) {
  const LineCase cases[] = {
      {"right-justified numbers",
       "     1   -200  1000.5   1.2E-03",
       {i16(1), i16(-200), f32(1000.5), f64(1.2e-3)},
       true},
      {"a comma ends a number, blanks around it allowed", "1,2 , 3 ,4", {i16(1), i16(2), i16(3), i16(4)}, true},
      {"integers round half to even", "2.5 3.5 -2.5 1e2", {i16(2), i16(4), i16(-2), i32(100)}, true},
      {"signs, points and exponents", "+7 .5 -0.25 3.E2 1e-50", {i16(7), f32(0.5), f32(-0.25), f32(300), f32(0)}, true},
      {"quoted text keeps commas and blanks", "\"Main, shaft \" , 12", {text("Main, shaft "), i16(12)}, true},
      {"unquoted text runs to the comma, blanks kept",
       "  north drift  , east",
       {text("north drift  "), text("east")},
       true},
      {"a line field keeps its commas", "  Mine, north part  ", {line_field("Mine, north part  ")}, true},
      {"a quoted line field runs to the last quote",
       "\"a \"quoted\" name\" x",
       {line_field("a \"quoted\" name")},
       true},
      {"a line field of a blank line is empty", "   ", {line_field("")}, true},
      {"the tail follows the one blank after the last number",
       "     3    12 Face east    pic_one.bmp",
       {i16(3), i16(12), tail("Face east    pic_one.bmp")},
       true},
      {"an empty comment keeps its columns in the tail",
       "    1            a_picture.bmp",
       {i16(1), tail("           a_picture.bmp")},
       true},
      {"a comma in a comment stays in the tail", "    7 East, upper level", {i16(7), tail("East, upper level")}, true},
      {"a tail may be empty", "    7", {i16(7), tail("")}, true},
      {"a blank tail keeps its blanks", "    7              ", {i16(7), tail("             ")}, true},
      {"fields left on the line", " 1  2  3", {i16(1)}, false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreeFormLine line(c.line);
    for (const Field& f : c.fields) read_field(line, f);
    EXPECT_EQ(line.at_end(), c.at_end_after);
  }
}

TEST(FreeFormLine, ANumberMustBeWholeAndOnTheLine) {
  const LineCase cases[] = {
      {"a letter in a number", "  12a", {fails('i', ErrorCode::TypeMismatch)}, true},
      {"a letter O for a zero", "  1O0", {fails('f', ErrorCode::TypeMismatch)}, true},
      {"text where a number belongs", "  abc", {fails('d', ErrorCode::TypeMismatch)}, true},
      {"an empty field between commas", "1,,3", {i16(1), fails('i', ErrorCode::TypeMismatch), i16(3)}, true},
      {"an exponent without digits", "1e", {fails('f', ErrorCode::TypeMismatch)}, true},
      {"a lone sign", "-", {fails('i', ErrorCode::TypeMismatch)}, true},
      {"a short line", "  1  2", {i16(1), i16(2), fails('i', ErrorCode::InputPastEndOfFile)}, true},
      {"an empty line", "", {fails('f', ErrorCode::InputPastEndOfFile)}, true},
      {"a text field past the end", "  ", {fails('t', ErrorCode::InputPastEndOfFile)}, true},
      {"beyond 16 bits",
       "32767 32768 -32769",
       {i16(32767), fails('i', ErrorCode::Overflow), fails('i', ErrorCode::Overflow)},
       true},
      {"beyond 32 bits", "2147483648", {fails('l', ErrorCode::Overflow)}, true},
      {"beyond a float", "1e39", {fails('f', ErrorCode::Overflow)}, true},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreeFormLine line(c.line);
    for (const Field& f : c.fields) {
      if (!f.error) {
        read_field(line, f);
        continue;
      }
      EXPECT_EQ(testing::raised_error([&] { read_field(line, f); }), f.error);
    }
    EXPECT_EQ(line.at_end(), c.at_end_after);
  }
}

TEST(FreeFormLine, AFailureNamesTheField) {
  FreeFormLine line("  4  12a");
  line.int16_field();
  try {
    line.float_field();
    FAIL() << "no failure";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.text(), "field 2: \"12a\" is not a number");
  }
}

}  // namespace
}  // namespace zorvak
