#include "tests/support/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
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

// Longer than any command takes to show its dialog, even under the
// sanitizers on a loaded machine; far shorter than the test's own timeout.
constexpr qint64 kLongestWaitMs = 120'000;

}  // namespace

void when_modal_shown(std::function<void(QWidget*)> handler) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(timer, &QTimer::timeout, [timer, handler, waited]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    const bool shown = on_the_screen(*modal);
    if (!shown && !waited.hasExpired(kLongestWaitMs)) return;
    timer->stop();
    timer->deleteLater();
    if (shown) {
      handler(modal);
      return;
    }
    // The test stands in the dialog's loop: a failure that says what stands,
    // rather than a test that hangs until it is killed.
    ADD_FAILURE() << "the modal " << modal->metaObject()->className() << " \"" << modal->windowTitle().toStdString()
                  << "\" never came on the screen; closed";
    modal->close();
  });
  timer->start();
}

}  // namespace zorvak::testing
