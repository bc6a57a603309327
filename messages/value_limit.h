// The limits of an entered value and the message that names them, for the
// checks of the database window's tables and of the calculation-parameter
// dialog.
//
// Bounds include their ends; a value is compared as it comes, a
// single-precision value's as a float against the float bounds, so that a
// bound typed exactly is accepted.
#pragma once

#include <cstdint>

namespace zorvak {

struct ValueLimit {
  enum class Kind {
    AtLeast,   // lo or more: Msg_Positive_Value(item)
    Above,     // more than lo: Msg_Positive_Value(item)
    Range,     // lo .. hi: Msg_Value_Range(lo, hi, item, table)
    RangeInt,  // lo .. hi, whole bounds: Msg_Value_Range_Int(lo, hi, item, table)
  };
  Kind kind;
  float lo;
  float hi;
  const char* item;
  const char* table;

  bool accepts(double value) const;
  // Shows the message of the limit; a row above 0 is named with the table
  // (Table_Row).
  void report(std::int16_t row = 0) const;
  // accepts, else report and false.
  bool check(double value, std::int16_t row = 0) const;
};

}  // namespace zorvak
