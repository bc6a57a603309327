// The database window in the program's main window: the shell's fixture with
// the main window shown and the database window open on the network in
// place.
#pragma once

#include <string>
#include <vector>

#include "database/mdi_data.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak::testing {

class DatabaseTest : public ShellTest {
 protected:
  // Shows the main window and opens the database window from the Window
  // menu, as the user does; the window shows the application's network.
  MDIData& open_window();
  // The sample network (nodes 1 - 2 - 3 - 4 - 5, intake node 1, the main
  // fan's suction node 5) with its chain of airways carried on to node 7.
  static void seven_node_chain(Network& net);
  // Runs `check` with its flag at 0 and hands the flag back; every message
  // expected must have been shown.
  std::int16_t run_check(void (*check)(std::int16_t& flag));
  // Expects a message box for each text part, in order, answered with OK.
  void expect_messages(const std::vector<std::string>& parts);
};

}  // namespace zorvak::testing
