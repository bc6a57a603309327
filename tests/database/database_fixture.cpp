#include "tests/database/database_fixture.h"

#include "shell/zorvak60.h"

namespace zorvak::testing {

MDIData& DatabaseTest::open_window() {
  ZORVAK60& main = shown_main_window();
  main.mnuWinSelCom_Click(0);
  process_events();
  MDIData* window = MDIData::instance();
  EXPECT_NE(window, nullptr);
  return *window;
}

}  // namespace zorvak::testing
