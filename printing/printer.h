// The program's one printer: the pages of the printer that the main window's
// print box (its common dialog) sets up. Every print of the program draws on
// it, so the font and the scale carry from one print procedure to the next as
// the set-up leaves them; each print holds a PrintGuard (print_guard.h), which
// ends its document and leaves the printer ready for the next on every
// outcome.
#pragma once

namespace zorvak {

class PrinterObject;

PrinterObject& Printer();

}  // namespace zorvak
