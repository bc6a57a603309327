// Any flexible grid printed as a ruled table: a header line with the mine
// name, the revision date and the title, the heading row on the first page,
// every data row whole, and a page number on every page once a second page
// is needed. At most 20 columns; all of them on the same page.
#pragma once

#include <string>

namespace zorvak {

class FlexGrid;
class PrinterObject;

// The mine name and revision date that head the printed pages, as the
// database window shows them.
struct MineHeader {
  std::string mine;
  std::string date;
};

// Prints the whole grid at the printer's font size (10 points keeps the
// grid's own sizes in twips, 20 doubles them) and ends the document. A
// failure (more than 20 columns, a table beyond 32767 twips, a printer
// error) says "Sorry, failed Print Grid data for <title> command." and why.
void Print_Grid(PrinterObject& printer, FlexGrid& grid, const std::string& title, const MineHeader& header);

}  // namespace zorvak
