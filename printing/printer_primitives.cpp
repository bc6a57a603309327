/*
 * Draws lines and text for tables at 16-bit positions. Text_Width and Print_Lines split a text by
 * the same rule, so a width measured for Align_Text_X fits the lines that Print_Lines then draws.
 * The current position is the printer's own state, so callers set it before they print.
 */
#include "printing/printer_primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/numeric.h"
#include "platform/qt/printer_object.h"

namespace zorvak {

void Printer_CurrentX(PrinterObject& printer, std::int16_t x) { printer.Set_CurrentX(x); }

void Printer_CurrentY(PrinterObject& printer, std::int16_t y) { printer.Set_CurrentY(y); }

void Printer_Line(PrinterObject& printer, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  printer.Set_DrawWidth(2);
  printer.Line(x1, y1, x2, y2, 0);
  printer.Set_DrawWidth(1);
}

void Printer_NewPage(PrinterObject& printer) { printer.NewPage(); }

void Printer_EndDoc(PrinterObject& printer) { printer.EndDoc(); }

void Print_Text(PrinterObject& printer, const std::string& text) { printer.Print(text); }

namespace {

// The lines of a text: a carriage return (or CR LF) ends each but the last.
std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = text.find('\r', start);
    // An empty text gives one empty line, and a text ending in a carriage return gives an empty
    // last line. A line feed without a carriage return before it does not split.
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
    if (start < text.size() && text[start] == '\n') ++start;
  }
}

}  // namespace

void Print_Lines(PrinterObject& printer, const std::string& text, std::int16_t x) {
  const std::vector<std::string> lines = text_lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      // The line before was printed without a line end, so this empty print ends it; x must then
      // be set again for the new line.
      printer.Print("");
      printer.Set_CurrentX(x);
    }
    if (!lines[i].empty()) printer.Print(lines[i], false);
  }
}

std::int16_t Text_Width(PrinterObject& printer, const std::string& text) {
  float widest = 0.0f;
  for (const std::string& line : text_lines(text)) widest = std::max(widest, printer.TextWidth(line));
  return round_to_int16(widest);
}

std::int16_t Align_Text_X(std::int16_t code, std::int16_t width, std::int16_t text_width, std::int16_t right) {
  // For a cell from 1000 to 2000 and a text 400 wide, code 0 starts at 1030, code 2 at 1300 and
  // the others at 1570. A right-aligned text wider than its cell starts left of the cell.
  switch (code) {
    case 0:
      return to_int16(std::int32_t{right} - width + 30);
    case 2:
      return to_int16(std::int32_t{right} - static_cast<std::int32_t>(std::floor((width + text_width) * 0.5)));
    default:
      return to_int16(std::int32_t{right} - text_width - 30);
  }
}

}  // namespace zorvak
