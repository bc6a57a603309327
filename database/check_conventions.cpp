/*
 * Turns the text of a grid cell into a value the data checks can accept, correcting the cell on
 * the way. The numeric readers go through numeric_cell, which shows the message itself, so an
 * empty result means the user has already been told and the caller only has to stop. Rounded and
 * defaulted values are written back into the grid, so a check can change cells even when a later
 * step fails.
 */
#include "database/check_conventions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "database/data_pages.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/number_text.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

// Makes no test of its own: numeric_cell calls is_numeric first.
double text_value(const std::string& text) { return leading_number(text); }

std::optional<double> numeric_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col, const CellPlace& place) {
  const std::string text = data_cell(grid, row, col);
  if (!is_numeric(text)) {
    Msg_Numeric_Data_In(place.item, place.table, place.row);
    return std::nullopt;
  }
  return text_value(text);
}

std::optional<double> whole_number_cell(FlexGrid& grid, std::int32_t row, std::int32_t col, const ValueLimit& limit) {
  const CellPlace place{limit.item, limit.table, to_int16(row)};
  const std::optional<double> value = numeric_cell(grid, row, col, place);
  if (!value) return std::nullopt;
  const double whole = std::nearbyint(*value);
  // The limit sees the rounded number, and is tested before the conversion to 32 bits below.
  if (!limit.check(whole)) return std::nullopt;
  // With a limit that takes 0, a typed 0.4 gets this far as 0 and is refused here, while a typed 0
  // passes; 2.5 becomes 2 and is rewritten.
  if (whole == 0.0 && *value != 0.0) {
    Msg_Value_Kept_As_Zero(0, place.item, place.table, place.row);
    return std::nullopt;
  }
  // -0 typed is kept as 0.
  if (whole != *value || std::signbit(whole)) grid.Set_TextMatrix(row, col, plain_text(round_to_int32(whole)));
  return whole;
}

std::optional<double> numeric_cell_or_default(FlexGrid& grid, std::int32_t row, std::int32_t col,
                                              const std::string& default_text, const CellPlace& place) {
  // The default is read back like typed text, so it must be numeric too.
  if (data_cell(grid, row, col).empty()) grid.Set_TextMatrix(row, col, default_text);
  return numeric_cell(grid, row, col, place);
}

bool letter_cell_or_default(FlexGrid& grid, std::int32_t row, std::int32_t col, const std::string& default_text,
                            const std::string& letters, const std::string& list) {
  std::string text = data_cell(grid, row, col);
  if (text.empty()) {
    grid.Set_TextMatrix(row, col, default_text);
    text = default_text;
  }
  // The size test keeps text[0] off an empty default; the match is case-sensitive.
  if (text.size() == 1 && letters.find(text[0]) != std::string::npos) return true;
  Msg_Wrong_Input(list);
  return false;
}

float single_or_infinite(double value) {
  if (fits_single(value)) return static_cast<float>(value);
  return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(std::signbit(value) ? -1 : 1));
}

// Clamped before the conversion, so 40000 arrives as 32767.
std::int16_t node_number(double value) { return round_to_int16(std::clamp(value, -32768.0, 32767.0)); }

// The typed value is narrowed to single first, so a difference that only single precision makes
// does not rewrite the cell.
void show_kept_number(FlexGrid& grid, std::int32_t row, std::int32_t col, double value, float kept) {
  // Compared bit for bit: -0 typed is kept as 0.
  if (!same_bits(kept, static_cast<float>(value))) put_number(grid, row, col, kept, "");
}

bool keep_number_cell(FlexGrid& grid, std::int32_t row, std::int32_t col, double value, FieldFormat field, float lowest,
                      const CellPlace& place) {
  const std::optional<float> kept = file_kept_value(value, field, lowest, place);
  if (!kept) return false;
  show_kept_number(grid, row, col, value, *kept);
  return true;
}

bool text_cell_kept(const FlexGrid& grid, std::int32_t row, std::int32_t col, const CellPlace& place) {
  if (text_kept_on_line(data_cell(grid, row, col))) return true;
  Msg_Text_Not_Kept(place.item, place.table, place.row);
  return false;
}

void report_check_failure(const std::exception& failure, const std::string& context, std::int16_t& flag) {
  // The cast gives null for any other exception type, hence the null test before code().
  const auto* error = dynamic_cast<const RuntimeError*>(&failure);
  if (error != nullptr && error->code() == ErrorCode::Overflow)
    Msg_Overflow(context);
  else
    Msg_Error_On(context);
  flag = 1;
}

}  // namespace zorvak
