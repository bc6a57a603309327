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
// The limits of a check are also what the data file can hold
// (model/kept_value_check.h): a value is refused, naming its cell, when the
// file cannot keep it, and a value the file keeps with fewer decimals than
// typed is stored, and shown in its cell, as the file keeps it; a text is
// refused when it would not stay on its line of the file.
//
// Callers: the airway, node, intake, fan and thermal checks of the database
// window. The calculation-parameter dialog's check keeps the same rules with
// the same limits (is_numeric, leading_number, ValueLimit, checked_kept_value)
// over a grid of its own.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "messages/value_limit.h"
#include "model/kept_value_check.h"
#include "model/ver6/ver6_fields.h"

namespace zorvak {

class FlexGrid;

// The value of a numeric text, 0 for an empty one.
double text_value(const std::string& text);

// The value of a numeric cell; Msg_Numeric_Data_In naming the cell (`place`)
// and nothing for any other text, the empty one included.
std::optional<double> numeric_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col, const CellPlace& place);

// As numeric_cell, after `default_text` was written into a blank cell.
std::optional<double> numeric_cell_or_default(FlexGrid& grid, std::int32_t row, std::int32_t col,
                                              const std::string& default_text, const CellPlace& place);

// A code column: a blank cell receives `default_text`; the cell must then be
// one character of `letters`, else Msg_Wrong_Input(list) and false.
bool letter_cell_or_default(FlexGrid& grid, std::int32_t row, std::int32_t col, const std::string& default_text,
                            const std::string& letters, const std::string& list);

// A whole-number column: the cell's number rounded to the nearest whole
// number (an exact half to the even one) and then tested against `limit`, so
// that a number too large for its field is refused by its range. The whole
// number is what the store and the data file keep: a number other than 0
// that rounds to 0 is refused with Msg_Value_Kept_As_Zero, and any other that
// is not whole is shown in its cell as the whole number kept. Nothing after
// the message of the number (naming the limit's item and table and the row),
// of the limit or of the 0 kept.
std::optional<double> whole_number_cell(FlexGrid& grid, std::int32_t row, std::int32_t col, const ValueLimit& limit);

// The value in single precision; one beyond its range as the infinity of its
// sign, which no limit takes, so that the limit of its column refuses it.
float single_or_infinite(double value);

// A node number typed: the nearest whole number (an exact half to the even
// one); one beyond the 16-bit range as the nearest 16-bit number, which no
// node range takes, so that the range of its column refuses it.
std::int16_t node_number(double value);

// Writes `kept`, the value the file keeps of `value` read from a cell, into
// the cell when it is another (its plain text, the exact value kept with
// it), so the cell shows, and the store takes, what the file will keep.
void show_kept_number(FlexGrid& grid, std::int32_t row, std::int32_t col, double value, float kept);

// file_kept_value for the number read from a cell, then show_kept_number.
// False after the message.
bool keep_number_cell(FlexGrid& grid, std::int32_t row, std::int32_t col, double value, FieldFormat field, float lowest,
                      const CellPlace& place);

// The text of a cell: true when the data file keeps it on its line (it holds
// no line break), else Msg_Text_Not_Kept naming the cell and false.
bool text_cell_kept(const FlexGrid& grid, std::int32_t row, std::int32_t col, const CellPlace& place);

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
