// The program's one printer: the pages of the printer that the main window's
// print box (its common dialog) sets up. Every print of the program draws on
// it, so the font, the scale and an open document carry from one print
// procedure to the next as the set-up leaves them.
#pragma once

namespace zorvak {

class PrinterObject;

PrinterObject& Printer();

}  // namespace zorvak
