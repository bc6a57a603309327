// Work that lets the event loop run before it ends: a print that lets the
// windows repaint after each row, a page switch that lets its page show, the
// refresh after a print.
//
// While such work runs it holds windows and grids that an event could free: a
// close of the main window, of a child window or of a dialog, or a command
// that closes them (File New, Open, Exit). So, for as long as an
// EventLoopWork object lives (the outermost one, when they nest):
// - yield() lets queued events run, but no user input: a click, a key or the
//   window manager's close (a click on the close box) waits in the queue
//   until the work is over, and is taken up then;
// - a window open before the work does not close: the close waits for the
//   end of the work, and of the command that runs it when that command holds
//   the window too (close_between_commands.h, which keeps that rule for
//   every command);
// - a menu or toolbar command started meanwhile (by a timer, say) waits and
//   runs once the work has ended (after_work).
#pragma once

#include <functional>

#include "platform/qt/close_between_commands.h"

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

 private:
  WorkScope hold_;
};

}  // namespace zorvak
