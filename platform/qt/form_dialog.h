// A dialog of the program that exists at most once: created and loaded on
// first use, unloaded when it closes in any way (its OK or Cancel, Esc, the
// close box, accept() or reject() from code). Closing runs Form_QueryUnload,
// then the close itself, then Form_Unload, which releases the dialog.
//
// It ends as every dialog of the program does (program_dialog.h): a close
// that must wait for a command still using the dialog (its print) runs none
// of them until that command has ended, and a dialog that has ended runs none
// of them again (a close, then an accept() from code). While Form_QueryUnload
// asks its question, the dialog stays.
#pragma once

#include "platform/qt/program_dialog.h"

namespace zorvak {

class FormDialog : public ProgramDialog {
  Q_OBJECT

 public:
  using ProgramDialog::ProgramDialog;

  // Runs before the dialog closes; a question may let events run.
  virtual void Form_QueryUnload() {}
  // Runs once the dialog has closed: releases it.
  virtual void Form_Unload() = 0;

 protected:
  void end(int result) final;
};

}  // namespace zorvak
