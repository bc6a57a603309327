// Starting a print: the print box of the main window's common dialog, then
// the printer in a known state (Times New Roman 10, scale origin 0, 0).
//
// Both set-ups give false when the box was cancelled (silently, and the
// printer is left as it was) or failed (after "Sorry, failed 'Printer Error'
// command." and why); the caller then prints nothing.
#pragma once

namespace zorvak {

class CommonDialog;
class PrinterObject;

// For data sheets and grids: also ends any document still open.
bool Set_Printer(CommonDialog& dialog, PrinterObject& printer);

// For a print that shows no box of its own (the Print buttons of the
// parameter dialogs and of node renumbering, the chart's Print Out): when a
// printer of the system is chosen, what Set_Printer does after its box (ends
// any document still open, then Times New Roman 10 at scale origin 0, 0),
// without asking; when the pages would replace a file, or nothing is chosen,
// Set_Printer with its box, which proposes the last file and asks before
// replacing it. False as Set_Printer.
bool Prepare_Printer(CommonDialog& dialog, PrinterObject& printer);

// For pictures: proposes portrait in the box and sets A4 whatever paper was
// chosen there. Lets the windows repaint before it returns.
bool Set_Printer_A4(CommonDialog& dialog, PrinterObject& printer);

// The end of a vector picture print: the unit scale, then the end of the
// document, under the hourglass. A failure says "Sorry, failed 'Print
// Picture' <error text> command." and why.
void Finish_Picture_Print(PrinterObject& printer);

}  // namespace zorvak
