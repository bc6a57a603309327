// How code asks a window to end, for the tests of the rule that a window
// closes only between commands: a close, as the window manager or the
// session's logout asks it, or, for a dialog, an accept() or reject().
#pragma once

#include <QDialog>
#include <QWidget>
#include <ostream>

namespace zorvak::testing {

enum class Ask { Close, Accept, Reject };

inline const char* ask_name(Ask ask) {
  switch (ask) {
    case Ask::Close:
      return "Close";
    case Ask::Accept:
      return "Accept";
    case Ask::Reject:
      return "Reject";
  }
  return "";
}

inline void PrintTo(Ask ask, std::ostream* os) { *os << ask_name(ask); }

// The result a dialog ends with when it is asked so and nothing ended it
// first: a close rejects it.
inline int result_of(Ask ask) { return ask == Ask::Accept ? QDialog::Accepted : QDialog::Rejected; }

// Asks `window` to end as `ask` says; a window that is no dialog is closed.
inline void ask_to_close(QWidget& window, Ask ask) {
  auto* dialog = qobject_cast<QDialog*>(&window);
  if (ask == Ask::Accept && dialog != nullptr) {
    dialog->accept();
  } else if (ask == Ask::Reject && dialog != nullptr) {
    dialog->reject();
  } else {
    window.close();
  }
}

}  // namespace zorvak::testing
