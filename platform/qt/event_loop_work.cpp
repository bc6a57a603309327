#include "platform/qt/event_loop_work.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

namespace zorvak {

namespace {

int g_depth = 0;

// What waits for the end of the work, in the order it was asked.
struct Waiting {
  QPointer<QWidget> window;       // a window to close, or null
  std::function<void()> command;  // else a command to run
};

std::vector<Waiting>& waiting() {
  static std::vector<Waiting> list;
  return list;
}

// Hands what waited to the event loop, in order: it runs once control is
// back there, after the code that ran the work has returned. A window freed
// meanwhile is passed over; what comes due while other work runs waits again.
void release_waiting() {
  std::vector<Waiting> list;
  list.swap(waiting());
  for (Waiting& w : list) {
    QTimer::singleShot(0, QCoreApplication::instance(), [w = std::move(w)] {
      if (w.command) {
        EventLoopWork::after_work(w.command);
      } else if (!w.window.isNull()) {
        w.window->close();  // its close event asks defer_close again
      }
    });
  }
}

}  // namespace

EventLoopWork::EventLoopWork() { ++g_depth; }

EventLoopWork::~EventLoopWork() {
  if (--g_depth == 0 && !waiting().empty()) release_waiting();
}

void EventLoopWork::yield() {
  const EventLoopWork work;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool EventLoopWork::running() { return g_depth > 0; }

bool EventLoopWork::defer_close(QWidget& window, QCloseEvent& event) {
  if (!running()) return false;
  event.ignore();
  for (const Waiting& w : waiting())
    if (!w.command && w.window == &window) return true;
  waiting().push_back({QPointer<QWidget>(&window), {}});
  return true;
}

bool EventLoopWork::after_work(std::function<void()> command) {
  if (!running()) {
    command();
    return false;
  }
  waiting().push_back({nullptr, std::move(command)});
  return true;
}

}  // namespace zorvak
