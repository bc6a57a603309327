/*
 * Looks up the pages of the main window's common dialog on every call.
 */
#include "printing/printer.h"

#include "platform/qt/common_dialog.h"
#include "shell/zorvak60.h"

namespace zorvak {

PrinterObject& Printer() { return zorvak60().cmnDlgZORVAK.pages(); }

}  // namespace zorvak
