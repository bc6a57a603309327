// Where the keyboard focus of a window is, read from the window itself.
//
// QWidget::hasFocus() is true only while the widget's window is the active
// one, and when a window becomes active is the window manager's choice (with
// none, the X server's): a test that asks it right after a dialog put the
// focus back on a field races the window manager. The window's own focus
// widget is set at once, whether the window is active yet or not, and is
// where the keys go once it is.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zorvak::testing {

// Whether `widget` is the focus widget of its window.
inline bool has_window_focus(const QWidget* widget) { return widget->window()->focusWidget() == widget; }

// Asks for `window` to be made the active window and waits until it is the
// application's active window. QTest::qWaitForWindowActive is no wait for a
// dialog: Qt counts a window active while its transient parent is, so it
// returns at once for a dialog over the active main window, before the
// dialog has the keyboard.
[[nodiscard]] inline bool activate_and_wait(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

}  // namespace zorvak::testing
