#include "platform/qt/form_dialog.h"

#include "platform/qt/close_between_commands.h"

namespace zorvak {

void FormDialog::end(int result) {
  // The closing is the dialog's own code: a close asked while its question
  // stands waits for it.
  const CommandScope closing(*this);
  Form_QueryUnload();
  ProgramDialog::end(result);
  Form_Unload();
}

}  // namespace zorvak
