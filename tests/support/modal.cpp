#include "tests/support/modal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace zorvak::testing {

void when_modal_shown(std::function<void(QWidget*)> handler) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, handler]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    handler(modal);
  });
  timer->start();
}

}  // namespace zorvak::testing
