/*
 * Settles the printer of a common dialog when the guard is made and again when it is destroyed.
 */
#include "printing/print_guard.h"

#include "platform/qt/common_dialog.h"
#include "shell/zorvak60.h"

namespace zorvak {

PrintGuard::PrintGuard() : PrintGuard(zorvak60().cmnDlgZORVAK) {}

// Only a reference is kept, so the dialog must outlive the guard.
PrintGuard::PrintGuard(CommonDialog& dialog) : dialog_(dialog) { dialog_.settle_printer(); }

PrintGuard::~PrintGuard() { dialog_.settle_printer(); }

PrinterObject& PrintGuard::printer() { return dialog_.pages(); }

}  // namespace zorvak
