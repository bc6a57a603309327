// The guard of a print: whatever happens inside it, the document is ended
// and the printer is idle when it goes; and a printer that something left
// busy is replaced before the print box shows, so the box's choice holds.
#include "printing/print_guard.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <memory>
#include <stdexcept>

#include "platform/qt/common_dialog.h"
#include "platform/qt/page_printer.h"
#include "tests/printing/pdf_printer.h"
#include "tests/printing/system_printer.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

TEST(PrintGuard, EndsTheDocumentThatAnErrorLeftOpen) {
  testing::TestServices services;
  testing::TempDir dir;
  CommonDialog dialog;
  const std::string pdf = dir.file("half.pdf");
  testing::print_to_pdf(dialog.printer(), pdf);
  auto& pages = static_cast<PagePrinter&>(dialog.pages());
  try {
    const PrintGuard guard(dialog);
    pages.Print("half a print");
    throw std::runtime_error("an error in between");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(pages.printing());
  EXPECT_EQ(dialog.printer().printerState(), QPrinter::Idle);
  EXPECT_TRUE(dir.exists("half.pdf"));
}

TEST(PrintGuard, ABusyPrinterIsReplacedBeforeThePrintBoxChooses) {
  testing::TestServices services;
  testing::TempDir dir;
  CommonDialog dialog;
  dialog.set_printer(std::make_unique<testing::SystemPrinter>("Broken Laser", dir.file("never.pdf"), true));
  EXPECT_ANY_THROW(dialog.pages().Print("refused"));
  ASSERT_EQ(dialog.printer().printerState(), QPrinter::Active) << "left busy, as Qt's printers are";

  PrintGuard guard(dialog);
  const std::string pdf = dir.file("chosen.pdf");
  testing::print_to_pdf(dialog.printer(), pdf);
  EXPECT_EQ(dialog.printer().outputFileName().toStdString(), pdf) << "the box's choice holds";
  guard.printer().Print("printed");
  guard.printer().EndDoc();
  EXPECT_TRUE(dir.exists("chosen.pdf"));
}

}  // namespace
}  // namespace zorvak
