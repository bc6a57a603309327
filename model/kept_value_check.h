// The check of an entered value that the data file must keep: its limit
// first, then what its field of the version 6 file keeps (ver6/ver6_fields.h).
// A value is refused, naming where it stands, when the file cannot keep it
// (wider than its field, beyond single precision) or would keep it as 0
// though it is not 0; an accepted value is handed back as the file keeps it,
// rounded to the field's decimals, so that its caller stores, and shows, what
// a save and an open give back.
//
// Callers: the data checks of the database window, the airway viewer and the
// calculation-parameter dialog, each over its own cells or boxes.
#pragma once

#include <cstdint>
#include <optional>

#include "messages/value_limit.h"
#include "model/ver6/ver6_fields.h"

namespace zorvak {

// Where a checked value stands, for the messages that refuse it.
struct CellPlace {
  const char* item;   // "'Heat' Column"
  const char* table;  // "Airway Folder"
  std::int16_t row;   // 0: a field of a panel or a dialog, not a table row
};

// Whether a number converts to single precision without overflow.
bool fits_single(double value);

// Whether two values are the same bit for bit (-0 and 0 are not).
bool same_bits(float a, float b);

// The lowest value a limit takes, for the message that names what the file
// keeps: the limit's own, or for a limit that takes any value above 0 the
// smallest the field keeps.
float lowest_accepted(const ValueLimit& limit, FieldFormat field);

// The value as the data file keeps it written in `field`: the value rounded
// to the field's decimals. Nothing, after a message naming the place, when
// the file cannot keep it: Msg_Value_Not_Kept (from `lowest` to the largest
// value the field keeps) for a value wider than its field or beyond single
// precision, Msg_Value_Kept_As_Zero for a value other than 0 that the field
// would keep as 0.
std::optional<float> file_kept_value(double value, FieldFormat field, float lowest, const CellPlace& place);

// `limit` checked on `value` (the limit's message on failure, naming no row),
// then file_kept_value with the lowest value the limit accepts. The limit
// compares the value in single precision, so that a bound typed exactly is
// accepted; a value beyond single precision as it is, so that a limit with a
// top refuses it by its range and one without leaves it to the file.
std::optional<float> checked_kept_value(double value, const ValueLimit& limit, FieldFormat field,
                                        const CellPlace& place);

}  // namespace zorvak
