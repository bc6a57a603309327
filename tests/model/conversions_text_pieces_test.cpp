// Pieces of a text: left, middle and right parts counted from 1, trimming and
// right-justification in fixed columns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/conversions/text_pieces.h"
#include "platform/core/error.h"
#include "tests/model/conversions_tables.h"

namespace zorvak::testing {
namespace {

// Holds the result as a std::string, so comparing it with the literal compares characters and not
// pointers.
struct PieceCase {
  std::string got;
  const char* expected;
};

TEST(TextPieces, CaseTables) { check_text_piece_tables(); }

TEST(TextPieces, NegativeLengthOrStartBeforeOneIsInvalid) {
  using ::testing::Property;
  using ::testing::Throws;
  // The lambdas have different closure types, and std::function gives them the one type an array
  // needs. Start 0 is tried with and without a length, so both forms of mid_part must refuse it.
  const std::function<void()> calls[] = {
      [] { left_part("AB", -1); },   [] { right_part("AB", -1); }, [] { mid_part("AB", 0); },
      [] { mid_part("AB", 1, -1); }, [] { mid_part("AB", 0, 1); }, [] { right_justify("AB", -1); },
  };
  for (const auto& call : calls)
    EXPECT_THAT(call, Throws<RuntimeError>(Property(&RuntimeError::code, ErrorCode::InvalidCall)));
}

}  // namespace

void check_text_piece_tables() {
  // The array is local and not static, so the pieces are cut anew on each call, under the locale
  // then in force. Too long a length stops at the end of the text, and a start past the end gives
  // an empty text. A text too wide for its column loses its left part: "123456" in 4 columns
  // leaves "3456".
  const PieceCase cases[] = {
      {left_part("ABCDE", 2), "AB"},     {left_part("AB", 5), "AB"},           {left_part("AB", 0), ""},
      {mid_part("ABCDE", 2, 3), "BCD"},  {mid_part("ABCDE", 4, 10), "DE"},     {mid_part("ABCDE", 6, 1), ""},
      {mid_part("ABCDE", 3), "CDE"},     {mid_part("ABCDE", 9), ""},           {right_part("ABCDE", 2), "DE"},
      {right_part("AB", 5), "AB"},       {trim_blanks("  a b  "), "a b"},      {trim_blanks("   "), ""},
      {trim_blanks("\ta "), "\ta"},  // only spaces are blanks
      {right_justify("12", 5), "   12"}, {right_justify("123456", 4), "3456"}, {right_justify("", 3), "   "},
      {right_justify("ab", 0), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

}  // namespace zorvak::testing
