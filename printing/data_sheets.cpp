/*
 * Lays out two printed sheets as rows of three texts at fixed positions. The row builders only
 * format values from the network and the mine header; the page functions walk down the page with a
 * 16-bit y and place each cell. The two public print functions wrap this in a try, end the
 * document on success, and on failure restore the mouse pointer and show a message.
 */
#include "printing/data_sheets.h"

#include <exception>

#include "model/conversions/number_format.h"
#include "model/network/network.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/qt/printer_object.h"
#include "printing/print_failure.h"
#include "printing/printer_primitives.h"

namespace zorvak {

namespace {

// One x for each cell of a SheetRow; print_row uses the cell's index for both arrays, so their
// lengths must agree.
constexpr std::array<std::int16_t, 3> kCellX = {1500, 4500, 5000};
constexpr std::int16_t kFlowX = 1500;
constexpr std::int16_t kHeadX = 3000;
constexpr std::int16_t kRowStep = 300;

// Windows-1252 characters of the unit texts.
const std::string kCubed = "\xB3";
// Kept apart from the letter that follows it in the unit texts: a hex escape takes in every hex
// digit after it, so "\xB0C" would not read as a degree sign and a C.
const std::string kDegree = "\xB0";
const std::string kSquared = "\xB2";

const std::string kStars(66, '*');

void print_at(PrinterObject& printer, std::int16_t x, std::int16_t y, const std::string& text) {
  Printer_CurrentX(printer, x);
  Printer_CurrentY(printer, y);
  Print_Text(printer, text);
}

void print_row(PrinterObject& printer, const SheetRow& row, std::int16_t y) {
  for (std::size_t cell = 0; cell < row.size(); ++cell) print_at(printer, kCellX[cell], y, row[cell]);
}

SheetRow value_row(const std::string& label, const std::string& value) { return {label, ":", value}; }

std::vector<SheetRow> main_fan_rows(const Network& net, std::int16_t f) {
  // A fan whose suction and discharge nodes are the same counts as a surface fan. With both at 12,
  // the title gains "(Surface Fan)" and the discharge row reads "#12  (Atmosphere)".
  const bool surface = net.MFan_Suction(f) == net.MFan_Discharge(f);
  const std::string cubic_metres_per_minute = " (m" + kCubed + "/min)";
  return {
      {"Main Fan  No." + format_number(f, "##") + (surface ? "   (Surface Fan)" : ""), "", ""},
      value_row("Suction Node", "#" + format_number(net.MFan_Suction(f), "##0")),
      value_row("Discharge Node",
                "#" + format_number(net.MFan_Discharge(f), "##0") + (surface ? "  (Atmosphere)" : "")),
      value_row("Standard", format_number(net.MFan_Std_Rev(f), "###0.0") + " (r.p.m.)"),
      value_row("Driving", format_number(net.MFan_Drv_Rev(f), "###0.0") + " (r.p.m.)"),
      value_row("Limit Flow", format_number(net.MFan_Limit_Flow(f), "#####0") + cubic_metres_per_minute),
      value_row("View File ", net.MFan_Picture(f, 1) + "   " + net.MFan_Picture(f, 2) + "   " + net.MFan_Picture(f, 3)),
      value_row("Comment", net.MFan_Comm(f)),
  };
}

void print_main_fan_page(PrinterObject& printer, const Network& net, const MineHeader& header, std::int16_t f) {
  print_at(printer, 400, 500, "Mine Name:" + header.mine + "   Date:" + header.date + "   Main Fan");
  // The page number starts 700 units in from the right edge, whatever the paper's width; for the
  // second of three fans it reads "No.2/3".
  print_at(printer, round_to_int16(printer.ScaleWidth() - 700.0f), 500,
           "No." + format_number(f, "##") + "/" + format_number(net.NMain_Fan, "##"));
  std::int16_t y = 800;
  for (const SheetRow& row : main_fan_rows(net, f)) {
    // y advances before each row, so the eight rows run from 1100 to 3200. The title of the
    // characteristics then falls at 4200, the column headings at 4500 and their units at 4800. A
    // row added to main_fan_rows moves everything below it by 300.
    y = to_int16(y + kRowStep);
    print_row(printer, row, y);
  }
  y = to_int16(y + 1000);
  print_at(printer, kFlowX, y, "Fan Characteristics for No." + format_number(f, "##"));
  y = to_int16(y + kRowStep);
  print_at(printer, kFlowX, y, "Air Flow");
  print_at(printer, kHeadX, y, "Head");
  y = to_int16(y + kRowStep);
  print_at(printer, kFlowX, y, "(m" + kCubed + "/min)");
  print_at(printer, kHeadX, y, "(mmAq.)");
  // Points are numbered from 1, and point k stands at y 4800 + 300k, so the first is at 5100. A
  // fan without points gets the headings alone.
  for (std::int16_t k = 1; k <= net.MFan_NPoint(f); ++k) {
    y = to_int16(y + kRowStep);
    print_at(printer, kFlowX, y, format_number(net.MFan_Q(f, k), "####0.#"));
    print_at(printer, kHeadX, y, format_number(net.MFan_H(f, k), "###0.#"));
  }
}

}  // namespace

// Needs no printer. The blank rows count as rows too: they are what leaves the gaps on the sheet,
// since the caller steps down once per row.
std::vector<SheetRow> Network_Sheet_Rows(const Network& net, const MineSheet& mine) {
  const std::string celsius = " (" + kDegree + "C)";
  return {
      {kStars, "", ""},
      value_row("Mine Name", mine.header.mine),
      value_row("Modified Date", mine.header.date),
      value_row("Pict. Files", mine.pictures[0] + "  " + mine.pictures[1] + "  " + mine.pictures[2]),
      value_row("Data Ver.", mine.version),
      {kStars, "", ""},
      {"Zorvak (Data Base- Basic Data Folder) ", "", ""},
      {"", "", ""},
      {"", "", ""},
      {kStars, "", ""},
      value_row("Allow Flow Tolerance", format_number(net.Flow_Tolerance, "#0.0##") + " (m" + kCubed + "/min)"),
      value_row("Convergent Accel. Coeff.", format_number(net.Accel_Coeff, "0.0#")),
      value_row("Annual Ave. Intake Temp.", format_number(net.Intake_Temp, "##0.0#") + celsius),
      value_row("Annual Max. Temp. Diff.", format_number(net.Temp_Diff, "##0.00") + celsius),
      value_row("Annual Ave. Intake Hum.", format_number(net.Intake_Hum, "##0.0") + " (%)"),
      value_row("Ave. Wet Bulb. Temp.", format_number(net.Intake_WBT, "##0.0") + celsius),
      value_row("Rock Temp at Datum L.", format_number(net.Rock_Temp_Datum, "##0.0#") + celsius),
      value_row("Rock Temp Gradient", format_number(net.Rock_Temp_Grad, "#0.0##") + " (" + kDegree + "C/m)"),
      value_row("Ave. Rock Heat Conductivity", format_number(net.Rock_Conduct, "#0.0#") + " (kcal/mh" + kDegree + "C)"),
      value_row("Ave. Rock Thermal Diffsivity", format_number(net.Rock_Diffus, "0.0###") + " (m" + kSquared + "/h)"),
      {"", "", ""},
      {kStars, "", ""},
      {"for Analysis with Zorvak(Analysis Window-Calculation Parameters) ", "", ""},
  };
}

void Print_Network(PrinterObject& printer, const Network& net, const MineSheet& mine) {
  try {
    std::int16_t y = 2000;
    for (const SheetRow& row : Network_Sheet_Rows(net, mine)) {
      print_row(printer, row, y);
      // The 23 rows run from y 2000 to 2000 + 22 * 300 = 8600.
      y = to_int16(y + kRowStep);
    }
    // Inside the try, so a failure to end the document is reported as well. When a row fails, this
    // call is skipped and the document is left to the caller's PrintGuard.
    Printer_EndDoc(printer);
  } catch (const std::exception& e) {
    mouse_pointer().set(pointer::Default);
    Msg_Print_Failed("'Print Network'", e);
  }
}

void Print_Main_Fan(PrinterObject& printer, const Network& net, const MineHeader& header) {
  // Leaves before the printer is touched, so no empty document comes out.
  if (net.NMain_Fan == 0) return;
  try {
    // The page positions count from the scale's origin, so it is set to zero before the first
    // page.
    printer.Set_ScaleLeft(0.0f);
    printer.Set_ScaleTop(0.0f);
    for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
      print_main_fan_page(printer, net, header, f);
      // A new page comes only between fans: three fans give two page changes, and EndDoc closes
      // the third page without a blank one after it.
      if (f < net.NMain_Fan) Printer_NewPage(printer);
    }
    Printer_EndDoc(printer);
  } catch (const std::exception& e) {
    mouse_pointer().set(pointer::Default);
    Msg_Print_Failed("'Print Main Fan'", e);
  }
}

}  // namespace zorvak
