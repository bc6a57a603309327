// The rules of the main window's menus that Qt does not keep by itself:
// shortcuts of a hidden or disabled top menu do nothing; opening a menu, a message box, or switching
// to another window leaves the active child window and its menu state alone;
// a click does not check an item; commands without a handler are reported.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include "platform/core/error.h"
#include "platform/qt/qt_services.h"
#include "shell/mdi_child.h"
#include "shell/shell_wiring.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/modal.h"

namespace zorvak {
namespace {

using testing::ShellTest;

class MenuRules : public ShellTest {
 protected:
  MenuRules() {
    shell_registry().set_command("mnuDataComFind_Click", [this] { ++finds; });
  }
  void press_ctrl_f(ZORVAK60& w) {
    QTest::keyClick(w.windowHandle(), Qt::Key_F, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
  int finds = 0;
};

TEST_F(MenuRules, CtrlFDoesNothingWhileTheDatabaseMenuIsHiddenOrDisabled) {
  ZORVAK60& w = shown_main_window();
  press_ctrl_f(w);
  EXPECT_EQ(finds, 0) << "Database menu hidden at start-up";

  w.mnuWinSelCom_Click(0);
  press_ctrl_f(w);
  EXPECT_EQ(finds, 1) << "Database window active";

  w.mnuWinSelCom_Click(3);
  ASSERT_TRUE(w.item("mnuDataCom")->isVisible());
  ASSERT_FALSE(w.item("mnuDataCom")->isEnabled());
  press_ctrl_f(w);
  EXPECT_EQ(finds, 1) << "Database menu shown but disabled";
}

TEST_F(MenuRules, ItemsOfADisabledSubMenuDoNotRunEither) {
  std::vector<std::int16_t> calc;
  shell_registry().set_indexed_command("mnuDataCalc_Click", [&calc](std::int16_t i) { calc.push_back(i); });
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(0);
  w.item("mnuDataCalc", 2)->trigger();
  w.item("mnuDataComCalc")->setEnabled(false);
  w.item("mnuDataCalc", 3)->trigger();
  EXPECT_EQ(calc, std::vector<std::int16_t>{2});
}

// The state a change of focus must not touch.
struct MenuState {
  std::string window_tag, edit_tag;
  std::vector<bool> edit_items;
  const void* active;
  bool operator==(const MenuState&) const = default;
};

MenuState menu_state(ZORVAK60& w) {
  MenuState s{w.Tag("mnuWindowCom"), w.Tag("mnuEditCom"), {}, w.active_child()};
  for (const char* name : {"mnuFileComPrint", "mnuEditComCut", "mnuEditComCopy", "mnuEditComPaste",
                           "mnuEditComPasteIns", "mnuEditComInsert1"})
    s.edit_items.push_back(w.item(name)->isEnabled());
  return s;
}

TEST_F(MenuRules, OpeningAMenuAMessageBoxOrAnotherWindowLeavesTagsAndEditItems) {
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(0);
  w.mnuWinSelCom_Click(3);
  // As a focus handler of the window would leave it: a state that a second
  // activation of the CAD window would overwrite.
  w.Set_Tag("mnuEditCom", "node");
  w.item("mnuEditComCut")->setEnabled(true);
  const MenuState before = menu_state(w);

  // A menu opened with its access key and closed again. Qt counts the menu
  // shown at once; it is open when the X server shows it (and the menu has
  // the keyboard), and closed when the server has taken it off the screen.
  QTest::keyClick(w.windowHandle(), Qt::Key_E, Qt::AltModifier);
  QMenu* edit = w.menu("mnuEditCom");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(edit)) << "the menu did not open";
  QTest::keyClick(edit, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([edit] { return !edit->windowHandle()->isExposed(); })) << "the menu did not close";
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(menu_state(w), before) << "menu";

  // A message box, answered once the X server shows it.
  bool box_shown = false;
  testing::when_modal_shown([&box_shown](QWidget* box) {
    box_shown = QTest::qWaitForWindowExposed(box);
    static_cast<QMessageBox*>(box)->accept();
  });
  QtMessageBox().show(
      {"A note", "ZORVAK for Windows", MsgButtons::OkOnly, MsgIcon::Information, MsgDefault::First, false, ""});
  ASSERT_TRUE(box_shown) << "the message box did not open";
  // The main window takes the keyboard back (a window manager gives it back
  // by itself, after the box has left the screen).
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(menu_state(w), before) << "message box";

  // Another top-level window takes the focus, then the main window gets it back.
  QWidget other;
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(menu_state(w), before) << "other window active";
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(menu_state(w), before) << "back in the main window";
}

TEST_F(MenuRules, AClickLeavesTheCheckOfAnItemToItsHandler) {
  int clicks = 0;
  shell_registry().set_command("mnuGraphComAttach_Click", [&clicks] { ++clicks; });
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(2);
  w.item("mnuGraphComAttach")->trigger();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(w.item("mnuGraphComAttach")->isChecked());
}

TEST_F(MenuRules, ToolBarViewTwiceReturnsToolbarAndCheckToTheirFirstState) {
  ZORVAK60& w = shown_main_window();
  QAction* item = w.item("mnuOptionComTool");
  item->trigger();
  EXPECT_TRUE(w.tlbZORVAK()->isHidden());
  EXPECT_FALSE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(w.tlbZORVAK()->isHidden());
  EXPECT_TRUE(item->isChecked());
}

TEST_F(MenuRules, CommandsWithoutAHandlerDoNothingVisibleAndAreReported) {
  std::vector<std::string> keys;
  shell_registry().set_command("mnuDataComCheck_Click", {});  // as before the database folder registers it
  shell_registry().set_command("Show_All_Data", {});
  shell_registry().set_indexed_command("mnuDataKind_Click", {});
  ZORVAK60& w = shown_main_window();
  w.button("Check Data")->trigger();
  w.mnuWinSelCom_Click(0);
  w.item("mnuDataComCheck")->trigger();
  w.item("mnuDataKind", 6)->trigger();
  // The toolbar's "Check Data" runs the menu command, which has no handler either.
  EXPECT_EQ(unhandled(), (std::vector<std::string>{"mnuDataComCheck_Click", "Show_All_Data", "mnuDataComCheck_Click",
                                                   "mnuDataKind_Click(6)"}));
  EXPECT_TRUE(w.command_wired("mnuFileComNew"));
  EXPECT_TRUE(w.command_wired("mnuWindowComTile"));
  EXPECT_TRUE(w.command_wired("mnuWinSelCom"));
  shell_registry().set_key_command("tlbZORVAK_ButtonClick", [&keys](const std::string& k) { keys.push_back(k); });
  w.button("new")->trigger();
  EXPECT_EQ(keys, std::vector<std::string>{"new"});
}

TEST_F(MenuRules, InTheProgramACommandWithoutAHandlerSaysSo) {
  // A command whose window is not built yet once did nothing at all.
  shell_registry().set_command("mnuDataComCheck_Click", {});
  shell_registry().set_indexed_command("mnuDataKind_Click", {});
  shell_registry().set_command("Com_Calc_Flow_Click", {});
  announce_unbuilt_commands(shell_registry());
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(0);
  services.boxes.expect({"Sorry, 'Check and Fix Data' is not available in this version yet.", "ZORVAK for Windows",
                         MsgButtons::OkOnly, MsgIcon::Information, MsgDefault::First, false, ""});
  services.boxes.expect_text_containing("Sorry, '6 = Leak' is not available");
  services.boxes.expect_text_containing("Sorry, this command is not available in this version yet.");
  w.item("mnuDataComCheck")->trigger();
  w.item("mnuDataKind", 6)->trigger();
  shell_registry().run("Com_Calc_Flow_Click");  // a window's button has no menu item to name
  // What the windows look up or refresh quietly is no command of the user's.
  shell_registry().run("Empty_CAD_Lists");
  shell_registry().control(ChildKind::Cad, "picDraw");
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

TEST_F(MenuRules, AFailureEscapingAHandlerIsReportedWithTheItemsCaption) {
  shell_registry().set_command("mnuFileComSaveAs_Click", [] { throw RuntimeError(ErrorCode::Overflow); });
  services.boxes.expect({"Sorry !\rError occured on Save As menu.", "ZORVAK for Windows", MsgButtons::OkOnly,
                         MsgIcon::Exclamation, MsgDefault::First, false, ""});
  ZORVAK60& w = shown_main_window();
  w.item("mnuFileComSaveAs")->trigger();
}

}  // namespace
}  // namespace zorvak
