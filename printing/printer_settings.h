// The printer's scale and pen saved before a vector print of a picture and
// restored after it, and the print factors that the print uses.
//
// A vector print replays a picture's display lists with the printer in
// inches, every unit-square coordinate times a print factor: the CAD plan
// prints as a square of CAD_Lists.print_factor inches, the graphic as one of
// Graph_Lists.print_factor inches. The factors are fixed sizes on paper (4 and 6
// inches), whatever the printer's resolution; a page whose printable area is
// smaller gets the area's smaller side in whole inches (at least 1).
//
// The order of a vector print: Set_Printer_A4, Get_Printer_Setting, the
// picture's print, Finish_Picture_Print, Restore_Printer_Setting.
#pragma once

#include <cstdint>

namespace zorvak {

class PrinterObject;

// The printer's horizontal resolution (dots per inch) at the last save.
extern std::int32_t Printer_Dpi_X;

// Saves the scale (left, top, width, height, mode) and the pen width, puts
// the printer in inches and sets the print factors. Errors reach the caller.
void Get_Printer_Setting(PrinterObject& printer);

// Puts back what Get_Printer_Setting saved: pen width, scale mode, then the
// scale. Errors reach the caller.
void Restore_Printer_Setting(PrinterObject& printer);

// The print factor for a picture of `nominal_inches` on a printable area of
// width by height inches.
std::int16_t print_factor(std::int16_t nominal_inches, float width_inches, float height_inches);

}  // namespace zorvak
