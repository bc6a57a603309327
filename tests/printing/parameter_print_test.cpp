// The calculation-parameter dialog's Print with the program's wiring: on the
// printer of the system chosen last, no print box, the printer reset, and
// the parameter grid on its paper (a PDF file read back).
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>
#include <string>

#include "analysis/dlg_c_para.h"
#include "model/init_data.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/printing/system_printer.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/pdf_tools.h"

namespace zorvak {
namespace {

class ParameterPrint : public testing::ShellTest {
 protected:
  ParameterPrint() {
    Init_Data(the_network());
    ZORVAK60& w = shown_main_window();
    w.cmnDlgZORVAK.set_runner([this](CommonDialog&, CommonDialog::Box) {
      ++boxes_shown;
      return false;
    });
    w.cmnDlgZORVAK.set_printer(std::make_unique<testing::SystemPrinter>("Office Laser", pdf_path));
  }

  std::string pdf_path = folder.file("parameters.pdf");
  int boxes_shown = 0;
};

TEST_F(ParameterPrint, PrintsTheGridUnderItsTitleOnThePrinterChosenWithoutThePrintBox) {
  the_network().Flow_Tolerance = 0.25f;
  DlgCPara& dialog = DlgCPara::instance();
  dialog.show();
  services.boxes.expect_text_containing("Print out parameter ?", answer::Yes);
  dialog.cmdPrint->click();

  EXPECT_EQ(boxes_shown, 0);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(unhandled().empty());
  const std::string words = testing::run_tool("pdftotext", {QString::fromStdString(pdf_path), "-"});
  for (const char* printed : {"Calcuration Parameters", "Allowable", "0.25", "Datum Elevation", "mid Autumn"})
    EXPECT_NE(words.find(printed), std::string::npos) << printed << " in\n" << words;
  dialog.reject();
}

}  // namespace
}  // namespace zorvak
