// The case tables of the conversion tests, each checked by its own topic's
// test and again by the locale test under a locale with a comma point.
#pragma once

namespace zorvak::testing {

void check_number_format_tables();
void check_number_text_tables();
void check_number_parse_tables();
void check_text_piece_tables();
void check_date_time_text_tables();

}  // namespace zorvak::testing
