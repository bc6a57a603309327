// A window closes only between commands.
//
// A command (a menu item, a toolbar button, a dialog's button, a grid's key)
// runs to its end through every question, print box, dialog and yield it
// shows; the windows it reads must stay while it runs. Each of those modal
// steps lets the event loop run, and there a close may be asked by something
// other than the command: a timer, the session's logout, the window manager.
// Such a close of a window that was open when the outermost command (or work)
// began is held back and asked again, once and in the order asked, when that
// command has ended. A dialog held in its accept() is accepted then, not
// rejected.
//
// What passes at once:
// - a close the command asks itself, from its own code (its dialog's OK or
//   Close, File > Exit): it is asked at the event-loop level the command runs
//   at, while a close asked by anything else arrives in a loop nested deeper;
// - the close of a window shown during the command (its question, its print
//   box, its dialog): that window is the command's own. A window restored by
//   the window manager from a minimised state is not shown by the command.
//
// Work that lets the event loop run (EventLoopWork) holds the windows open
// before it began just as strictly, even against its own code, as the rows it
// prints are read from them.
//
// This file keeps the rule; the application (application.h) marks each
// user-input event as a command, the main window marks each menu command,
// and EventLoopWork marks its work and its yields.
#pragma once

class QEvent;

namespace zorvak {

// A command from its start to its end. Scopes nest: a command started inside
// another's modal step (a button of its print box) is the inner command.
class CommandScope {
 public:
  CommandScope();
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;
};

// Work that lets the event loop run: it holds every window open before it
// began, whoever asks for the close.
class WorkScope {
 public:
  WorkScope();
  ~WorkScope();
  WorkScope(const WorkScope&) = delete;
  WorkScope& operator=(const WorkScope&) = delete;
};

// Event processing that the running code starts itself (a yield): events
// delivered inside it come from the loop, not from that code.
class NestedEvents {
 public:
  NestedEvents();
  ~NestedEvents();
  NestedEvents(const NestedEvents&) = delete;
  NestedEvents& operator=(const NestedEvents&) = delete;
};

// Whether `event` is user input that starts a command: a press, a release or
// a double click of a mouse button, a key, a shortcut, a wheel turn or a
// context-menu request.
bool starts_command(const QEvent& event);

}  // namespace zorvak
