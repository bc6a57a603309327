// Floating values to integers as the conversions use them: half to even with
// Overflow, the largest integer not above, and truncation toward zero.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "platform/core/numeric.h"

namespace zorvak::testing {
namespace {

struct FloatToIntegerCase {
  double value;
  std::int16_t rounded;
  double floor;
  double truncated;
};

TEST(FloatToInteger, RoundFloorAndTruncate) {
  const FloatToIntegerCase cases[] = {
      {2.5, 2, 2, 2}, {3.5, 4, 3, 3},    {-2.5, -2, -3, -2}, {-2.4, -2, -3, -2},
      {2.6, 3, 2, 2}, {-0.5, 0, -1, -0}, {0.49, 0, 0, 0},    {-32768.4, -32768, -32769, -32768},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(round_to_int16(c.value), c.rounded) << c.value;
    EXPECT_EQ(floor_value(c.value), c.floor) << c.value;
    EXPECT_EQ(truncate_value(c.value), c.truncated) << c.value;
  }
}

TEST(FloatToInteger, OutOfRangeIsOverflow) {
  using ::testing::Property;
  using ::testing::Throws;
  for (double value : {32767.5, -32768.6, 1e10}) {
    EXPECT_THAT([&] { round_to_int16(value); },
                Throws<RuntimeError>(Property(&RuntimeError::code, ErrorCode::Overflow)))
        << value;
  }
}

}  // namespace
}  // namespace zorvak::testing
