#include "platform/qt/close_between_commands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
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

QWidget* as_window(QObject& object) {
  if (!object.isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(&object);
  return is_window(*widget) ? widget : nullptr;
}

// How deep the event processing that runs now is nested: the event loops
// running (the application's, each modal box's and dialog's) and the yields.
int g_nested_events = 0;
int event_depth() { return QThread::currentThread()->loopLevel() + g_nested_events; }

// One clock for the windows' shows and the scopes' beginnings: a window
// shown at a tick before a scope's was open when the scope began.
std::uint64_t g_clock = 0;

// The tick a window was shown at, kept on the window while it stays open;
// none (0) for a window not shown, or hidden since.
constexpr char kShownAt[] = "zorvak_shown_at";

std::uint64_t shown_at(const QWidget& window) {
  const QVariant tick = window.property(kShownAt);
  return tick.isValid() ? tick.toULongLong() : 0;
}

void note_shown(QWidget& window, bool spontaneous) {
  // The window manager restores a minimised window: it stays the one that
  // was open.
  if (spontaneous && shown_at(window) != 0) return;
  window.setProperty(kShownAt, QVariant::fromValue<qulonglong>(++g_clock));
}

void note_hidden(QWidget& window, bool spontaneous) {
  // Minimised by the window manager, the window is still open.
  if (spontaneous || shown_at(window) == 0) return;
  window.setProperty(kShownAt, QVariant());
}

enum class Kind { Command, Work };

struct Scope {
  Kind kind;
  int depth;                // the event depth the scope's own code runs at
  std::uint64_t began;      // its tick: the windows shown before it are its
  const QObject* own_code;  // the window whose own code it runs, or null
};

std::vector<Scope>& scopes() {
  static std::vector<Scope> list;
  return list;
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The outermost scope that holds `window` against a close asked now, or
// kNone. A command holds what was open when it began and the window whose
// code it runs, except against a close its own code asks, at its own depth;
// work holds them against every close.
std::size_t holder_of(const QWidget& window) {
  const std::vector<Scope>& list = scopes();
  if (list.empty()) return kNone;
  const int depth = event_depth();
  const std::uint64_t shown = shown_at(window);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Scope& scope = list[i];
    const bool uses = scope.own_code == &window || (shown != 0 && shown < scope.began);
    if (!uses) continue;
    if (scope.kind == Kind::Command && depth == scope.depth) continue;
    return i;
  }
  return kNone;
}

// A close held back, with the scope it waits for.
struct HeldClose {
  QPointer<QWidget> window;
  bool was_shown;                  // shown when the close was asked
  std::optional<int> done_result;  // a dialog's done(n), accept() included
  std::size_t holder;
};

std::vector<HeldClose>& held() {
  static std::vector<HeldClose> list;
  return list;
}

void hold(QWidget& window, std::size_t holder, std::optional<int> done_result) {
  for (const HeldClose& h : held())
    if (h.window == &window) return;  // asked once already: carried out once
  held().push_back({QPointer<QWidget>(&window), window.isVisible(), done_result, holder});
}

// A close that passed carries out what was held of the same window.
void forget_held(const QWidget& window) {
  std::vector<HeldClose>& list = held();
  for (auto it = list.begin(); it != list.end();) {
    it = it->window == &window ? list.erase(it) : it + 1;
  }
}

// Asks a held close again. A window gone meanwhile, or closed meanwhile, is
// passed over: each close is carried out once. A dialog whose done() was
// held is ended with that result, not rejected.
void ask_again(const HeldClose& h) {
  QWidget* window = h.window.data();
  if (window == nullptr || (h.was_shown && !window->isVisible())) return;
  auto* dialog = qobject_cast<QDialog*>(window);
  if (dialog != nullptr && h.done_result.has_value()) {
    dialog->done(*h.done_result);
  } else {
    window->close();  // held again if it comes due inside another command
  }
}

// Hands the closes that waited for the scope at `index` (or one inside it)
// to the event loop, in the order asked: they are asked once control is back
// there, after the code that held them has returned.
void release_held(std::size_t index) {
  std::vector<HeldClose> due;
  std::vector<HeldClose>& list = held();
  for (auto it = list.begin(); it != list.end();) {
    if (it->holder >= index) {
      due.push_back(std::move(*it));
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  for (HeldClose& h : due) QTimer::singleShot(0, app, [h = std::move(h)] { ask_again(h); });
}

void begin(Kind kind, const QObject* own_code) { scopes().push_back({kind, event_depth(), ++g_clock, own_code}); }

void end() {
  scopes().pop_back();
  if (!held().empty()) release_held(scopes().size());
}

bool hold_close(QWidget& window, QEvent& event) {
  const std::size_t holder = holder_of(window);
  if (holder == kNone) {
    forget_held(window);
    return false;
  }
  event.ignore();
  // A dialog's done(n) closes it with its result set: ended with it later.
  auto* dialog = qobject_cast<QDialog*>(&window);
  std::optional<int> done_result;
  if (dialog != nullptr && dialog->result() != QDialog::Rejected) done_result = dialog->result();
  hold(window, holder, done_result);
  return true;
}

}  // namespace

CommandScope::CommandScope() { begin(Kind::Command, nullptr); }
CommandScope::CommandScope(const QWidget& window) { begin(Kind::Command, &window); }
CommandScope::~CommandScope() { end(); }

WorkScope::WorkScope() { begin(Kind::Work, nullptr); }
WorkScope::~WorkScope() { end(); }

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

bool hold_before_delivery(QObject& receiver, QEvent& event) {
  switch (event.type()) {
    case QEvent::Show:
      if (QWidget* window = as_window(receiver)) note_shown(*window, event.spontaneous());
      return false;
    case QEvent::Hide:
      if (QWidget* window = as_window(receiver)) note_hidden(*window, event.spontaneous());
      return false;
    case QEvent::Close:
      if (QWidget* window = as_window(receiver)) return hold_close(*window, event);
      return false;
    default:
      return false;
  }
}

bool dialog_close_waits(QDialog& dialog, int result) {
  const std::size_t holder = holder_of(dialog);
  if (holder == kNone) return false;
  hold(dialog, holder, result);
  return true;
}

}  // namespace zorvak
