// The free-form reading of a component file's records (FreeFormLine):
// numbers, text fields, a text read to the end of the line and a record's
// tail, each bounded by its line, and the number fields of a record that runs
// onto the lines after it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/text_file.h"
#include "tests/support/raised.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

// One field read from a line: its kind and what it gives, or the error it raises.
struct Field {
  // The kind 'E', made by expect(), reads nothing. The record test handles it before calling
  // read_field, which would otherwise take it for a tail.
  char kind;  // 'i' 16-bit, 'l' 32-bit, 'f' float, 'd' double, 't' text, 'L' line field, 'T' tail
  // One double serves the four number kinds: it holds every 16-bit and 32-bit integer exactly, and
  // read_field converts it back to the type under test.
  double number = 0;
  std::string text;
  // Empty when the read must succeed. When set, the read must raise this code, and number and text
  // play no part.
  std::optional<ErrorCode> error;
};
Field i16(double v) { return {'i', v, "", std::nullopt}; }
Field i32(double v) { return {'l', v, "", std::nullopt}; }
Field f32(double v) { return {'f', v, "", std::nullopt}; }
Field f64(double v) { return {'d', v, "", std::nullopt}; }
Field text(std::string s) { return {'t', 0, std::move(s), std::nullopt}; }
Field line_field(std::string s) { return {'L', 0, std::move(s), std::nullopt}; }
Field tail(std::string s) { return {'T', 0, std::move(s), std::nullopt}; }
// The kind still matters for a failure, since it chooses the reading method: "1e39" overflows as
// 'f' but would fit a double.
Field fails(char kind, ErrorCode code) { return {kind, 0, "", code}; }

struct LineCase {
  const char* name;
  std::string line;
  std::vector<Field> fields;
  // False when the case stops early, as with " 1  2  3" after one field.
  bool at_end_after;
};

// Reads the next field with the method its kind names and compares the result. Every call moves
// the line on, so fields must be read in file order. An error raised by the read passes through to
// the caller before any comparison is made.
void read_field(FreeFormLine& line, const Field& f) {
  switch (f.kind) {
    case 'i':
      EXPECT_EQ(line.int16_field(), static_cast<std::int16_t>(f.number));
      break;
    case 'l':
      EXPECT_EQ(line.int32_field(), static_cast<std::int32_t>(f.number));
      break;
    case 'f':
      // An exact comparison is right here, because the expected double is narrowed to float too:
      // 1.2e-3 has no exact float, but both sides should round to the same one.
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
  // Half to even means 2.5 gives 2 and 3.5 gives 4, while -2.5 gives -2. A tail loses just one
  // blank after the last number, so the columns of an empty comment can still be counted.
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
    // One reader serves the whole case, so a field that takes too much or too little also upsets
    // the fields after it and the end check.
    for (const Field& f : c.fields) read_field(line, f);
    EXPECT_EQ(line.at_end(), c.at_end_after);
  }
}

// A failed field is still used up. In "1,,3" the empty middle field raises TypeMismatch and the
// next read gives 3; after 32768 overflows, -32769 is read as a field of its own.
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
      // The values inside the field are compared only if no error comes, so the zero that fails()
      // stores is not an expected result.
      EXPECT_EQ(testing::raised_error([&] { read_field(line, f); }), f.error);
    }
    EXPECT_EQ(line.at_end(), c.at_end_after);
  }
}

TEST(FreeFormLine, AFailureNamesTheField) {
  FreeFormLine line("  4  12a");
  // Reads the 4, so that the bad text is the second field and the message has to count fields from
  // 1.
  line.int16_field();
  try {
    line.float_field();
    FAIL() << "no failure";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.text(), "field 2: \"12a\" is not a number");
  }
}

// ---- Records that run onto the next lines -------------------------------------------

// A record read from the first line of a file, field by field: what each field
// gives, or the whole reason its failure gives; then the lines it ran onto and
// the line the file goes on with.
struct RecordCase {
  const char* name;
  std::string content;
  // The shape tells a continuation from a new record: numbers is how many number fields the record
  // holds, following how many stand on the line after it.
  RecordShape shape;
  std::vector<Field> fields;
  // There is room for one reason, so a case has at most one failing field, and a case that has one
  // must give its text here.
  const char* failure;  // the reason of the last field, or nullptr
  // Blank lines count too: a 1, a blank line and a 2 make two continuation lines.
  int continued;
  // Empty when the file has nothing more. After a refused continuation it holds the refused line,
  // which must stay unread for the next record.
  std::optional<std::string> left;  // the next line of the file after the record
};

// Expects the record to hold `numbers` number fields in all from here on.
Field expect(int numbers) { return {'E', static_cast<double>(numbers), "", std::nullopt}; }

TEST(FreeFormRecord, NumberFieldsContinueOnTheNextLinesWithinBounds) {
  // A next line is taken only if it fits what the record still lacks. With 1 and 2 read of three
  // numbers, "5 6 7" holds a whole record's three and is refused. With 1, 2 and 3 read of four, a
  // lone 4 would fit, but following = 1 marks such a line as the next record's. Five single-number
  // lines stop at the fourth, since three further lines are the limit.
  const RecordCase cases[] = {
      {"a record broken after each kind of number",
       "     1\r\n  -200\r\n  1000.5   1.2E-03 Face east\r\n     2    -7     1.0     2.0 Next\r\n",
       {.numbers = 4},
       {i16(1), i32(-200), f32(1000.5), f64(1.2e-3), tail("Face east")},
       nullptr,
       2,
       "     2    -7     1.0     2.0 Next"},
      {"a comma before the break", "1,\r\n2\r\n", {.numbers = 2}, {i16(1), i16(2)}, nullptr, 1, std::nullopt},
      {"a blank line on the way", "  1\r\n   \r\n  2\r\n", {.numbers = 2}, {i16(1), i16(2)}, nullptr, 2, std::nullopt},
      {"at most three further lines",
       "1\r\n2\r\n3\r\n4\r\n5\r\n",
       {.numbers = 5},
       {i16(1), i16(2), i16(3), i16(4), fails('i', ErrorCode::InputPastEndOfFile)},
       "field 5: the record runs onto more than 3 further lines",
       3,
       "5"},
      {"a next line of a whole record's numbers is the next record",
       "  1  2\r\n  5  6  7\r\n",
       {.numbers = 3},
       {i16(1), i16(2), fails('i', ErrorCode::InputPastEndOfFile)},
       "field 3: the line ends before it, and the next line is not its continuation",
       0,
       "  5  6  7"},
      {"a next line of more numbers than the record lacks",
       "  1\r\n  2  3  4 East\r\n",
       {.numbers = 3},
       {i16(1), fails('f', ErrorCode::InputPastEndOfFile)},
       "field 2: the line ends before it, and the next line is not its continuation",
       0,
       "  2  3  4 East"},
      {"a next line of as many numbers as the shorter line after the record",
       "1 2 3\r\n4\r\n",
       {.numbers = 4, .following = 1},
       {i16(1), i16(2), i16(3), fails('i', ErrorCode::InputPastEndOfFile)},
       "field 4: the line ends before it, and the next line is not its continuation",
       0,
       "4"},
      {"the end of the file",
       "  1  2\r\n",
       {.numbers = 3},
       {i16(1), i16(2), fails('d', ErrorCode::InputPastEndOfFile)},
       "field 3: the file ends before it",
       0,
       std::nullopt},
      {"a letter in a number on the continuation line",
       "  1\r\n  2x  3\r\n",
       {.numbers = 3},
       {i16(1), fails('i', ErrorCode::TypeMismatch)},
       "field 2: \"2x\" is not a number",
       1,
       std::nullopt},
      {"a count in the record tells how many follow",
       "  1  2\r\n  7  8\r\n",
       {.numbers = 2, .following = 3},
       {i16(1), i16(2), expect(4), i16(7), i16(8)},
       nullptr,
       1,
       std::nullopt},
      {"a count in the record leaves what a line of its own holds",
       "  1  2\r\n  7  8  9\r\n",
       {.numbers = 2, .following = 3},
       {i16(1), i16(2), expect(5), fails('i', ErrorCode::InputPastEndOfFile)},
       "field 3: the line ends before it, and the next line is not its continuation",
       0,
       "  7  8  9"},
      {"a text field stays on its line",
       "  1\r\nNorth\r\n",
       {.numbers = 1},
       {i16(1), fails('t', ErrorCode::InputPastEndOfFile)},
       "field 2: the line ends before it",
       0,
       "North"},
      {"a tail stays on its line", "  1\r\n more\r\n", {.numbers = 2}, {i16(1), tail("")}, nullptr, 0, " more"},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the reader, so the folder object outlives the reader that has a file of it
    // open.
    testing::TempDir dir;
    dir.write("f.txt", c.content);
    TextFileReader file(dir.file("f.txt"));
    // The first line is taken from the file and the same reader handed over, so the record draws
    // its further lines from exactly where the first one ended.
    FreeFormLine record(file.read_line(), file, c.shape);
    for (const Field& f : c.fields) {
      if (f.kind == 'E') {
        // The number is a new total, not an addition. After 1 and 2, a total of 4 leaves two to
        // come, and "7 8" is taken. A total of 5 leaves three, but "7 8 9" has as many numbers as
        // following names, so it is refused.
        record.expect_numbers(static_cast<int>(f.number));
      } else if (!f.error) {
        read_field(record, f);
      } else {
        // Caught here rather than through raised_error, because both the code and the full text
        // are checked.
        try {
          read_field(record, f);
          // ADD_FAILURE records the miss and goes on, so the checks after the loop and the
          // remaining cases still run; FAIL would leave the test.
          ADD_FAILURE() << "no failure";
        } catch (const RuntimeError& e) {
          EXPECT_EQ(e.code(), *f.error);
          EXPECT_EQ(e.text(), c.failure);
        }
      }
    }
    EXPECT_EQ(record.continuation_lines(), c.continued);
    // Peeking shows both mistakes: a record that swallowed a line of the next one, and one that
    // left part of itself behind.
    EXPECT_EQ(file.peek_line(), c.left);
  }
}

}  // namespace
}  // namespace zorvak
