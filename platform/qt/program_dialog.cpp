/*
 * Lets a dialog end once, putting off an end asked while a command still holds it.
 */
#include "platform/qt/program_dialog.h"

#include "platform/qt/close_between_commands.h"

namespace zorvak {

void ProgramDialog::done(int result) {
  if (dialog_has_ended(*this) || dialog_close_waits(*this, result)) return;
  end(result);
}

int ProgramDialog::exec() {
  dialog_waited_on(*this);
  return QDialog::exec();
}

}  // namespace zorvak
