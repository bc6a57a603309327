// The Print button of the dialogs that show a grid (calculation and graphic
// parameters, node renumbering): asks its question and, answered Yes, prints
// the dialog's grid as a ruled table under the title on the prepared printer
// (DataPrinting::Prepare_Printer: the printer of the system chosen last, or
// what the print box chooses when the pages would replace a file).
#pragma once

#include <string>

namespace zorvak {

class FlexGrid;

// A failing print step is passed over; without the printing folder wired,
// "Prepare_Printer" is reported to the shell registry's unhandled hook.
void Print_Dialog_Grid(FlexGrid& grid, const std::string& question, const std::string& title);

}  // namespace zorvak
