// What every data check shares: how it reads the cells of a table, the
// defaults it writes into blank cells, the limits a value must keep with the
// message that names them (messages/value_limit.h), and the guard that turns an unexpected failure
// into one message and the error flag.
//
// A check reads cells through the database window's cell reader (data_cell),
// so a number shown rounded is checked by the value behind it. A text is a
// number when is_numeric accepts it; an empty text is not. A check shows one
// message for its first failing cell, hands back the flag 1 (1 = error) and
// never moves the focus or the current cell.
//
// Callers: the airway, node, intake and thermal checks of the database
// window. The calculation-parameter dialog's check keeps the same rules with
// the same limits (is_numeric, leading_number, ValueLimit) over a grid of its
// own, whose cells hold only their texts.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "messages/value_limit.h"

namespace zorvak {

class FlexGrid;

// The value of a numeric text, 0 for an empty one.
double text_value(const std::string& text);

// The value of a numeric cell; Msg_Numeric_Data and nothing for any other
// text, the empty one included.
std::optional<double> numeric_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col);

// As numeric_cell, after `default_text` was written into a blank cell.
std::optional<double> numeric_cell_or_default(FlexGrid& grid, std::int32_t row, std::int32_t col,
                                              const std::string& default_text);

// A code column: a blank cell receives `default_text`; the cell must then be
// one character of `letters`, else Msg_Wrong_Input(list) and false.
bool letter_cell_or_default(FlexGrid& grid, std::int32_t row, std::int32_t col, const std::string& default_text,
                            const std::string& letters, const std::string& list);

// A whole-number column: the cell's number rounded to the nearest whole
// number (an exact half to the even one) and then tested against `limit`, so
// that a number too large for its field is refused by its range. Nothing
// after the message of the number or of the limit.
std::optional<double> whole_number_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col,
                                        const ValueLimit& limit);

// For the handler of a check: shows Msg_Overflow(context) for an overflow and
// Msg_Error_On(context) for any other failure `failure` and sets the flag.
void report_check_failure(const std::exception& failure, const std::string& context, std::int16_t& flag);

// Runs `body`; an exception leaving it is reported by report_check_failure.
template <class Body>
void guarded_check(const std::string& context, std::int16_t& flag, Body&& body) {
  try {
    body();
  } catch (const std::exception& failure) {
    report_check_failure(failure, context, flag);
  }
}

}  // namespace zorvak
