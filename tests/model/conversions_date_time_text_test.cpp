// Date text "MM-DD-YYYY" and time text "HH:MM:SS" of a local date and time.
#include <gtest/gtest.h>

#include "model/conversions/date_time_text.h"
#include "tests/model/conversions_tables.h"

namespace zorvak::testing {
namespace {

struct DateTimeCase {
  LocalDateTime when;
  const char* date;
  const char* time;
};

TEST(DateTimeText, CaseTables) { check_date_time_text_tables(); }

}  // namespace

void check_date_time_text_tables() {
  const DateTimeCase cases[] = {
      {{2024, 3, 7, 9, 5, 3, 0.0}, "03-07-2024", "09:05:03"},
      {{1999, 12, 31, 23, 59, 59, 0.999}, "12-31-1999", "23:59:59"},
      {{800, 1, 2, 0, 0, 0, 0.0}, "01-02-0800", "00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(date_text(c.when), c.date);
    EXPECT_EQ(time_text(c.when), c.time);
  }
}

}  // namespace zorvak::testing
