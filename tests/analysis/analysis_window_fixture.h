// The analysis window's tests: the main window with the program's wiring and
// scripted services (tests/shell/shell_fixture.h), the sample network, and
// the analysis window opened from the Window menu.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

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

  // The network after a flow and an annual run from the buttons.
  MDIAna& annual_results() {
    MDIAna& ana = open();
    services.boxes.expect_text_containing("After confirmation, push button !");
    ana.Com_Calc_Flow->click();
    services.boxes.expect_text_containing("Recommendation: Save Annual calculation results,");
    ana.Com_Calc_Annu->click();
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_EQ(ana.Tag, "Annual-Flow");
    EXPECT_TRUE(main->item("mnuAnalysisComMonthly")->isEnabled());
    return ana;
  }

  // The network after a flow, an annual and a seasonal run from the buttons,
  // each answered as a user goes on.
  MDIAna& seasonal_results() {
    MDIAna& ana = annual_results();
    services.boxes.expect_text_containing("Annual Temp. Data will be replaced with Monthly Data!", answer::Yes);
    services.boxes.expect_text_containing("Temp. & Hum. calculations are complete!", answer::Yes);
    services.boxes.expect_text_containing("Flow, Temp. & Hum. calculation are complete");
    ana.Com_Calc_Season[0]->click();
    EXPECT_TRUE(services.boxes.all_expected_shown());
    return ana;
  }

  ZORVAK60* main = nullptr;
};

}  // namespace zorvak::testing
