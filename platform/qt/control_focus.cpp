#include "platform/qt/control_focus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <memory>

namespace zorvak {

namespace {

// Waits for the focus to leave the menu bar; runs `lost` when it settles on
// another control than `control`.
void await_return_from_menu_bar(QWidget& control, const std::function<void()>& lost) {
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(
      qApp, &QApplication::focusChanged, &control,
      [watched = QPointer<QWidget>(&control), lost, connection](QWidget*, QWidget* now) {
        // Between the bar and its menus, or no focus at all while another
        // application is active: the user has not turned anywhere yet.
        if (now == nullptr || qobject_cast<QMenuBar*>(now) != nullptr || qobject_cast<QMenu*>(now) != nullptr) return;
        QObject::disconnect(*connection);
        if (now != watched && lost) lost();
      });
}

}  // namespace

bool user_focus_change(QWidget& control, const QFocusEvent& event, const std::function<void()>& lost) {
  switch (event.reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
      return false;
    case Qt::MenuBarFocusReason:
      if (event.lostFocus()) await_return_from_menu_bar(control, lost);
      return false;
    default:
      return true;
  }
}

}  // namespace zorvak
