// The status bar follows the lock keys as the X server has them and the
// Insert presses the program sees.
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "shell/key_locks.h"
#include "shell/status_panels.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

// After the Qt headers (X11 defines macros that Qt uses as names).
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace zorvak {
namespace {

using testing::ShellTest;

Display* x_display() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->display();
}

// Locks or unlocks the modifiers of `mask` on the X server, as a press of the
// lock key would.
void lock(unsigned mask, bool on) {
  Display* d = x_display();
  XkbLockModifiers(d, XkbUseCoreKbd, mask, on ? mask : 0);
  XSync(d, False);
}

TEST_F(ShellTest, CapsAndNumPanelsFollowTheLocksOfTheKeyboard) {
  if (x_display() == nullptr) GTEST_SKIP() << "not on X11";
  const unsigned num_mask = XkbKeysymToModifiers(x_display(), XK_Num_Lock);
  ZORVAK60& w = zorvak60();
  StatusPanels& panels = w.stbZORVAK();
  lock(LockMask | num_mask, false);
  panels.refresh();
  EXPECT_FALSE(panels.panel(3)->isEnabled());
  EXPECT_FALSE(panels.panel(4)->isEnabled());

  lock(LockMask, true);
  EXPECT_TRUE(read_key_locks()->caps);
  panels.refresh();
  EXPECT_TRUE(panels.panel(3)->isEnabled());
  EXPECT_FALSE(panels.panel(4)->isEnabled());

  ASSERT_NE(num_mask, 0u);
  lock(num_mask, true);
  panels.refresh();
  EXPECT_TRUE(panels.panel(4)->isEnabled());

  lock(LockMask | num_mask, false);
  panels.refresh();
  EXPECT_FALSE(panels.panel(3)->isEnabled());
  EXPECT_FALSE(panels.panel(4)->isEnabled());
}

TEST_F(ShellTest, InsPanelTogglesWithEachInsertPress) {
  ZORVAK60& w = shown_main_window();
  QLabel* ins = w.stbZORVAK().panel(5);
  EXPECT_FALSE(ins->isEnabled());
  QTest::keyClick(w.windowHandle(), Qt::Key_Insert);
  EXPECT_TRUE(ins->isEnabled());
  QTest::keyClick(w.windowHandle(), Qt::Key_A);
  EXPECT_TRUE(ins->isEnabled());
  QTest::keyClick(w.windowHandle(), Qt::Key_Insert);
  EXPECT_FALSE(ins->isEnabled());
}

TEST_F(ShellTest, TimePanelFollowsTheClock) {
  ZORVAK60& w = zorvak60();
  services.clock.set({2024, 1, 2, 23, 59, 58, 0.0});
  w.stbZORVAK().refresh();
  EXPECT_EQ(w.stbZORVAK().panel(2)->text().toStdString(), "23:59");
  services.clock.advance_seconds(3);
  EXPECT_TRUE(QTest::qWaitFor([&w] { return w.stbZORVAK().panel(2)->text() == "00:00"; }, 3000));
}

}  // namespace
}  // namespace zorvak
