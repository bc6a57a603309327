// Starting a print: the print box of the main window's common dialog, then
// the printer in a known state (Times New Roman 10, scale origin 0, 0).
//
// Both set-ups give false when the box was cancelled (silently, and the
// printer is left as it was) or failed (after "Sorry, failed 'Printer Error'
// command."); the caller then prints nothing.
#pragma once

namespace zorvak {

class CommonDialog;
class PrinterObject;

// For data sheets and grids: also ends any document still open.
bool Set_Printer(CommonDialog& dialog, PrinterObject& printer);

// What Set_Printer does after its box, for a print that shows no box (the
// calculation-parameter dialog's grid): ends any document still open, then
// Times New Roman 10 at scale origin 0, 0. False after "Sorry, failed
// 'Printer Error' command." when the printer failed.
bool Prepare_Printer(PrinterObject& printer);

// For pictures: proposes portrait in the box and sets A4 whatever paper was
// chosen there. Lets the windows repaint before it returns.
bool Set_Printer_A4(CommonDialog& dialog, PrinterObject& printer);

// The end of a vector picture print: the unit scale, then the end of the
// document, under the hourglass. A failure says "Sorry, failed 'Print
// Picture' <reason> command.".
void Finish_Picture_Print(PrinterObject& printer);

}  // namespace zorvak
