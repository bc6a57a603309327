// The runtime rules the data model relies on: checked integer conversion with
// half-to-even rounding, checked tables, Windows-1252 text and the services.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/cp1252.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/core/table.h"
#include "tests/support/fake_services.h"
#include "tests/support/raised.h"

namespace zorvak {
namespace {

TEST(Int16Conversion, RoundsHalfToEvenAndRaisesOverflow) {
  struct Case {
    double in;
    std::int16_t out;
  };
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is judged after
  // rounding, so -32768.5 becomes -32768 and still fits.
  for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{-3.5, -4}, Case{0.5, 0}, Case{1.5, 2},
                 Case{2.4999, 2}, Case{32767.4, 32767}, Case{-32768.0, -32768}, Case{-32768.5, -32768}}) {
    EXPECT_EQ(round_to_int16(c.in), c.out) << c.in;
  }
  // 32767.5 is a tie whose even neighbour is 32768, one too many, whereas 32767.4 above rounds
  // down and fits. NaN and infinity must raise the same error and not yield some number.
  for (double bad : {32767.5, 32768.0, -32769.0, 1e9, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(testing::raised_error([&] { round_to_int16(bad); }), ErrorCode::Overflow) << bad;
  }
  EXPECT_EQ(testing::raised_error([] { to_int16(40000); }), ErrorCode::Overflow);
  EXPECT_EQ(to_int16(-32768), -32768);
  EXPECT_EQ(round_to_int32(2147483647.4), 2147483647);
  // The same tie at the 32-bit limit: the even neighbour is 2147483648, just past the largest
  // value.
  EXPECT_EQ(testing::raised_error([] { round_to_int32(2147483647.5); }), ErrorCode::Overflow);
  // 1e39 is an ordinary double, but the largest float is about 3.4e38.
  EXPECT_EQ(testing::raised_error([] { to_single(1e39); }), ErrorCode::Overflow);
}

TEST(CheckedTables, RaiseSubscriptOutOfRangeOutsideTheirBounds) {
  // The bounds come in pairs, lower then upper, and both ends are valid indices; a lower bound may
  // be 1 or negative.
  Table1<float, 0, 550> nodes;
  Table2<std::int16_t, 0, 550, 1, 5> slots;
  Table1<int, -3, 3> signed_range;
  nodes(550) = 1.5f;
  slots(550, 5) = 7;
  signed_range(-3) = 4;
  EXPECT_EQ(nodes(550), 1.5f);
  EXPECT_EQ(slots(550, 5), 7);
  EXPECT_EQ(signed_range(-3), 4);
  EXPECT_EQ(testing::raised_error([&] { nodes(551); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(testing::raised_error([&] { nodes(-1); }), ErrorCode::SubscriptOutOfRange);
  // Each index is held to its own bounds. A check of the combined position alone would let this
  // pass, since it would land on a neighbouring entry inside the table.
  EXPECT_EQ(testing::raised_error([&] { slots(1, 0); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(testing::raised_error([&] { slots(1, 6); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(testing::raised_error([&] { slots(551, 1); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(testing::raised_error([&] { signed_range(4); }), ErrorCode::SubscriptOutOfRange);
  // A range is refused as a whole when one end lies outside, here by a single entry.
  EXPECT_EQ(testing::raised_error([&] { nodes.check_range(0, 551); }), ErrorCode::SubscriptOutOfRange);
  nodes.check_range(0, 550);
  nodes.check_range(5, 4);  // an empty range touches nothing
}

TEST(CheckedTables, ThreeDimensionalTableChecksEveryIndex) {
  Table3<int, 0, 550, 0, 5, 0, 3> pictures;
  pictures(550, 5, 3) = 7;
  // With the last index running fastest, (1, 2, 3) is at 35 and (1, 3, 0) at 36; a wrong stride
  // would make one overwrite the other.
  pictures(1, 2, 3) = 4;
  pictures(1, 3, 0) = 5;
  EXPECT_EQ(pictures(550, 5, 3), 7);
  EXPECT_EQ(pictures(1, 2, 3), 4);
  EXPECT_EQ(pictures(1, 3, 0), 5);  // neighbours in memory stay apart
  EXPECT_EQ(pictures(1, 2, 2), 0);
  // Each triple breaks just one index, below or above its range, so a missing check cannot hide
  // behind another.
  for (const auto& at : {std::array<Index, 3>{551, 1, 1}, {-1, 1, 1}, {1, 6, 1}, {1, -1, 1}, {1, 1, 4}, {1, 1, -1}}) {
    EXPECT_EQ(testing::raised_error([&] { pictures(at[0], at[1], at[2]); }), ErrorCode::SubscriptOutOfRange)
        << at[0] << "," << at[1] << "," << at[2];
  }
}

TEST(CheckedTables, VarTableKeepsOrResetsItsContents) {
  VarTable<int> list(0, 0);
  list(0) = 9;
  // Only the upper bound is given; the lower one and the entries already there stay.
  list.redim_preserve(3);
  EXPECT_EQ(list(0), 9);
  EXPECT_EQ(list.upper(), 3);
  EXPECT_EQ(testing::raised_error([&] { list(4); }), ErrorCode::SubscriptOutOfRange);
  // Both bounds are set anew and the contents start from zero, so index 0, valid until now, is
  // refused.
  list.redim(1, 2);
  EXPECT_EQ(list(1), 0);
  EXPECT_EQ(testing::raised_error([&] { list(0); }), ErrorCode::SubscriptOutOfRange);
}

TEST(Cp1252, RoundTripsEveryDefinedByte) {
  std::string all;
  // Starts at 1, leaving out the zero byte, and includes the few bytes to which Windows-1252
  // assigns no character; these must survive the round trip too.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
  EXPECT_EQ(cp1252_to_utf8("\xB0\xB2\xB3\x80"), "\u00B0\u00B2\u00B3\u20AC");
  // A character without a place in the code page becomes a question mark and raises no error.
  EXPECT_EQ(utf8_to_cp1252("\u4E2D"), "?");
  EXPECT_EQ(utf8_to_cp1252("a\xB0z"), "a\xB0z");  // a stray byte is taken as it is
}

TEST(Services, MissingServiceFailsLoudlyAndScopesRestore) {
  // With no services installed the accessor throws; the last line of the test expects the same
  // once the scope has ended.
  EXPECT_THROW(message_box(), std::logic_error);
  {
    testing::TestServices services;
    // The expected box and its answer are lined up before show is called.
    services.boxes.expect_text_containing("Hello", answer::Yes);
    EXPECT_EQ(
        message_box().show({"Hello there", "T", MsgButtons::YesNo, MsgIcon::Question, MsgDefault::Second, true, ""}),
        answer::Yes);
    EXPECT_EQ(services.boxes.beeps(), 1);
    {
      HourglassPointer busy;
      EXPECT_EQ(mouse_pointer().get(), pointer::Hourglass);
    }
    EXPECT_EQ(mouse_pointer().get(), pointer::Default);
    // The test clock stands at 14:05:09, which is 50400 + 300 + 9 = 50709 seconds.
    EXPECT_DOUBLE_EQ(clock().seconds_since_midnight(), 14 * 3600 + 5 * 60 + 9);
  }
  EXPECT_THROW(clock(), std::logic_error);
}

}  // namespace
}  // namespace zorvak
