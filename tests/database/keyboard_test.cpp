// The keyboard on the database window: an Alt+letter of the menu bar opens
// its menu whichever page tab shares the letter, the window's own access keys
// work while its grid has the focus, and Alt alone opens the menu bar without
// taking the airway commands from the focused grid.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"

namespace zorvak::testing {
namespace {

const char* const kAirwayCommands[] = {"mnuDataComFind", "mnuDataComCalc", "mnuDataComKind", "mnuDataComWend",
                                       "mnuDataComShape"};

class DatabaseKeyboard : public DatabaseTest {
 protected:
  DatabaseKeyboard() { Init_Data(the_network()); }

  // The window open on its airway page, the airway grid holding the focus.
  MDIData& open_focused() {
    MDIData& w = open_window();
    w.grdRoot->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&zorvak60()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.grdRoot->hasFocus(); }));
    return w;
  }

  static void alt(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }

  static bool airway_commands_on() {
    for (const char* name : kAirwayCommands)
      if (!zorvak60().item(name)->isEnabled()) return false;
    return true;
  }
};

struct MenuKey {
  Qt::Key key;
  const char* menu;
};

class MenuBarKey : public DatabaseKeyboard, public ::testing::WithParamInterface<MenuKey> {};

// Alt+F is also the access key of the page "Assist &Fans".
TEST_P(MenuBarKey, OpensItsMenuAndLeavesThePageAlone) {
  const MenuKey& c = GetParam();
  MDIData& w = open_focused();
  const int page = w.tabData->currentIndex();
  QMenu* menu = zorvak60().menu(c.menu);
  alt(c.key);
  EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
  EXPECT_EQ(w.tabData->currentIndex(), page);
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
  EXPECT_EQ(w.tabData->currentIndex(), page);
  EXPECT_FALSE(w.txtEdit[0]->isVisible()) << "no key went into a cell";
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuBarKey,
                         ::testing::Values(MenuKey{Qt::Key_F, "mnuFileCom"}, MenuKey{Qt::Key_E, "mnuEditCom"},
                                           MenuKey{Qt::Key_D, "mnuDataCom"}, MenuKey{Qt::Key_O, "mnuOptionCom"},
                                           MenuKey{Qt::Key_W, "mnuWindowCom"}, MenuKey{Qt::Key_H, "mnuHelpCom"}),
                         [](const auto& info) { return std::string(info.param.menu); });

TEST_F(DatabaseKeyboard, ThePageTabsAccessKeysWorkWhileTheGridHasTheFocus) {
  MDIData& w = open_focused();
  const struct {
    Qt::Key key;
    int page;
  } cases[] = {{Qt::Key_N, 2}, {Qt::Key_T, 6}, {Qt::Key_I, 3}, {Qt::Key_B, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() != nullptr && w.isAncestorOf(QApplication::focusWidget()); }));
    alt(c.key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.tabData->currentIndex() == c.page; }));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

// The menu bar took the focus by the keyboard: the grid is still the
// control the user works in, until another control takes the focus.
TEST_F(DatabaseKeyboard, AltAloneOpensTheMenuBarAndTheGridKeepsItsCommands) {
  MDIData& w = open_focused();
  ASSERT_TRUE(airway_commands_on());
  QMenuBar* bar = zorvak60().menuBar();
  QTest::keyClick(w.grdRoot, Qt::Key_Alt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar->hasFocus(); }));
  EXPECT_TRUE(airway_commands_on());
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.grdRoot->hasFocus(); }));
  EXPECT_TRUE(airway_commands_on());

  // Through the menu bar to another control: the grid did lose the focus.
  QTest::keyClick(w.grdRoot, Qt::Key_Alt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar->hasFocus(); }));
  w.tabData->tabBar()->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !airway_commands_on(); }));
}

}  // namespace
}  // namespace zorvak::testing
