// The analysis window made narrow (Window > Tile with four windows open) or
// as small as the user can drag it, after a flow run on a mine whose fans
// carry four-digit flows: every value, title and button of the calculation
// page is shown whole, or beyond a scroll bar that says there is more. None
// loses its last digits unseen ("3072.5" shown as "30").
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <string>
#include <vector>

#include "analysis/mdi_ana.h"
#include "shell/app_state.h"
#include "tests/analysis/analysis_window_fixture.h"
#include "tests/support/cut_texts.h"
#include "tests/support/network_generator.h"
#include "tests/support/shots.h"

namespace zorvak {
namespace {

using testing::process_events;

class NarrowAnalysisWindow : public testing::AnalysisWindowFixture {};

TEST_F(NarrowAnalysisWindow, ShowsEveryValueWholeOrBeyondAScrollBar) {
  testing::MineLayout layout;
  layout.intake_shafts = 2;
  layout.fan_shafts = 2;
  the_network() = *testing::generate_network(layout);
  MDIAna& ana = open();
  services.boxes.expect_text_containing("After confirmation, push button !");
  ana.Com_Calc_Flow->click();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  process_events();
  // Both fans' flows have four digits or more before the point.
  const QString flows = ana.lblDisp[4]->text();
  ASSERT_EQ(flows.count(QRegularExpression("-> +\\d{4,}\\.\\d\n")), 2) << flows.toStdString();
  ASSERT_TRUE(ana.fraBase[1]->isVisible());

  for (const testing::NamedSize& s : testing::narrow_sizes(ana)) {
    SCOPED_TRACE(s.name);
    ana.setGeometry(QRect(QPoint(0, 0), s.size));
    process_events();
    testing::save_shot(ana.grab().toImage(), "analysis_window_" + s.name);
    EXPECT_EQ(testing::cut_texts(ana), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zorvak
