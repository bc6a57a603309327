// The keyboard on the analysis window: an Alt+letter of the menu bar opens
// its menu whichever control of the window shares the letter ("&Analyze",
// "&Wetness Selection", "&Evaporative Ratio"), and the window's own access
// keys work while a control of it has the focus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "platform/qt/flex_grid.h"
#include "tests/analysis/analysis_window_fixture.h"

namespace zorvak::testing {
namespace {

class AnalysisKeyboard : public AnalysisWindowFixture {
 protected:
  // The window open with results, on the page of the nodal results, with
  // that grid focused.
  MDIAna& open_on_results() {
    the_network().Result_Exist = -1;
    MDIAna& ana = open();
    ana.tabAna->setCurrentIndex(1);
    process_events();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ana.grdPress->hasFocus(); }));
    return ana;
  }

  static void alt(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }
};

TEST_F(AnalysisKeyboard, MenuBarLettersOpenTheirMenusOverTheWindowsOwnAccessKeys) {
  const struct {
    Qt::Key key;
    const char* menu;
  } cases[] = {{Qt::Key_A, "mnuAnalysisCom"}, {Qt::Key_W, "mnuWindowCom"}, {Qt::Key_E, "mnuEditCom"}};
  MDIAna& ana = open_on_results();
  const bool area = ana.optWetR[0]->isChecked();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    QMenu* menu = main->menu(c.menu);
    alt(c.key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    EXPECT_EQ(ana.tabAna->currentIndex(), 1);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the menu bar lets the focus go
    EXPECT_TRUE(QTest::qWaitFor([&] { return ana.grdPress->hasFocus(); }));
  }
  EXPECT_EQ(ana.optWetR[0]->isChecked(), area);
  EXPECT_FALSE(ana.optWetR[1]->hasFocus());
}

TEST_F(AnalysisKeyboard, TheTabsAccessKeysWorkWhileAGridHasTheFocus) {
  MDIAna& ana = open_on_results();
  alt(Qt::Key_R);  // " Airways &Results"
  EXPECT_TRUE(QTest::qWaitFor([&] { return ana.tabAna->currentIndex() == 2 && ana.grdFlow->hasFocus(); }));
  alt(Qt::Key_N);  // "&Nodal Results"
  EXPECT_TRUE(QTest::qWaitFor([&] { return ana.tabAna->currentIndex() == 1 && ana.grdPress->hasFocus(); }));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace zorvak::testing
