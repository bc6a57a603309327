// The guard of one print on the program's printer (printing/printer.h).
// Every print holds one from before its print box to after the end of its
// document. When the guard starts and when it ends, on every outcome
// (printed, cancelled, failed, or left by an exception), the printer is
// settled (CommonDialog::settle_printer): the document still open is ended,
// and a printer that a failed start left busy is replaced by a fresh one with
// the same choice. So one failed print never blocks the next, and the print
// box can always choose another printer or file.
#pragma once

namespace zorvak {

class CommonDialog;
class PrinterObject;

class PrintGuard {
 public:
  // The program's printer: the one of the main window's common dialog.
  PrintGuard();
  explicit PrintGuard(CommonDialog& dialog);
  ~PrintGuard();
  PrintGuard(const PrintGuard&) = delete;
  PrintGuard& operator=(const PrintGuard&) = delete;

  // The pages that the print draws on.
  PrinterObject& printer();

 private:
  CommonDialog& dialog_;
};

}  // namespace zorvak
