/*
 * Opens the database window through the main window's menu handler, extends the sample chain, and
 * runs single checks against message boxes that expect_messages has announced beforehand.
 */
#include "tests/database/database_fixture.h"

#include "model/init_data.h"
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

void DatabaseTest::seven_node_chain(Network& net) {
  Init_Data(net);
  // Each new airway takes the next free slot at both ends: n = 5 links 5 to 6 and 6 back to 5.
  for (std::int16_t n = 5; n < 7; ++n) {
    net.Junc_Node(n, ++net.Node_NJunc(n)) = static_cast<std::int16_t>(n + 1);
    net.Junc_Node(n + 1, ++net.Node_NJunc(n + 1)) = n;
    net.Node_Used(n + 1) = 1;
  }
  net.NNode = 7;
}

std::int16_t DatabaseTest::run_check(void (*check)(std::int16_t& flag)) {
  std::int16_t flag = 0;
  check(flag);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  return flag;
}

void DatabaseTest::expect_messages(const std::vector<std::string>& parts) {
  for (const std::string& part : parts) services.boxes.expect_text_containing(part);
}

}  // namespace zorvak::testing
