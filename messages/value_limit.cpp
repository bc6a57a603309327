/*
 * Tests an entered value against its bounds and, when it fails, shows the catalogue message that
 * fits the kind of limit.
 */
#include "messages/value_limit.h"

#include <cstdint>

#include "messages/data_messages.h"
#include "platform/core/numeric.h"

namespace zorvak {

// The float bounds widen to double exactly, so a value of 0.1f meets a bound of 0.1f. A NaN fails
// every comparison and is rejected.
bool ValueLimit::accepts(double value) const {
  switch (kind) {
    case Kind::AtLeast:
      return value >= lo;
    case Kind::Above:
      return value > lo;
    case Kind::Range:
    case Kind::RangeInt:
      return value >= lo && value <= hi;
  }
  return false;
}

void ValueLimit::report(std::int16_t row) const {
  const std::string where = Table_Row(table, row);
  switch (kind) {
    case Kind::AtLeast:
    case Kind::Above:
      Msg_Positive_Value(item);
      break;
    case Kind::Range:
      Msg_Value_Range(lo, hi, item, where);
      break;
    case Kind::RangeInt: {
      const std::int16_t low = round_to_int16(lo);
      const std::int16_t high = round_to_int16(hi);
      Msg_Value_Range_Int(low, high, item, where);
      break;
    }
  }
}

bool ValueLimit::check(double value, std::int16_t row) const {
  if (accepts(value)) return true;
  report(row);
  return false;
}

}  // namespace zorvak
