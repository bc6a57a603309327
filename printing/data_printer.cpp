/*
 * Joins the print commands to the free printing functions, which it gives the guarded printer, the
 * network and texts read from the database window's widgets at the moment of printing. Commands
 * that need that window go through with_database_window, which reports a failed load before a
 * guard is made. Printing a form image needs no window.
 */
#include "printing/data_printer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <exception>

#include "database/mdi_data.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "platform/qt/printer_object.h"
#include "platform/qt/text.h"
#include "printing/data_sheets.h"
#include "printing/form_print.h"
#include "printing/print_failure.h"
#include "printing/print_grid.h"
#include "printing/print_guard.h"
#include "printing/printer.h"
#include "printing/printer_setup.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

MineHeader mine_header(const MDIData& data) {
  return {from_qstring(data.txtMine->text()), from_qstring(data.txtTime->text())};
}

MineSheet mine_sheet(const MDIData& data) {
  MineSheet sheet{mine_header(data), {}, from_qstring(data.DataVer->text())};
  const QComboBox& files = *data.cboView[2];
  // With fewer than three files listed, the remaining pictures stay empty strings.
  for (int i = 0; i < 3 && i < files.count(); ++i)
    sheet.pictures[static_cast<std::size_t>(i)] = from_qstring(files.itemText(i));
  return sheet;
}

// Runs a print that needs the database window; a window that cannot be
// loaded fails the command named.
template <typename PrintFn>
void with_database_window(const std::string& command, PrintFn print) {
  // Only the loading is inside the try; an exception from `print` itself passes on to the caller
  // and is not reported as a failed load.
  const MDIData* data = nullptr;
  try {
    data = &MDIData::loaded();
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Failed_Command(command);
    return;
  }
  print(*data);
}

}  // namespace

bool DataPrinter::Set_Printer() {
  PrintGuard guard;
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  return zorvak::Set_Printer(zorvak60().cmnDlgZORVAK, guard.printer());
}

bool DataPrinter::Prepare_Printer() {
  PrintGuard guard;
  return zorvak::Prepare_Printer(zorvak60().cmnDlgZORVAK, guard.printer());
}

void DataPrinter::Set_Printer_FontSize(float points) { Printer().Set_FontSize(points); }

void DataPrinter::Print_Network() {
  with_database_window("'Print Network'", [](const MDIData& data) {
    PrintGuard guard;
    zorvak::Print_Network(guard.printer(), the_network(), mine_sheet(data));
  });
}

void DataPrinter::Print_Grid(FlexGrid& grid, const std::string& title) {
  with_database_window("Print Grid data for " + title, [&](const MDIData& data) {
    PrintGuard guard;
    zorvak::Print_Grid(guard.printer(), grid, title, mine_header(data));
  });
}

void DataPrinter::Print_Main_Fan() {
  with_database_window("'Print Main Fan'", [](const MDIData& data) {
    PrintGuard guard;
    zorvak::Print_Main_Fan(guard.printer(), the_network(), mine_header(data));
  });
}

void DataPrinter::Print_Form(const QImage& image) {
  // Declared before the try, so the guard is still held while the failure message shows.
  PrintGuard guard;
  try {
    zorvak::Print_Form(guard.printer(), image);
  } catch (const std::exception& e) {
    Msg_Print_Failed("'Print Out'", e);
  }
}

}  // namespace zorvak
