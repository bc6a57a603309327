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
#include <QWindow>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/after_commands.h"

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

// The window `widget` is part of (itself when it is one); none for the
// contents of a menu or a tip.
QWidget* window_of(QWidget& widget) {
  QWidget* w = &widget;
  while (!w->isWindow() && qobject_cast<const QMdiSubWindow*>(w) == nullptr) {
    w = w->parentWidget();
    if (w == nullptr) return nullptr;
  }
  return is_window(*w) ? w : nullptr;
}

// How deep the event processing that runs now is nested: the event loops
// running (the application's, each modal box's and dialog's) and the yields.
int g_nested_events = 0;
int event_depth() { return QThread::currentThread()->loopLevel() + g_nested_events; }

// One clock for the windows' shows and the scopes' beginnings: a window
// shown at a tick before a scope's was open when the scope began.
std::uint64_t g_clock = 0;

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

// ---- What is kept on a window while it is shown ------------------------------------------------

// The tick the window was shown at; none (0) for a window not shown, or
// hidden since.
constexpr char kShownAt[] = "zorvak_shown_at";
// The event depth of the command code that showed it; none when it was shown
// from a loop nested deeper than any running command's own code.
constexpr char kOpenedAt[] = "zorvak_opened_at";
// The tick since which the shown window is modal: shown so (exec() shows a
// dialog modal), or made so since (exec() of a dialog already shown).
constexpr char kModalSince[] = "zorvak_modal_since";
// A dialog's result once it has ended (signalled finished()), until it is
// shown again.
constexpr char kEndedWith[] = "zorvak_ended_with";
// On a dialog or a window's handle: its signals are watched.
constexpr char kWatched[] = "zorvak_watched";

std::uint64_t tick_of(const QObject& object, const char* name) {
  const QVariant tick = object.property(name);
  return tick.isValid() ? tick.toULongLong() : 0;
}

void set_tick(QObject& object, const char* name, std::uint64_t tick) {
  object.setProperty(name, tick != 0 ? QVariant::fromValue<qulonglong>(tick) : QVariant());
}

struct Stamp {
  std::uint64_t shown = 0;
  int opened_at = -1;
  std::uint64_t modal_since = 0;
};

Stamp stamp_of(const QWidget& window) {
  Stamp stamp;
  stamp.shown = tick_of(window, kShownAt);
  if (stamp.shown == 0) return stamp;
  const QVariant opened = window.property(kOpenedAt);
  stamp.opened_at = opened.isValid() ? opened.toInt() : -1;
  stamp.modal_since = tick_of(window, kModalSince);
  return stamp;
}

void note_modality(QWidget& window, bool modal) {
  if (tick_of(window, kShownAt) == 0) return;  // noted when it is shown
  if (!modal) {
    set_tick(window, kModalSince, 0);
  } else if (tick_of(window, kModalSince) == 0) {
    set_tick(window, kModalSince, ++g_clock);
  }
}

// A dialog's end and a change of a window's modality are signals, not
// events: they are watched from the window's first show.
void watch(QWidget& window) {
  auto* dialog = qobject_cast<QDialog*>(&window);
  if (dialog != nullptr && !dialog->property(kWatched).isValid()) {
    dialog->setProperty(kWatched, true);
    // An end after which the dialog stands (shown again by a handler of the
    // same finished()) is no end of this showing.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog](int result) {
      if (!dialog->isVisible()) dialog->setProperty(kEndedWith, result);
    });
  }
  QWindow* handle = window.windowHandle();
  if (handle != nullptr && !handle->property(kWatched).isValid()) {
    handle->setProperty(kWatched, true);
    QWidget* shown = &window;
    QObject::connect(handle, &QWindow::modalityChanged, shown,
                     [shown](Qt::WindowModality modality) { note_modality(*shown, modality != Qt::NonModal); });
  }
}

// Noted at the first Show of the window or of anything in it: a child
// window activates (and lets events run) when its contents show, before it
// has its own Show.
void note_shown(QWidget& window) {
  // Shown already: the rest of the same show, or the window manager
  // restoring a minimised window, which stays the one that was open.
  if (tick_of(window, kShownAt) != 0) return;
  const std::uint64_t tick = ++g_clock;
  set_tick(window, kShownAt, tick);
  const int depth = event_depth();
  const std::vector<Scope>& list = scopes();
  const bool by_command_code = !list.empty() && list.back().depth == depth;
  window.setProperty(kOpenedAt, by_command_code ? QVariant(depth) : QVariant());
  set_tick(window, kModalSince, window.isModal() ? tick : 0);
  window.setProperty(kEndedWith, QVariant());
  watch(window);
}

void note_hidden(QWidget& window, bool spontaneous) {
  // Minimised by the window manager, the window is still open.
  if (spontaneous) return;
  set_tick(window, kShownAt, 0);
}

// ---- The dialogs whose done() goes on after a close that did not happen ------------------------

// QDialog::done() signals the dialog's end (accepted() or rejected(), then
// finished()) whatever its close did. When the close is held, the dialog's
// signals are silenced until the next event delivered to it: the rest of
// that done() sends it none, and every later close, show or change does.
std::vector<QPointer<QDialog>> g_silenced;

void silence(QDialog& dialog) {
  if (dialog.signalsBlocked()) return;  // silenced already, or by its own code
  dialog.blockSignals(true);
  g_silenced.emplace_back(&dialog);
}

void let_speak(const QObject& receiver) {
  for (auto it = g_silenced.begin(); it != g_silenced.end();) {
    QDialog* dialog = it->data();
    if (dialog != nullptr && dialog != &receiver) {
      ++it;
      continue;
    }
    if (dialog != nullptr) dialog->blockSignals(false);
    it = g_silenced.erase(it);
  }
}

// ---- Holding ---------------------------------------------------------------------------------

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Whether `scope` uses `window`: the window whose own code it runs, a window
// open when it began, or one a command's own code has shown since. A window
// made modal after the scope began (shown by exec(), or waited on in exec()
// since) is one the scope waits on, not one it uses: it ends on its own
// buttons and code, which run in its loop.
bool uses(const Scope& scope, const QWidget& window, const Stamp& stamp) {
  if (scope.own_code == &window) return true;
  if (stamp.shown == 0 || stamp.modal_since > scope.began) return false;
  if (stamp.shown < scope.began) return true;
  return scope.kind == Kind::Command && stamp.opened_at == scope.depth;
}

// The outermost scope that holds `window` against a close asked now, or
// kNone. A command holds what it uses except against a close its own code
// asks, at its own depth; work holds it against every close.
std::size_t holder_of(const QWidget& window) {
  const std::vector<Scope>& list = scopes();
  if (list.empty()) return kNone;
  const int depth = event_depth();
  const Stamp stamp = stamp_of(window);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Scope& scope = list[i];
    if (!uses(scope, window, stamp)) continue;
    if (scope.kind == Kind::Command && depth == scope.depth) continue;
    return i;
  }
  return kNone;
}

// A close held back, with the scope it waits for.
struct HeldClose {
  QPointer<QWidget> window;
  std::uint64_t shown_at;          // the showing it was asked of; 0: not shown yet (loading)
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
  held().push_back({QPointer<QWidget>(&window), tick_of(window, kShownAt), done_result, holder});
}

// A close that passed carries out what was held of the same window.
void forget_held(const QWidget& window) {
  std::vector<HeldClose>& list = held();
  for (auto it = list.begin(); it != list.end();) {
    it = it->window == &window ? list.erase(it) : it + 1;
  }
}

// Asks a held close again. A window gone meanwhile, or closed (or hidden)
// meanwhile, is passed over, also when it has been shown anew since: each
// close is carried out once, on the showing it was asked of. A window asked
// to close while it loaded, before it showed, is closed. A dialog whose
// done() was held is ended with that result, not rejected.
void ask_again(const HeldClose& h) {
  QWidget* window = h.window.data();
  if (window == nullptr || (h.shown_at != 0 && tick_of(*window, kShownAt) != h.shown_at)) return;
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
  if (scopes().empty()) outermost_command_ended();
}

bool hold_close(QWidget& window, QEvent& event) {
  const std::size_t holder = holder_of(window);
  if (holder == kNone) {
    forget_held(window);
    return false;
  }
  event.ignore();
  std::optional<int> done_result;
  if (auto* dialog = qobject_cast<QDialog*>(&window)) {
    // A dialog's done(n) closes it with its result set: ended with it later.
    if (dialog->result() != QDialog::Rejected) done_result = dialog->result();
    silence(*dialog);
  }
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
  if (!g_silenced.empty()) let_speak(receiver);
  switch (event.type()) {
    case QEvent::Show:
      if (receiver.isWidgetType()) {
        QWidget* window = window_of(static_cast<QWidget&>(receiver));
        if (window != nullptr && window->isVisible()) note_shown(*window);
      }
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

void dialog_waited_on(QDialog& dialog) {
  if (tick_of(dialog, kShownAt) != 0) set_tick(dialog, kModalSince, ++g_clock);
}

bool dialog_has_ended(const QDialog& dialog) { return !dialog.isVisible() && dialog.property(kEndedWith).isValid(); }

}  // namespace zorvak
