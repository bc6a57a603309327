/*
 * Passes an entered value through its limit and then through its file field, and the first refusal
 * ends the check, so a later test adds no second message.
 */
#include "model/kept_value_check.h"

#include <bit>
#include <cmath>
#include <limits>

#include "messages/data_messages.h"

namespace zorvak {

bool fits_single(double value) {
  return !std::isfinite(value) || std::fabs(value) <= std::numeric_limits<float>::max();
}

bool same_bits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

float lowest_accepted(const ValueLimit& limit, FieldFormat field) {
  return limit.kind == ValueLimit::Kind::Above ? smallest_kept(field) : limit.lo;
}

std::optional<float> file_kept_value(double value, FieldFormat field, float lowest, const CellPlace& place) {
  // The range test comes before the cast because converting a finite double beyond the float range
  // is undefined.
  const std::optional<float> kept = fits_single(value) ? kept_value(static_cast<float>(value), field) : std::nullopt;
  if (!kept) {
    Msg_Value_Not_Kept(lowest, largest_kept(field), place.item, place.table, place.row);
    return std::nullopt;
  }
  // In a field of two decimals 0.001 would round to 0 and is refused, while an entered 0 passes.
  if (*kept == 0.0f && value != 0.0) {
    const auto decimals = static_cast<std::int16_t>(kept_decimals(field));
    Msg_Value_Kept_As_Zero(decimals, place.item, place.table, place.row);
    return std::nullopt;
  }
  return kept;
}

std::optional<float> checked_kept_value(double value, const ValueLimit& limit, FieldFormat field,
                                        const CellPlace& place) {
  // The double 0.1 lies just below the float 0.1, so uncast it would fail a lower bound held as
  // that float.
  if (!limit.check(fits_single(value) ? static_cast<double>(static_cast<float>(value)) : value)) return std::nullopt;
  return file_kept_value(value, field, lowest_accepted(limit, field), place);
}

}  // namespace zorvak
