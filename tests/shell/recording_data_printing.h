// A recording stand-in for the data printing (shell/data_printing.h): one
// line for every call, in order.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "platform/qt/flex_grid.h"
#include "shell/data_printing.h"

namespace zorvak::testing {

class RecordingDataPrinting : public DataPrinting {
 public:
  bool Set_Printer() override {
    calls.push_back("Set_Printer");
    return printer_chosen;
  }
  bool Prepare_Printer() override {
    calls.push_back("Prepare_Printer");
    return true;
  }
  void Set_Printer_FontSize(float points) override { calls.push_back("FontSize " + std::to_string(points)); }
  void Print_Network() override { calls.push_back("Print_Network"); }
  void Print_Grid(FlexGrid& grid, const std::string& title) override {
    calls.push_back("Print_Grid " + grid.objectName().toStdString() + " \"" + title + "\"");
  }
  void Print_Main_Fan() override { calls.push_back("Print_Main_Fan"); }
  void Print_Form(const QImage& image) override {
    calls.push_back("Print_Form " + std::to_string(image.width()) + "x" + std::to_string(image.height()));
  }

  bool printer_chosen = true;  // false: the printer box was cancelled
  std::vector<std::string> calls;
};

}  // namespace zorvak::testing
