// Work that lets the event loop run before it ends: a print that lets the
// windows repaint after each row, a page switch that lets its page show, the
// refresh after a print.
//
// While such work runs it holds windows and grids that an event could free: a
// close of the main window or of a child window, or a command that closes
// them (File New, Open, Exit). So, for as long as an EventLoopWork object
// lives (the outermost one, when they nest):
// - yield() lets queued events run, but no user input: a click or a key waits
//   in the queue until the work is over;
// - a window asked to close (by the window manager, or by code) does not
//   close: its close event is ignored and the close is asked again once the
//   work has ended (defer_close);
// - a menu or toolbar command started meanwhile (by a timer, say) waits and
//   runs once the work has ended (after_work).
// Nothing asked during the work is lost; it only waits for the work's end.
#pragma once

#include <functional>

class QCloseEvent;
class QWidget;

namespace zorvak {

class EventLoopWork {
 public:
  EventLoopWork();
  ~EventLoopWork();
  EventLoopWork(const EventLoopWork&) = delete;
  EventLoopWork& operator=(const EventLoopWork&) = delete;

  // Lets pending events other than user input run. A call outside any work
  // is work of its own for as long as it runs.
  static void yield();

  // Whether work is running.
  static bool running();

  // For a window's close event: while work runs, ignores the event, keeps
  // `window` and closes it again once the outermost work has ended, and
  // returns true; otherwise returns false and leaves the event alone.
  static bool defer_close(QWidget& window, QCloseEvent& event);

  // Runs `command` now when no work runs; otherwise keeps it and runs it once
  // the outermost work has ended. Returns true when it was kept.
  static bool after_work(std::function<void()> command);
};

}  // namespace zorvak
