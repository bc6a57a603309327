// File > Print's printing for the database and analysis windows, and the
// Print buttons of the dialogs (shell/data_printing.h), on the program's
// printer: the print box of the main window's common dialog, and the mine
// name, date, picture files and data version as the database window shows
// them (it is loaded when it is not). Each print holds a PrintGuard, so a
// failed one leaves the printer ready for the next.
#pragma once

#include "shell/data_printing.h"

namespace zorvak {

class DataPrinter : public DataPrinting {
 public:
  bool Set_Printer() override;
  bool Prepare_Printer() override;
  void Set_Printer_FontSize(float points) override;
  void Print_Network() override;
  void Print_Grid(FlexGrid& grid, const std::string& title) override;
  void Print_Main_Fan() override;
  void Print_Form(const QImage& image) override;
};

}  // namespace zorvak
