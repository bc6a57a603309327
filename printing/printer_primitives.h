// The small steps that the grid printer and the data sheets are printed
// with. Positions are in the printer's scale (twips, origin at the top-left
// corner of the printable area, as the set-up leaves it). Errors reach the
// caller.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

class PrinterObject;

void Printer_CurrentX(PrinterObject& printer, std::int16_t x);
void Printer_CurrentY(PrinterObject& printer, std::int16_t y);
// A black line 2 pixels wide; the pen is 1 pixel wide afterwards.
void Printer_Line(PrinterObject& printer, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void Printer_NewPage(PrinterObject& printer);
// Ends the document: it goes to the printer.
void Printer_EndDoc(PrinterObject& printer);
// The text at the current position, then a line end.
void Print_Text(PrinterObject& printer, const std::string& text);
// The text at the current position without a line end; each carriage return
// (or CR LF) in it starts a new line at x, one text line lower.
void Print_Lines(PrinterObject& printer, const std::string& text, std::int16_t x);
// The width of the text's widest line in the present font, rounded to a
// whole number.
std::int16_t Text_Width(PrinterObject& printer, const std::string& text);

// Alignment codes of the grids' owners: 0 left, 2 centred; 1 and every other
// code right.
// The x at which a cell's text starts: 30 twips inside the left or right
// edge of a cell `width` wide whose right edge is `right`, or centred in it.
std::int16_t Align_Text_X(std::int16_t code, std::int16_t width, std::int16_t text_width, std::int16_t right);

}  // namespace zorvak
