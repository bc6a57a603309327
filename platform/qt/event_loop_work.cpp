#include "platform/qt/event_loop_work.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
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
        w.window->close();  // its close event is held again while other work runs
      }
    });
  }
}

// A window as the user knows one: the main window, a child window inside it,
// a dialog or a message box; not a menu, a drop-down list or a tip.
bool is_window(const QWidget& widget) {
  const Qt::WindowType type = widget.windowType();
  if (type == Qt::Popup || type == Qt::ToolTip) return false;
  return widget.isWindow() || qobject_cast<const QMdiSubWindow*>(&widget) != nullptr;
}

// Watches every event of the application while work runs: holds back the
// close of each window that was there before the work began, and lets the
// windows shown during the work close.
class CloseHold : public QObject {
 public:
  using QObject::QObject;

  // The work's own windows are forgotten when the work ends.
  void forget_shown() { shown_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::Close) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !is_window(*widget)) return false;
    if (event->type() == QEvent::Show) {
      shown_.emplace_back(widget);
      return false;
    }
    if (std::find(shown_.begin(), shown_.end(), widget) != shown_.end()) return false;
    event->ignore();
    for (const Waiting& w : waiting())
      if (!w.command && w.window == widget) return true;
    waiting().push_back({QPointer<QWidget>(widget), {}});
    return true;
  }

 private:
  std::vector<QPointer<QWidget>> shown_;
};

// The one hold, made when the first work begins; it belongs to the
// application and ends with it.
CloseHold* close_hold() {
  static QPointer<CloseHold> hold;
  QCoreApplication* app = QCoreApplication::instance();
  if (hold.isNull() && app != nullptr) hold = new CloseHold(app);
  return hold.data();
}

}  // namespace

EventLoopWork::EventLoopWork() {
  if (g_depth++ == 0) {
    if (CloseHold* hold = close_hold()) QCoreApplication::instance()->installEventFilter(hold);
  }
}

EventLoopWork::~EventLoopWork() {
  if (--g_depth > 0) return;
  if (CloseHold* hold = close_hold()) {
    QCoreApplication::instance()->removeEventFilter(hold);
    hold->forget_shown();
  }
  if (!waiting().empty()) release_waiting();
}

void EventLoopWork::yield() {
  const EventLoopWork work;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool EventLoopWork::running() { return g_depth > 0; }

bool EventLoopWork::after_work(std::function<void()> command) {
  if (!running()) {
    command();
    return false;
  }
  waiting().push_back({nullptr, std::move(command)});
  return true;
}

}  // namespace zorvak
