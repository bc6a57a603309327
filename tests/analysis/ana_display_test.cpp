// The analysis window as the engine's display: labels, progress bars,
// switches and Tag written through the interface, the paint rate during a
// run, and a whole flow calculation shown on the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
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

// Counts the paint events and layout requests a widget receives and keeps
// the text a label painted last.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  int paints = 0;
  int layout_requests = 0;
  QString painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) ++layout_requests;
    if (event->type() == QEvent::Paint) {
      ++paints;
      if (auto* label = qobject_cast<QLabel*>(widget_)) painted = label->text();
    }
    return false;
  }

 private:
  QWidget* widget_;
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
  // Written during a run (after a repaint), a label takes its caption when
  // the run returns to the event loop.
  EXPECT_EQ(ana->caption(LabelArray::lblTitle, 21),
            "\xB0"
            "C");
  process_events();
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
  // A run shorter than a frame paints nothing until it returns to the event
  // loop, which shows its last state.
  ana->show_caption(LabelArray::lblDisp, 1, "1");
  ana->set_percent(0, 40);
  EXPECT_EQ(counter.paints, 0);
  process_events();
  EXPECT_EQ(counter.painted, "1");

  // A run of a fifth of a second paints during the run, at most once a frame.
  counter.paints = 0;
  QElapsedTimer clock;
  clock.start();
  int writes = 0;
  while (clock.elapsed() < 200) {
    ana->show_caption(LabelArray::lblDisp, 1, std::to_string(++writes));
    ana->set_percent(0, static_cast<std::int16_t>(writes % 101));
  }
  const qint64 elapsed = clock.elapsed();
  EXPECT_GE(counter.paints, 1);
  EXPECT_LE(counter.paints, elapsed / 33 + 1);
  process_events();
  EXPECT_EQ(counter.painted, QString::number(writes));  // the run's last state
  EXPECT_EQ(ana->pgbPercent[0]->value(), writes % 101);
}

// A caption that changes a label's size asks the panels for a new layout;
// the window then paints the labels, not all of itself.
TEST_F(AnalysisDisplayWindow, ANewCaptionRepaintsItsLabelAndNotTheWholeWindow) {
  ASSERT_NE(ana, nullptr);
  process_events();
  PaintCounter label(ana->lblDisp[6]);
  PaintCounter button(ana->Com_Calc_Flow);
  PaintCounter title(ana->lblTitle[0]);
  ana->show_caption(LabelArray::lblDisp, 6, "12345678901234567890");
  // The request climbs one parent a turn of the event loop.
  for (int turn = 0; turn < 8; ++turn) process_events();
  EXPECT_EQ(label.painted, "12345678901234567890");
  EXPECT_EQ(button.paints, 0);
  EXPECT_EQ(title.paints, 0);
  // The tab control still lays itself out when it is resized.
  const QRect page = ana->tabAna->currentWidget()->geometry();
  ana->resize(ana->width() + 40, ana->height() + 30);
  process_events();
  EXPECT_EQ(ana->tabAna->currentWidget()->width(), page.width() + 40);
}

// The window's contents fill their own background: a label's repaint
// paints neither the sub-window's title bar and frame nor the workspace,
// and the window looks as it did with the sub-window painting beneath. A
// caption that leaves the tab control's size hints as they were asks the
// sub-window for no new layout; one that widens them does.
TEST_F(AnalysisDisplayWindow, ALabelsRepaintLeavesTheFrameAndWorkspaceAloneAndLooksTheSame) {
  ASSERT_NE(ana, nullptr);
  for (int turn = 0; turn < 8; ++turn) process_events();
  PaintCounter label(ana->lblDisp[1]);
  PaintCounter frame(ana);
  PaintCounter workspace(ana->mdiArea()->viewport());
  ana->show_caption(LabelArray::lblDisp, 1, "37");
  for (int turn = 0; turn < 8; ++turn) process_events();
  EXPECT_EQ(label.painted, "37");
  EXPECT_EQ(frame.paints, 0);
  EXPECT_EQ(workspace.paints, 0);
  EXPECT_EQ(frame.layout_requests, 0);

  const int narrowest = ana->minimumSizeHint().width();
  ana->show_caption(LabelArray::lblDisp, 1, std::string(200, '8'));
  for (int turn = 0; turn < 8; ++turn) process_events();
  EXPECT_GE(frame.layout_requests, 1);
  EXPECT_GT(ana->minimumSizeHint().width(), narrowest);

  const QImage filled = ana->grab().toImage();
  ana->widget()->setAutoFillBackground(false);
  const QImage beneath = ana->grab().toImage();
  ana->widget()->setAutoFillBackground(true);
  EXPECT_EQ(filled, beneath);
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
  EXPECT_EQ(ana->caption(LabelArray::lblDisp, 5), "9.06E-02");
  process_events();  // the labels take their last captions
  EXPECT_EQ(ana->lblDisp[4]->text(), QString("# 1  -> 7933.3\n"));
  EXPECT_EQ(ana->Tag, "Flow-Given");
  EXPECT_TRUE(ana->fraBase[1]->isVisibleTo(ana));
  EXPECT_TRUE(main->item("mnuAnalysisComDiagram")->isEnabled());
}

}  // namespace
}  // namespace zorvak
