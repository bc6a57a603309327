// The printer after a failed start: a document that cannot start says why
// (nowhere to print, a file that cannot be written, and which file), and the
// common dialog settles its printer for the next print: a printer that Qt
// keeps busy after a failed start is replaced by an idle one with the same
// choice, and a document still open is ended.
#include "platform/qt/printer_choice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/error.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/page_printer.h"
#include "platform/qt/text.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

void to_pdf(QPrinter& printer, const std::string& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path_to_qstring(path));
}

struct StartCase {
  const char* name;
  // Sets the printer's choice; gives the file it names ("" for none).
  std::function<std::string(QPrinter&, const testing::TempDir&)> choose;
  ErrorCode code;
  std::string reason;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

std::string nowhere_reason() {
  return QPrinterInfo::availablePrinterNames().isEmpty() ? "no printer is installed" : "no printer is chosen";
}

class StartFailure : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartFailure, SaysWhyAndNamesTheFile) {
  const StartCase& c = GetParam();
  testing::TempDir dir;
  QPrinter printer;
  const std::string file = c.choose(printer, dir);
  PagePrinter pages(printer);
  try {
    pages.Print("first line");
    FAIL() << "the document started";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), c.code);
    EXPECT_EQ(e.text(), c.reason);
    EXPECT_EQ(e.file(), file);
  }
  EXPECT_FALSE(pages.printing());
  EXPECT_NE(printer.printerState(), QPrinter::Active) << "the printer is not left busy";
}

INSTANTIATE_TEST_SUITE_P(
    Printer, StartFailure,
    ::testing::Values(StartCase{"nowhere",
                                [](QPrinter& p, const testing::TempDir&) {
                                  p.setOutputFormat(QPrinter::PdfFormat);
                                  return std::string();
                                },
                                ErrorCode::DeviceIoError, nowhere_reason()},
                      StartCase{"missing_folder",
                                [](QPrinter& p, const testing::TempDir& dir) {
                                  const std::string path = dir.file("Grubenbaue-Übersicht") + "/plan.pdf";
                                  to_pdf(p, path);
                                  return path;
                                },
                                ErrorCode::PathNotFound, "the file cannot be written: the folder does not exist"},
                      StartCase{"a_folder",
                                [](QPrinter& p, const testing::TempDir& dir) {
                                  const std::string path = dir.file("Wetterplan.pdf");
                                  QDir().mkpath(path_to_qstring(path));
                                  to_pdf(p, path);
                                  return path;
                                },
                                ErrorCode::PathFileAccessError,
                                "the file cannot be written: the path names a folder, not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's own printer with nowhere to print stays "active" after a failed
// start, and refuses every later choice; the settled dialog has an idle
// printer with the same page layout, resolution and copies, which prints.
TEST(SettlePrinter, ReplacesAPrinterThatAFailedStartLeftBusy) {
  testing::TempDir dir;
  CommonDialog dialog;
  QPrinter& busy = dialog.printer();
  busy.setOutputFormat(QPrinter::PdfFormat);
  busy.setPageSize(QPageSize(QPageSize::A5));
  busy.setPageOrientation(QPageLayout::Landscape);
  busy.setResolution(300);
  busy.setCopyCount(2);
  {
    QPainter painter;
    ASSERT_FALSE(painter.begin(&busy));
  }
  ASSERT_EQ(busy.printerState(), QPrinter::Active) << "Qt keeps it busy";
  const std::string pdf = dir.file("Zweiter Versuch.pdf");
  to_pdf(busy, pdf);
  ASSERT_TRUE(busy.outputFileName().isEmpty()) << "and refuses a file";

  dialog.settle_printer();

  QPrinter& fresh = dialog.printer();
  EXPECT_NE(&fresh, &busy);
  EXPECT_EQ(fresh.printerState(), QPrinter::Idle);
  EXPECT_EQ(fresh.pageLayout().pageSize().id(), QPageSize::A5);
  EXPECT_EQ(fresh.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(fresh.resolution(), 300);
  EXPECT_EQ(fresh.copyCount(), 2);
  to_pdf(fresh, pdf);
  dialog.pages().Print("printed after all");
  dialog.pages().EndDoc();
  EXPECT_EQ(testing::pdf_page_count(pdf), 1);
}

// A file that could not be written leaves Qt's printer in its error state;
// the settled printer is idle and keeps the file, so the print box proposes
// it again.
TEST(SettlePrinter, KeepsTheFileChosenWhenItCouldNotBeWritten) {
  testing::TempDir dir;
  CommonDialog dialog;
  const std::string missing = dir.file("fehlt") + "/plan.pdf";
  to_pdf(dialog.printer(), missing);
  EXPECT_THROW(dialog.pages().Print("never"), RuntimeError);
  dialog.settle_printer();
  EXPECT_EQ(dialog.printer().printerState(), QPrinter::Idle);
  EXPECT_EQ(path_from_qstring(dialog.printer().outputFileName()), missing);
}

TEST(SettlePrinter, EndsTheDocumentStillOpenAndKeepsAnIdlePrinter) {
  testing::TempDir dir;
  CommonDialog dialog;
  const std::string pdf = dir.file("left-open.pdf");
  to_pdf(dialog.printer(), pdf);
  const QPrinter* before = &dialog.printer();
  auto& pages = static_cast<PagePrinter&>(dialog.pages());
  pages.Print("left open");
  ASSERT_TRUE(pages.printing());
  dialog.settle_printer();
  EXPECT_FALSE(pages.printing());
  EXPECT_EQ(&dialog.printer(), before);
  EXPECT_EQ(testing::pdf_page_count(pdf), 1);
}

}  // namespace
}  // namespace zorvak
