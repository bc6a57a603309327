// A dialog of the program that exists at most once: created and loaded on
// first use, unloaded when it closes in any way (its OK or Cancel, Esc, the
// close box, accept() or reject() from code). Closing runs Form_QueryUnload,
// then the close itself, then Form_Unload, which releases the dialog.
//
// A close that must wait for a command still using the dialog (its print,
// close_between_commands.h) runs none of them until that command has ended;
// and while Form_QueryUnload asks its question, the dialog stays.
#pragma once

#include <QDialog>

namespace zorvak {

class FormDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

  void done(int result) final;

  // Runs before the dialog closes; a question may let events run.
  virtual void Form_QueryUnload() {}
  // Runs once the dialog has closed: releases it.
  virtual void Form_Unload() = 0;
};

}  // namespace zorvak
