// The whole program as it is wired, for the tests of the windows a command
// opens itself: the main window shown, the sample network, a printer of the
// system whose paper is a PDF file, and the ways a timer asks a window to
// close while the command's modal step lets the event loop run.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/menu_table.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/asked_end.h"

namespace zorvak::testing {

inline constexpr const char* kExitQuestion = "Do you really want to exit the application?";

// Counts the closes a window is given: a close held back never reaches it.
class CloseCount : public QObject {
 public:
  explicit CloseCount(QWidget& window) { window.installEventFilter(this); }
  int closes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) ++closes;
    return false;
  }
};

// What the timer saw when it asked the close.
struct Asked {
  bool asked = false;
  bool in_work = false;      // while work that lets events run went on (a print)
  bool still_shown = false;  // the window right after the close was asked
  bool still_there = false;  // the window object right after (and a turn of the loop)
};

// Asks `window` (if any) to close as `ask` says and notes what it saw.
void ask_now(QWidget* window, Ask ask, Asked& seen);

// How a dialog ended: each finished() it signalled, with its result and
// whether the dialog was hidden by then.
struct Ending {
  explicit Ending(QDialog& dialog);
  int finished = 0;
  int result = -1;            // the result of the last finished()
  bool shown_at_end = false;  // the dialog still shown at a finished()
};

class WindowsOfACommand : public ShellTest {
 protected:
  WindowsOfACommand();

  ZORVAK60& main() { return *main_window; }

  void menu(const char* name, std::int16_t index = kNoIndex) { main().run_menu_command(name, index); }

  // Window > 4 CAD on the sample network, which has no plan: Yes, generate
  // it from the true positions.
  void open_cad_window();

  // A watchdog for a modal step that would never end: the command's dialog
  // is ended when nothing ended it within a generous time.
  void guard_modal(const QPointer<QDialog>& dialog);

  // The main window as it was, and File > Exit (through its close box)
  // ends the program: nothing of the command still holds it.
  void expect_the_program_quits();

  // The main window as it was is gone after a close that came once the
  // command had ended: the exit question was asked once and answered Yes.
  void expect_the_program_quit_once();

  int boxes_containing(const std::string& text) const;

  ZORVAK60* main_window = nullptr;
  std::string paper = folder.file("paper.pdf");
  std::unique_ptr<QTimer> watchdog;
  bool hung = false;
};

}  // namespace zorvak::testing
