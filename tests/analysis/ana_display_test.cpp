// The analysis window as the engine's display: labels, progress bars,
// switches and Tag written through the interface, the paint rate during a
// run, and a whole flow calculation shown on the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <string>

#include "analysis/mdi_ana.h"
#include "engine/flow_calc.h"
#include "model/init_data.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/raised.h"

namespace zorvak {
namespace {

using testing::process_events;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class AnalysisDisplayWindow : public testing::ShellTest {
 protected:
  AnalysisDisplayWindow() {
    Init_Data(the_network());
    main = &shown_main_window();
    main->mnuWinSelCom_Click(1);
    process_events();
    ana = MDIAna::instance();
  }

  ZORVAK60* main = nullptr;
  MDIAna* ana = nullptr;
};

TEST_F(AnalysisDisplayWindow, WritesLabelsBarsSwitchesAndTagWhereTheUserSeesThem) {
  ASSERT_NE(ana, nullptr);
  AnalysisDisplay& display = *ana;
  display.show_caption(LabelArray::lblDisp, 7, "# 1  12  0.50\r# 2  14  0.25\r");
  EXPECT_EQ(ana->lblDisp[7]->text(), QString("# 1  12  0.50\n# 2  14  0.25\n"));
  EXPECT_EQ(ana->caption(LabelArray::lblDisp, 7), "# 1  12  0.50\r# 2  14  0.25\r");
  display.set_caption(LabelArray::lblTitle, 21,
                      "\xB0"
                      "C");
  EXPECT_EQ(ana->lblTitle[21]->text(), QString::fromUtf8("\u00B0C"));

  display.set_label_visible(LabelArray::lblDisp, 15, false);
  EXPECT_TRUE(ana->lblDisp[15]->isHidden());
  display.set_percent(1, 60);
  EXPECT_EQ(ana->pgbPercent[1]->value(), 60);

  display.set_enabled("mnuAnalysisComDiagram", false);
  EXPECT_FALSE(main->item("mnuAnalysisComDiagram")->isEnabled());
  display.set_enabled({"optWetR", 1}, false);
  EXPECT_FALSE(ana->optWetR[1]->isEnabled());
  display.set_enabled("fraSprtr", true);
  EXPECT_TRUE(ana->fraSprtr->isEnabled());
  display.set_visible({"fraBase", 1}, true);
  EXPECT_TRUE(ana->fraBase[1]->isVisibleTo(ana));
  display.set_tag("Annual-Flow");
  EXPECT_EQ(ana->Tag, "Annual-Flow");

  // What the window does not have is refused, not guessed.
  EXPECT_EQ(testing::raised_error([&] { display.set_enabled({"fraBase", 2}, true); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(testing::raised_error([&] { display.set_visible("mnuAnalysisComDiagram", true); }), ErrorCode::InvalidCall);
  EXPECT_EQ(testing::raised_error([&] { display.set_enabled("mnuNoSuchItem", true); }), ErrorCode::InvalidCall);
}

TEST_F(AnalysisDisplayWindow, PaintsAtMostAboutThirtyTimesASecondAndAlwaysTheLastState) {
  ASSERT_NE(ana, nullptr);
  process_events();
  PaintCounter counter(ana->lblDisp[1]);
  QElapsedTimer clock;
  clock.start();
  for (std::int16_t i = 1; i <= 3000; ++i) ana->show_caption(LabelArray::lblDisp, 1, std::to_string(i));
  const qint64 elapsed = clock.elapsed();
  EXPECT_GE(counter.paints, 1);  // the first write of a run is painted at once
  EXPECT_LE(counter.paints, elapsed / 33 + 2);
  const int during_run = counter.paints;
  process_events();
  EXPECT_GT(counter.paints, during_run);  // the run's last state
  EXPECT_EQ(ana->lblDisp[1]->text(), "3000");
}

TEST_F(AnalysisDisplayWindow, AFlowRunOnTheSampleLeavesItsPanelOnTheWindow) {
  ASSERT_NE(ana, nullptr);
  services.boxes.expect_text_containing("After confirmation, push button !");
  Calc_Flow(the_network(), *ana);
  EXPECT_EQ(ana->caption(LabelArray::lblDisp, 0), "for given Thermal Conditions");
  EXPECT_EQ(ana->caption(LabelArray::lblTitle, 1), "100.0mmH2O");
  EXPECT_EQ(ana->caption(LabelArray::lblDisp, 1), "14");
  EXPECT_EQ(ana->caption(LabelArray::lblDisp, 3), "# 1  -> -100.0\r");
  EXPECT_EQ(ana->caption(LabelArray::lblDisp, 4), "# 1  -> 7933.3\r");
  EXPECT_EQ(ana->lblDisp[4]->text(), QString("# 1  -> 7933.3\n"));
  EXPECT_EQ(ana->caption(LabelArray::lblDisp, 5), "9.06E-02");
  EXPECT_EQ(ana->Tag, "Flow-Given");
  EXPECT_TRUE(ana->fraBase[1]->isVisibleTo(ana));
  EXPECT_TRUE(main->item("mnuAnalysisComDiagram")->isEnabled());
}

}  // namespace
}  // namespace zorvak
