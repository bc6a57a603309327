// Work that lets the event loop run before it ends: a print that lets the
// windows repaint after each row, a page switch that lets its page show, the
// refresh after a print.
//
// While such work runs it holds windows and grids that an event could free: a
// close of the main window, of a child window or of a dialog, or a command
// that closes them (File New, Open, Exit). So, for as long as an
// EventLoopWork object lives (the outermost one, when they nest):
// - yield() lets queued events run, but no user input: a click or a key waits
//   in the queue until the work is over;
// - a window asked to close (by the window manager, or by code), be it the
//   main window, a child window or a dialog, does not close: its close event
//   is held back and the close is asked again once the work has ended. A
//   window shown during the work (the print's question, the print box, a
//   failure message) is the work's own and closes as usual;
// - a menu or toolbar command started meanwhile (by a timer, say) waits and
//   runs once the work has ended (after_work).
// Nothing asked during the work is lost; it only waits for the work's end.
#pragma once

#include <functional>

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

  // Runs `command` now when no work runs; otherwise keeps it and runs it once
  // the outermost work has ended. Returns true when it was kept.
  static bool after_work(std::function<void()> command);
};

}  // namespace zorvak
