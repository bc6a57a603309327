/*
 * Turns calls on the canvas and printer doubles into log lines through record(), which formats
 * each numeric argument with log_number(). The setters log first and then store the value, so a
 * later getter returns it without adding a line. Text travels in the operation name or the tail,
 * because the argument list holds only numbers.
 */
#include <QImage>
#include <cmath>
#include <cstdio>

#include "tests/support/recording_canvas.h"
#include "tests/support/recording_printer.h"

namespace zorvak::testing {

std::string log_number(double value) {
  char text[32];
  // %g keeps six significant digits, so a colour such as 16777215 would come out as 1.67772e+07.
  // The bound keeps %.0f well inside the 32 characters; infinity and NaN fall through to %g.
  if (value == std::trunc(value) && std::fabs(value) < 1e12)
    std::snprintf(text, sizeof text, "%.0f", value);  // whole numbers (colours) in full
  else
    std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// ---- RecordingCanvas -----------------------------------------------------------------

void RecordingCanvas::Cls() {
  record("Cls", {});
  // move_to() logs nothing, so one Cls stays one line in the log.
  move_to(0.0f, 0.0f);
}

void RecordingCanvas::Set_BackColor(std::int32_t colour) {
  record("Set_BackColor", {static_cast<double>(colour)});
  back_colour_ = colour;
}

void RecordingCanvas::Set_DrawMode(std::int16_t mode) {
  record("Set_DrawMode", {static_cast<double>(mode)});
  draw_mode_ = mode;
}

void RecordingCanvas::TextOut(std::int32_t x, std::int32_t y, const std::string& text, const LogFont& font) {
  record("TextOut", {static_cast<double>(x), static_cast<double>(y)},
         " '" + text + "' " + std::to_string(font.lfHeight) + "x" + std::to_string(font.lfWidth) + " " +
             std::to_string(font.lfEscapement));
}

// ---- RecordingPrinter ------------------------------------------------------------------

void RecordingPrinter::Set_PaperSize(std::int16_t size) {
  record("Set_PaperSize", {static_cast<double>(size)});
  paper_size_ = size;
}

void RecordingPrinter::Set_FontName(const std::string& name) {
  record("Set_FontName " + name, {});
  font_name_ = name;
}

void RecordingPrinter::Set_FontSize(float points) {
  record("Set_FontSize", {points});
  font_size_ = points;
}

void RecordingPrinter::Print(const std::string& text, bool line_end) {
  record("Print '" + text + "'" + (line_end ? "" : ";"), {});
}

float RecordingPrinter::TextWidth(const std::string& text) {
  record("TextWidth '" + text + "'", {});
  // size() counts bytes: "Q=12.5" gives 0.6, and a letter of two UTF-8 bytes counts 0.2.
  return 0.1f * static_cast<float>(text.size());
}

void RecordingPrinter::PaintPicture(const QImage& picture, float x, float y, float width, float height) {
  record("PaintPicture", {x, y, width, height},
         " (" + std::to_string(picture.width()) + "x" + std::to_string(picture.height()) + ")");
}

void RecordingPrinter::NewPage() { record("NewPage", {}); }

void RecordingPrinter::EndDoc() { record("EndDoc", {}); }

}  // namespace zorvak::testing
