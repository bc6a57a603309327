// The database window in the program's main window: the shell's fixture with
// the main window shown and the database window open on the network in
// place.
#pragma once

#include "database/mdi_data.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak::testing {

class DatabaseTest : public ShellTest {
 protected:
  // Shows the main window and opens the database window from the Window
  // menu, as the user does; the window shows the application's network.
  MDIData& open_window();
};

}  // namespace zorvak::testing
