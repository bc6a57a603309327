/*
 * Saves the printer's scale and pen width around the printing of pictures and works out the
 * pictures' size in whole inches. Get_Printer_Setting leaves the printer in inches and sets the
 * print factor of both picture lists; Restore_Printer_Setting puts the saved values back. The two
 * belong in pairs: there is one set of saved values, so a second save before the restore
 * overwrites the first.
 */
#include "printing/printer_settings.h"

#include <algorithm>
#include <cmath>

#include "cad/cad_lists.h"
#include "graphic/graph_lists.h"
#include "platform/qt/printer_object.h"

namespace zorvak {

std::int32_t Printer_Dpi_X = 0;

namespace {

// The sizes of the printed pictures in inches (the plan's 2500 and the
// graphic's 3500 printer dots at a nominal 600 dpi, rounded).
constexpr std::int16_t kCadInches = 4;
constexpr std::int16_t kGraphInches = 6;

double Saved_ScaleLeft = 0.0;
double Saved_ScaleTop = 0.0;
double Saved_ScaleWidth = 0.0;
double Saved_ScaleHeight = 0.0;
std::int16_t Saved_ScaleMode = 0;
std::int16_t Saved_DrawWidth = 1;

}  // namespace

std::int16_t print_factor(std::int16_t nominal_inches, float width_inches, float height_inches) {
  const double side = std::min(std::fabs(width_inches), std::fabs(height_inches));
  if (!std::isfinite(side)) return nominal_inches;
  // With a nominal 6 inches, a smaller side of 8.2 gives 6, one of 5.8 gives 5, and one of 0.5 is
  // raised to 1, so that the factor does not become zero.
  const double whole = std::max(1.0, std::floor(side));
  return static_cast<std::int16_t>(std::min<double>(nominal_inches, whole));
}

void Get_Printer_Setting(PrinterObject& printer) {
  // The scale is read before the mode changes to inches, so these numbers are in the caller's
  // units; width and height are read again below in inches.
  Saved_ScaleLeft = printer.ScaleLeft();
  Saved_ScaleTop = printer.ScaleTop();
  Saved_ScaleWidth = printer.ScaleWidth();
  Saved_ScaleHeight = printer.ScaleHeight();
  Saved_ScaleMode = printer.ScaleMode();
  printer.Set_ScaleMode(scale_mode::Inches);
  Printer_Dpi_X = printer.LogPixelsX();
  Saved_DrawWidth = printer.DrawWidth();
  const float width = printer.ScaleWidth();
  const float height = printer.ScaleHeight();
  Graph_Lists.print_factor = print_factor(kGraphInches, width, height);
  CAD_Lists.print_factor = print_factor(kCadInches, width, height);
}

void Restore_Printer_Setting(PrinterObject& printer) {
  printer.Set_DrawWidth(Saved_DrawWidth);
  // The mode comes back before the four numbers, which were read in that mode's units.
  printer.Set_ScaleMode(Saved_ScaleMode);
  printer.Set_ScaleLeft(static_cast<float>(Saved_ScaleLeft));
  printer.Set_ScaleTop(static_cast<float>(Saved_ScaleTop));
  printer.Set_ScaleWidth(static_cast<float>(Saved_ScaleWidth));
  printer.Set_ScaleHeight(static_cast<float>(Saved_ScaleHeight));
}

}  // namespace zorvak
