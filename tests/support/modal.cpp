#include "tests/support/modal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zorvak::testing {

namespace {

// Whether the user can see `modal` and click it: shown, and its window on
// the screen. Under a window manager a dialog is visible a moment before it
// is mapped, and meanwhile it may still have the size of a widget never laid
// out (its buttons of no height), so that a click at a button's middle misses.
bool on_the_screen(const QWidget& modal) {
  const QWindow* window = modal.windowHandle();
  return modal.isVisible() && window != nullptr && window->isExposed();
}

}  // namespace

void when_modal_shown(std::function<void(QWidget*)> handler) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, handler]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !on_the_screen(*modal)) return;
    timer->stop();
    timer->deleteLater();
    handler(modal);
  });
  timer->start();
}

}  // namespace zorvak::testing
