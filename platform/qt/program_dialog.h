// The base of the program's own dialogs: a dialog that ends once, and not
// while a command still uses it.
//
// Its done() (and so its accept(), reject() and the close that rejects it)
// follows the rule that no window closes under code that still uses it
// (close_between_commands.h): a done() asked while a command holds the
// dialog runs none of its ending until that command has ended, then ends it
// with the result asked; a done() of a dialog that has ended, and has not
// been shown since, does nothing. So the dialog signals its end
// (finished()) once, after it is hidden. A command that waits in its exec()
// does not hold it, whenever and however it was shown.
#pragma once

#include <QDialog>

namespace zorvak {

class ProgramDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

  void done(int result) final;
  // Waits in the dialog, also when it was shown before: its own buttons
  // and code end it whoever holds it.
  int exec() override;

 protected:
  // Ends the dialog now with `result`: hides it and signals its end.
  virtual void end(int result) { QDialog::done(result); }
};

}  // namespace zorvak
