/*
 * Filters the application's key events and claims Alt+letter for the menu bar before a control can
 * use it. Such a key comes through twice: as ShortcutOverride, which is only accepted, and then as
 * KeyPress, which opens the menu.
 */
#include "shell/menu_bar_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace zorvak {

MenuBarKeys::MenuBarKeys(QMainWindow& window) : QObject(&window), window_(window) { qApp->installEventFilter(this); }

QAction* MenuBarKeys::menu_of_key(const QKeyEvent& key) const {
  if (key.modifiers() != Qt::AltModifier) return nullptr;
  for (QAction* action : window_.menuBar()->actions()) {
    if (action->menu() == nullptr || !action->isVisible()) continue;
    // For "&File" the mnemonic is Alt+F; a caption without a marked letter gives an empty
    // sequence, which must be ruled out before [0] is read.
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    if (!mnemonic.isEmpty() && mnemonic[0].key() == key.key()) return action;
  }
  return nullptr;
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  // MDI children are embedded, so window() of their controls is the main window too, while a
  // dialog is a window of its own.
  if (widget == nullptr || widget->window() != &window_) return false;
  if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr) return false;
  QAction* menu = menu_of_key(*static_cast<QKeyEvent*>(event));
  if (menu == nullptr) return false;
  // Taking the shortcut stage keeps the controls' access keys away from the
  // key; it then arrives as a key press, which opens the menu.
  event->accept();
  if (type == QEvent::KeyPress) open(*menu);
  return true;
}

void MenuBarKeys::open(QAction& menu) const {
  if (!menu.isEnabled()) return;
  window_.menuBar()->setActiveAction(&menu);
  for (QAction* item : menu.menu()->actions()) {
    if (item->isSeparator() || !item->isVisible() || !item->isEnabled()) continue;
    menu.menu()->setActiveAction(item);
    return;
  }
}

}  // namespace zorvak
