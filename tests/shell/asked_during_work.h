// What the tests of work that lets the event loop run (a grid print, the
// load of the database window) ask of the program meanwhile, as a timer does
// it: a close of the main window, as the window manager asks it, or File New
// or Open. Each must wait for the end of the work and then happen.
#pragma once

#include <string>

#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {

enum class Asked { Close, New, Open };

std::string asked_name(Asked asked);

// One request, for a test whose program folder holds the comment template
// and whose main window is shown, with the sample network in place.
class AskedDuringWork {
 public:
  // Writes the file the Open box then chooses, of the mine "Other mine".
  AskedDuringWork(Asked asked, TestServices& services, TempDir& folder);
  // The request, queued for the next run of the event loop; right after it
  // was asked, whether the main window and the network were as before.
  void queue();
  bool asked() const { return asked_; }
  bool as_before() const { return as_before_; }
  // After the work: lets the request happen (the exit question answered
  // Yes) and expects what it does.
  void expect_it_happens();

 private:
  Asked what_;
  TestServices& services_;
  std::string open_path_;
  bool asked_ = false;
  bool as_before_ = false;
};

}  // namespace zorvak::testing
