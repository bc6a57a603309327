/*
 * Brings the printer to a known state before a print and closes the document after a picture. Each
 * step catches its own exceptions, shows a message and turns them into false, so callers only test
 * a bool. Data prints go through reset_printer, which ends an open document first; the A4 path
 * resets only font and origin, then sets the paper.
 */
#include "printing/printer_setup.h"

#include <QPageLayout>
#include <QPrinter>
#include <exception>

#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/printer_choice.h"
#include "platform/qt/printer_object.h"
#include "printing/paint_yield.h"
#include "printing/print_failure.h"

namespace zorvak {

namespace {

// The print box offers neither a selection nor page numbers to print.
constexpr std::int32_t kPrintBoxFlags = 524;

const char* const kPrinterError = "'Printer Error'";

// Shows the print box. False when it was cancelled (nothing said) or failed
// (said).
bool show_print_box(CommonDialog& dialog) {
  try {
    dialog.Flags = kPrintBoxFlags;
    // Makes Cancel arrive as a RuntimeError with code CancelError, which the first handler below
    // passes over in silence.
    dialog.CancelError = true;
    dialog.ShowPrinter();
    return true;
  } catch (const RuntimeError& e) {
    if (e.code() != ErrorCode::CancelError) Msg_Print_Failed(kPrinterError, e);
  } catch (const std::exception& e) {
    Msg_Print_Failed(kPrinterError, e);
  }
  return false;
}

void reset_font_and_origin(PrinterObject& printer) {
  printer.Set_FontName("Times New Roman");
  printer.Set_FontSize(10.0f);
  printer.Set_ScaleTop(0.0f);
  printer.Set_ScaleLeft(0.0f);
}

// Ends any document still open, then Times New Roman 10 at the scale
// origin 0, 0.
bool reset_printer(PrinterObject& printer) {
  try {
    printer.EndDoc();
    reset_font_and_origin(printer);
    return true;
  } catch (const std::exception& e) {
    Msg_Print_Failed(kPrinterError, e);
    return false;
  }
}

}  // namespace

bool Set_Printer(CommonDialog& dialog, PrinterObject& printer) {
  // The && keeps the reset from running after a cancelled or failed box, so an open document is
  // not ended then.
  return show_print_box(dialog) && reset_printer(printer);
}

bool Prepare_Printer(CommonDialog& dialog, PrinterObject& printer) {
  if (!prints_to_printer(dialog.printer())) return Set_Printer(dialog, printer);
  return reset_printer(printer);
}

bool Set_Printer_A4(CommonDialog& dialog, PrinterObject& printer) {
  QPrinter& device = dialog.printer();
  // Read before portrait is proposed, because the proposal changes the device itself and must be
  // undone when the box gives false.
  const QPageLayout::Orientation before = device.pageLayout().orientation();
  device.setPageOrientation(QPageLayout::Portrait);
  bool ready = show_print_box(dialog);
  if (!ready) {
    device.setPageOrientation(before);
  } else {
    try {
      reset_font_and_origin(printer);
      // Comes after the box, so it overrides the paper picked there.
      printer.Set_PaperSize(9);
    } catch (const std::exception& e) {
      Msg_Print_Failed(kPrinterError, e);
      ready = false;
    }
  }
  yield_to_paint_events();
  return ready;
}

void Finish_Picture_Print(PrinterObject& printer) {
  try {
    mouse_pointer().set(pointer::Hourglass);
    printer.Scale(0.0f, 0.0f, 1.0f, 1.0f);
    printer.EndDoc();
    mouse_pointer().set(pointer::Default);
  } catch (const std::exception& e) {
    // Restored before the message, so that it does not appear under the hourglass.
    mouse_pointer().set(pointer::Default);
    Msg_Print_Failed("'Print Picture' " + error_number_text(e), e);
  }
}

}  // namespace zorvak
