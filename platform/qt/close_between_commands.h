// No window is closed, accepted, rejected or deleted under code that still
// uses it.
//
// A command (a menu item, a toolbar button, a dialog's button, a grid's key)
// runs to its end through every question, print box, dialog and yield it
// shows; the windows it reads must stay while it runs. Each of those modal
// steps lets the event loop run, and there a close may be asked by something
// other than the command's own code: a timer, the session's logout, the
// window manager, another command started inside the step (File > Exit).
//
// Every command and every piece of work, at whatever depth it runs, holds
// - each window that was open when it began (shown and not hidden since: a
//   window restored from a minimised state stays open),
// - the window whose own code it is (a child window's load, a dialog's
//   closing with its question), shown or not, and
// - for a command, each window its own code opens modeless and leaves open
//   (a child window it loads and shows, a modeless dialog), from the moment
//   the window or anything in it shows: the show and the activation that
//   follows let events run too.
// A close of a window held by a command and asked from an event loop nested
// deeper than the command's own code is held back; work holds its windows
// even against its own code. A held close is asked again once, in the order
// asked, after the outermost command or work that holds the window has
// ended; a dialog held in its accept() or done(n) is ended with that result
// then, not rejected, and signals its end only then, once it is hidden.
//
// A dialog a command waits on in exec() is not held by that command nor by
// those around it, whenever it was shown: exec() makes it modal (as it shows
// it, or when it waits on a dialog shown before; a dialog of the program
// says so also when it was modal already, program_dialog.h), and only the
// commands and work that begin inside it, in its own loop, hold it. So it
// always closes on its own buttons and its own code. The same holds for any
// window shown modal, or made modal while shown: it is not held by the
// commands that began before.
//
// A dialog ends once: a close, accept() or done() of a dialog that has ended
// and not been shown again changes nothing, not even its result, and signals
// nothing.
//
// What passes at once:
// - a close a command asks from its own code, at the event-loop depth that
//   code runs at (its dialog's OK or Close, File > Exit), unless a command
//   around it holds the window too;
// - the close of a window that no running command or work holds: the boxes
//   and dialogs a command shows and waits in, which are its own, closed from
//   their own event loops.
//
// The one place that keeps this rule. The program's application
// (application.h) hands it every event before delivery and runs each piece
// of user input as a command; the main window runs each menu command as one;
// EventLoopWork marks its work and its yields; a child window's load and a
// dialog's closing (form_dialog.h) are commands that hold their own window.
// Whether a window was open when a scope began, or opened by it, is known
// from stamps of one clock (the window's when shown and when made modal, the
// scope's when begun), so a scope costs nothing where no close arrives.
#pragma once

class QDialog;
class QEvent;
class QObject;
class QWidget;

namespace zorvak {

// A command from its start to its end. Scopes nest: a command started inside
// another's modal step (a button of its print box) is the inner command.
class CommandScope {
 public:
  CommandScope();
  // A command that runs the code of `window` itself (its load, its closing):
  // it holds that window too, shown or not.
  explicit CommandScope(const QWidget& window);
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

// For the application, before it delivers `event` to `receiver`: notes a
// window shown or hidden, and holds back the close of a window that a
// running command or work holds. Returns true for a close held back, which
// is then not delivered (the close fails, and is asked again later).
bool hold_before_delivery(QObject& receiver, QEvent& event);

// Whether a close of `dialog` asked now, with the result `result`, must wait
// for a command or work that holds it. When it must, it is held back as a
// close would be, and asked again later as done(result). For a dialog's
// done(), which closes through code of its own before the close event comes.
bool dialog_close_waits(QDialog& dialog, int result);

// For a dialog's exec(), before it waits: from now on the dialog is not
// held by the commands and work running, which wait on it, but only by those
// that begin in its own loop. exec() makes a shown dialog modal, which this
// rule sees by itself, but not one that was modal already.
void dialog_waited_on(QDialog& dialog);

// Whether `dialog` has ended (signalled finished() and is hidden) and has not
// been shown since: a done() of it then does nothing. For a dialog's done(),
// which runs code of its own before the close event comes.
bool dialog_has_ended(const QDialog& dialog);

}  // namespace zorvak
