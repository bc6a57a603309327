// A local date and time as text, as the program stamps files and reports.
#pragma once

#include <string>

#include "platform/core/services.h"

namespace zorvak {

// "MM-DD-YYYY", 10 characters: month and day with two digits, the year with four.
std::string date_text(const LocalDateTime& when);

// "HH:MM:SS" on the 24-hour clock; the fraction of the second is dropped.
std::string time_text(const LocalDateTime& when);

}  // namespace zorvak
