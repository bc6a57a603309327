// What File > Print uses of printing for the database and analysis windows:
// the printer box with the printer reset, the network data sheet, a grid as a
// ruled table and the main-fan sheets; and what the Print buttons of the
// dialogs use: the printer reset, asking only when no printer of the system
// is chosen, and the image of the chart window. The printing folder
// implements it and installs it in the shell registry
// (ShellRegistry::set_data_printing); until then File > Print reports
// "Set_Printer" as unwired and prints nothing. The pictures of the CAD and
// graphic windows are printed through the print-or-copy dialog of
// PicturePrinting (shell/picture_printing.h).
#pragma once

#include <string>

#include "shell/shell_registry.h"

class QImage;

namespace zorvak {

class FlexGrid;

class DataPrinting {
 public:
  virtual ~DataPrinting() = default;

  // Shows the printer box of the main window's common dialog. Gives false
  // when it was cancelled (silently) or failed (after "Sorry, failed
  // 'Printer Error' command."); otherwise resets the printer (Times New
  // Roman, 10 points, scale origin 0) and gives true.
  virtual bool Set_Printer() = 0;

  // The same printer reset for a print from a dialog's button: without the
  // box when a printer of the system is chosen, with it when the pages would
  // replace a file or no printer is chosen (it proposes the last file and
  // asks before replacing it). False as Set_Printer.
  virtual bool Prepare_Printer() = 0;

  // The printer's font size in points for what is printed next (the airway
  // table is printed at 8).
  virtual void Set_Printer_FontSize(float points) = 0;

  // Prints the network data sheet and ends the document.
  virtual void Print_Network() = 0;

  // Prints the grid as a ruled table headed by the title, with page numbers.
  virtual void Print_Grid(FlexGrid& grid, const std::string& title) = 0;

  // Prints one page per main fan and ends the document.
  virtual void Print_Main_Fan() = 0;

  // Prints the image of a window (the chart window without its buttons) on
  // one page at its size on the screen, smaller when it does not fit, and
  // ends the document. A failure says "Sorry, failed 'Print Out' command."
  // and why.
  virtual void Print_Form(const QImage& image) = 0;
};

}  // namespace zorvak
