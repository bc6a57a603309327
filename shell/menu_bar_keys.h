// The Alt+letter keys of the main window's menu bar.
//
// Qt lets a control's access key (a tab "Assist &Fans", a frame "&Wetness
// Selection") share a key with a top menu ("&File", "&Window") in the same
// window, and then hands the key to the control. Here the menu bar keeps its
// own: the Alt+letter of a shown top menu opens that menu (its first item
// chosen, as a menu opened by its key is), whichever control of the main
// window or its child windows has the focus; a disabled one stays shut and
// takes the key all the same. Any other Alt+letter goes on to the active child
// window's own access keys. Dialogs and open menus keep every key.
#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMainWindow;

namespace zorvak {

class MenuBarKeys : public QObject {
 public:
  // Watches the application's key events for `window`, whose child it becomes.
  explicit MenuBarKeys(QMainWindow& window);

  // The top menu whose access key `key` is: a shown top menu of the menu bar
  // whose caption marks the letter pressed with Alt alone; null for any other key.
  QAction* menu_of_key(const QKeyEvent& key) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void open(QAction& menu) const;

  QMainWindow& window_;
};

}  // namespace zorvak
