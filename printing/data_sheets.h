// The two pages of the database window printed as fixed sheets rather than
// grids: the network's basic data with the calculation parameters, and one
// page per main fan with its head-flow points. Each row is a label, a colon
// and a value at x 1500, 4500 and 5000 twips.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "printing/print_grid.h"

namespace zorvak {

struct Network;
class PrinterObject;

// What the network sheet shows of the database window beside the mine
// header: the first three of the mine's picture files and the data version.
struct MineSheet {
  MineHeader header;
  std::array<std::string, 3> pictures;
  std::string version;
};

using SheetRow = std::array<std::string, 3>;

// The 23 rows of the network sheet (Windows-1252 texts).
std::vector<SheetRow> Network_Sheet_Rows(const Network& net, const MineSheet& mine);

// Prints the network sheet, rows from y 2000 every 300 twips, on one page
// and ends the document. A failure says "Sorry, failed 'Print Network'
// command." and why.
void Print_Network(PrinterObject& printer, const Network& net, const MineSheet& mine);

// Prints one page per main fan ("No.f/n" at the top right) and ends the
// document; nothing at all without main fans. A failure says "Sorry, failed
// 'Print Main Fan' command." and why.
void Print_Main_Fan(PrinterObject& printer, const Network& net, const MineHeader& header);

}  // namespace zorvak
