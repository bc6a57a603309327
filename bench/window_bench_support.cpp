#include "bench/window_bench_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "app/wiring.h"
#include "platform/qt/application.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak::bench {

QApplication* gui_application() {
  if (QApplication::instance() != nullptr) return qobject_cast<QApplication*>(QApplication::instance());
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  static int argc = 1;
  static char name[] = "zorvak_bench";
  static char* argv[] = {name, nullptr};
  // The program's own application, which runs each click and key as a
  // command. Never destroyed: made after Qt's own statics, it would be
  // destroyed before them, and its clean-up would reach what is already gone.
  static auto* application = new Application(argc, argv);
  return application;
}

void process_events() {
  // What one turn of the loop posts (a paint after a layout) runs in the next.
  for (int turn = 0; turn < 3; ++turn) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

namespace {

// Counts the events the application delivers while it lives.
class EventCount : public QObject {
 public:
  EventCount() { QCoreApplication::instance()->installEventFilter(this); }
  ~EventCount() override { QCoreApplication::instance()->removeEventFilter(this); }
  EventCount(const EventCount&) = delete;
  EventCount& operator=(const EventCount&) = delete;
  int delivered = 0;

 protected:
  bool eventFilter(QObject*, QEvent*) override {
    ++delivered;
    return false;
  }
};

}  // namespace

int settle(int turns) {
  EventCount count;
  for (int turn = 0; turn < turns; ++turn) {
    count.delivered = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (count.delivered == 0) return turn;
  }
  return turns;
}

bool wait_until(const std::function<bool()>& done, int ms) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() >= ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

WindowServices::WindowServices(std::int16_t answer_code)
    : answer_(answer_code), scope_(Services{this, nullptr, &pointer_, &clock_, this}) {}

std::int16_t WindowServices::show(const MessageBoxRequest&) {
  ++boxes_shown;
  return answer_;
}

std::string WindowServices::program_folder() const { return folder_.path().toStdString() + "/"; }

ProgramWindows::ProgramWindows(std::int16_t answer_code) : services_(answer_code) {
  if (gui_application() == nullptr) return;
  wire_application();
  Ini_File = services_.program_folder() + "zorvak.ini";
  ZORVAK60& window = zorvak60();
  window.resize(1280, 960);
  window.show();
  window.activateWindow();
  if (QTest::qWaitForWindowExposed(&window)) main_ = &window;
  process_events();
}

ProgramWindows::~ProgramWindows() {
  delete zorvak60_if_loaded();
  process_events();
}

}  // namespace zorvak::bench
