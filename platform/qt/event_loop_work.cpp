#include "platform/qt/event_loop_work.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <utility>
#include <vector>

namespace zorvak {

namespace {

int g_depth = 0;

// The commands that wait for the end of the work, in the order asked.
std::vector<std::function<void()>>& waiting() {
  static std::vector<std::function<void()>> list;
  return list;
}

// Hands what waited to the event loop, in order: it runs once control is
// back there, after the code that ran the work has returned; what comes due
// while other work runs waits again.
void release_waiting() {
  std::vector<std::function<void()>> list;
  list.swap(waiting());
  for (std::function<void()>& command : list)
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [command = std::move(command)] { EventLoopWork::after_work(command); });
}

}  // namespace

EventLoopWork::EventLoopWork() { ++g_depth; }

EventLoopWork::~EventLoopWork() {
  if (--g_depth > 0) return;
  // The user input the yields left in the queue (a click, a key, the window
  // manager's close) is taken up only when the event loop is woken: without
  // a new event from the window system it would wait there unseen.
  if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) loop->wakeUp();
  if (!waiting().empty() && QCoreApplication::instance() != nullptr) release_waiting();
}

void EventLoopWork::yield() {
  const EventLoopWork work;
  const NestedEvents nested;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool EventLoopWork::running() { return g_depth > 0; }

bool EventLoopWork::after_work(std::function<void()> command) {
  if (!running()) {
    command();
    return false;
  }
  waiting().push_back(std::move(command));
  return true;
}

}  // namespace zorvak
