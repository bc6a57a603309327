#include "database/check_conventions.h"

#include <cmath>

#include "database/data_pages.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/conversions/number_parse.h"
#include "platform/core/error.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

double text_value(const std::string& text) { return leading_number(text); }

std::optional<double> numeric_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col) {
  const std::string text = data_cell(grid, row, col);
  if (!is_numeric(text)) {
    Msg_Numeric_Data();
    return std::nullopt;
  }
  return text_value(text);
}

std::optional<double> whole_number_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col,
                                        const ValueLimit& limit) {
  const std::optional<double> value = numeric_cell(grid, row, col);
  if (!value) return std::nullopt;
  const double whole = std::nearbyint(*value);
  if (!limit.check(whole)) return std::nullopt;
  return whole;
}

std::optional<double> numeric_cell_or_default(FlexGrid& grid, std::int32_t row, std::int32_t col,
                                              const std::string& default_text) {
  if (data_cell(grid, row, col).empty()) grid.Set_TextMatrix(row, col, default_text);
  return numeric_cell(grid, row, col);
}

bool letter_cell_or_default(FlexGrid& grid, std::int32_t row, std::int32_t col, const std::string& default_text,
                            const std::string& letters, const std::string& list) {
  std::string text = data_cell(grid, row, col);
  if (text.empty()) {
    grid.Set_TextMatrix(row, col, default_text);
    text = default_text;
  }
  if (text.size() == 1 && letters.find(text[0]) != std::string::npos) return true;
  Msg_Wrong_Input(list);
  return false;
}

void report_check_failure(const std::exception& failure, const std::string& context, std::int16_t& flag) {
  const auto* error = dynamic_cast<const RuntimeError*>(&failure);
  if (error != nullptr && error->code() == ErrorCode::Overflow)
    Msg_Overflow(context);
  else
    Msg_Error_On(context);
  flag = 1;
}

}  // namespace zorvak
