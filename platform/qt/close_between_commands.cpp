#include "platform/qt/close_between_commands.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace zorvak {

namespace {

// A window as the user knows one: the main window, a child window inside it,
// a dialog or a message box; not a menu, a drop-down list or a tip.
bool is_window(const QWidget& widget) {
  const Qt::WindowType type = widget.windowType();
  if (type == Qt::Popup || type == Qt::ToolTip) return false;
  return widget.isWindow() || qobject_cast<const QMdiSubWindow*>(&widget) != nullptr;
}

// How deep the event processing that runs now is nested: the event loops
// running (the application's, each modal box's and dialog's) and the yields.
int g_nested_events = 0;
int event_depth() { return QThread::currentThread()->loopLevel() + g_nested_events; }

enum class Kind { Command, Work };

struct Scope {
  Kind kind;
  int depth;  // the event depth the scope's own code runs at
};

// A close held back, with the result its dialog was given when the close
// came from the dialog's accept() or done().
struct HeldClose {
  QPointer<QWidget> window;
  int dialog_result;
};

// Asks a held close again. A window gone or closed meanwhile is passed over:
// each close is carried out once. A dialog whose accept() (or done() with a
// result) was held is ended with that result, not rejected.
void ask_again(const HeldClose& held) {
  QWidget* window = held.window.data();
  if (window == nullptr || !window->isVisible()) return;
  auto* dialog = qobject_cast<QDialog*>(window);
  if (dialog != nullptr && held.dialog_result != QDialog::Rejected) {
    dialog->done(held.dialog_result);
  } else {
    window->close();  // held again if it comes due inside another command
  }
}

// Watches the close of every window while a command or work runs.
class CloseHold : public QObject {
 public:
  using QObject::QObject;

  void begin(Kind kind) {
    if (scopes_.empty()) {
      QCoreApplication::instance()->installEventFilter(this);
      note_open_windows();
    }
    scopes_.push_back({kind, event_depth()});
  }

  void end() {
    scopes_.pop_back();
    if (!scopes_.empty()) return;
    QCoreApplication::instance()->removeEventFilter(this);
    open_before_.clear();
    std::vector<HeldClose> held;
    held.swap(held_);
    // Asked from the event loop, once control is back there, after the code
    // that ran the command has returned.
    for (HeldClose& h : held) QTimer::singleShot(0, QCoreApplication::instance(), [h] { ask_again(h); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !is_window(*widget) || !open_before(widget)) return false;
    if (asked_by_the_command()) return false;
    event->ignore();
    for (const HeldClose& h : held_)
      if (h.window == widget) return true;
    auto* dialog = qobject_cast<QDialog*>(widget);
    held_.push_back({QPointer<QWidget>(widget), dialog != nullptr ? dialog->result() : QDialog::Rejected});
    return true;
  }

 private:
  // The windows shown when the outermost scope began; every other window is
  // shown during it and is its own.
  void note_open_windows() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible() || !is_window(*top)) continue;
      open_before_.emplace_back(top);
      for (QMdiSubWindow* child : top->findChildren<QMdiSubWindow*>())
        if (child->isVisible()) open_before_.emplace_back(child);
    }
  }

  bool open_before(const QWidget* widget) const {
    return std::find(open_before_.begin(), open_before_.end(), widget) != open_before_.end();
  }

  // A command's own code runs at the depth the command began at; a close
  // delivered deeper comes from an event loop the command let run.
  bool asked_by_the_command() const {
    const Scope& inner = scopes_.back();
    return inner.kind == Kind::Command && event_depth() == inner.depth;
  }

  std::vector<Scope> scopes_;
  std::vector<QPointer<QWidget>> open_before_;
  std::vector<HeldClose> held_;
};

// The one hold, made when the first scope begins; it belongs to the
// application and ends with it. Without an application nothing is held.
CloseHold* close_hold() {
  static QPointer<CloseHold> hold;
  QCoreApplication* app = QCoreApplication::instance();
  if (hold.isNull() && app != nullptr) hold = new CloseHold(app);
  return hold.data();
}

// The hold a scope began in: it ends in the same one even when the
// application has gone meanwhile.
CloseHold* begin_scope(Kind kind) {
  CloseHold* hold = close_hold();
  if (hold != nullptr) hold->begin(kind);
  return hold;
}

std::vector<QPointer<CloseHold>>& scope_holds() {
  static std::vector<QPointer<CloseHold>> holds;
  return holds;
}

void enter(Kind kind) { scope_holds().emplace_back(begin_scope(kind)); }

void leave() {
  const QPointer<CloseHold> hold = scope_holds().back();
  scope_holds().pop_back();
  if (!hold.isNull()) hold->end();
}

}  // namespace

CommandScope::CommandScope() { enter(Kind::Command); }
CommandScope::~CommandScope() { leave(); }

WorkScope::WorkScope() { enter(Kind::Work); }
WorkScope::~WorkScope() { leave(); }

NestedEvents::NestedEvents() { ++g_nested_events; }
NestedEvents::~NestedEvents() { --g_nested_events; }

bool starts_command(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace zorvak
