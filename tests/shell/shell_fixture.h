// A fixture for the tests of the main window: scripted services (message
// boxes, a fixed clock, a temporary program folder), the window folders wired
// as the program wires them, a fresh network, empty recent files, no current
// data file nor last data folder and an empty clipboard. The main window, the help window and the registry are put back
// as they were at the end.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/shell_registry.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"

namespace zorvak {

class ZORVAK60;

namespace testing {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest();
  ~ShellTest() override;

  // The main window, created (and loaded) when needed, shown and active.
  ZORVAK60& shown_main_window();

  // Names of the commands run so far without a handler.
  const std::vector<std::string>& unhandled() const;

  TempDir folder;
  TestServices services;

 private:
  ShellRegistry saved_registry_;
  std::string saved_current_folder_;
};

// Lets posted events (deferred deletes included) run.
void process_events();

}  // namespace testing
}  // namespace zorvak
