// The analysis window's tests: the main window with the program's wiring and
// scripted services (tests/shell/shell_fixture.h), the sample network, and
// the analysis window opened from the Window menu.
#pragma once

#include <gtest/gtest.h>

#include "analysis/mdi_ana.h"
#include "model/init_data.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak::testing {

class AnalysisWindowFixture : public ShellTest {
 protected:
  AnalysisWindowFixture() {
    Init_Data(the_network());
    the_network().CAD_Exist = -1;  // a CAD window opened on the way asks nothing
  }

  // Opens the window on the network as it is now.
  MDIAna& open() {
    main = &shown_main_window();
    main->mnuWinSelCom_Click(1);
    process_events();
    MDIAna* window = MDIAna::instance();
    EXPECT_NE(window, nullptr);
    return *window;
  }

  ZORVAK60* main = nullptr;
};

}  // namespace zorvak::testing
