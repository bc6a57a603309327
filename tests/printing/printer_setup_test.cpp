// The print box and the printer state it leaves, and the print factors of a
// vector print with the save and restore of the printer around it.
#include "printing/printer_setup.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <memory>

#include "cad/cad_lists.h"
#include "graphic/graph_lists.h"
#include "platform/core/error.h"
#include "platform/qt/common_dialog.h"
#include "printing/printer_settings.h"
#include "tests/printing/pdf_printer.h"
#include "tests/printing/system_printer.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

using Box = CommonDialog::Box;

// A common dialog whose print box a test answers; the printer prints to a
// PDF file.
class PrinterSetup : public ::testing::Test {
 protected:
  // The runner looks up `answer` anew at each call, so a test may replace it after construction.
  // Box and flags are recorded before the answer runs, so they are kept even when the answer
  // raises an error.
  PrinterSetup() {
    testing::print_to_pdf(dialog.printer(), dir.file("setup.pdf"));
    dialog.set_runner([this](CommonDialog& d, Box box) {
      boxes.push_back(box);
      flags.push_back(d.Flags);
      return answer(d);
    });
  }

  // Members are destroyed in reverse order: the dialog and its printer go before the folder that
  // holds their PDF file, and before the services. Keep this order when adding members.
  testing::TestServices services;
  testing::TempDir dir;
  CommonDialog dialog;
  // Confirms the box unless a test says otherwise.
  std::function<bool(CommonDialog&)> answer = [](CommonDialog&) { return true; };
  std::vector<Box> boxes;
  std::vector<std::int32_t> flags;
};

using SetUp = bool (*)(CommonDialog&, PrinterObject&);

struct SetUpCase {
  const char* name;
  SetUp set_up;
};
// Found by gtest when it prints the parameter; a failing case then shows the function's name
// instead of the raw bytes of the struct.
void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.name; }

class EitherSetUp : public PrinterSetup, public ::testing::WithParamInterface<SetUpCase> {};

// Letter in landscape differs in both size and direction from A4 in portrait. Set_Printer_A4 turns
// the page to portrait before its box opens, so in that case the landscape expected at the end
// must have been put back after the cancel.
TEST_P(EitherSetUp, CancelIsSilentAndLeavesThePrinterAsItWas) {
  QPrinter& device = dialog.printer();
  device.setPageSize(QPageSize(QPageSize::Letter));
  device.setPageOrientation(QPageLayout::Landscape);
  PrinterObject& printer = dialog.pages();
  printer.Set_FontName("Arial");
  printer.Set_FontSize(14.0f);
  answer = [](CommonDialog&) { return false; };

  EXPECT_FALSE(GetParam().set_up(dialog, printer));

  // Comparing the whole list also checks that the box opened exactly once.
  EXPECT_EQ(boxes, std::vector<Box>{Box::Printer});
  EXPECT_EQ(flags, std::vector<std::int32_t>{524}) << "no selection, no page numbers";
  EXPECT_TRUE(services.boxes.shown().empty());
  EXPECT_EQ(printer.FontName(), "Arial");
  EXPECT_EQ(printer.FontSize(), 14.0f);
  EXPECT_EQ(printer.PaperSize(), 1);
  EXPECT_EQ(device.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_P(EitherSetUp, AFailingPrintBoxSaysPrinterError) {
  // The return type has to be spelled out: without a return statement the lambda would return void
  // and could not be stored in `answer`. The error must be handled inside the function under test,
  // since the caller expects a plain false.
  answer = [](CommonDialog&) -> bool { raise(ErrorCode::OutOfMemory); };
  services.boxes.expect_text_containing("Sorry, failed 'Printer Error' command.");
  EXPECT_FALSE(GetParam().set_up(dialog, dialog.pages()));
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

// Font, size and scale mode start with other values than those expected, so defaults that merely
// survived could not pass.
TEST_P(EitherSetUp, ConfirmedLeavesTimesNewRomanTenAtOriginZero) {
  PrinterObject& printer = dialog.pages();
  printer.Set_FontName("Arial");
  printer.Set_FontSize(8.0f);
  printer.Set_ScaleMode(scale_mode::Twips);
  EXPECT_TRUE(GetParam().set_up(dialog, printer));
  EXPECT_EQ(printer.FontName(), "Times New Roman");
  EXPECT_EQ(printer.FontSize(), 10.0f);
  EXPECT_EQ(printer.ScaleLeft(), 0.0f);
  EXPECT_EQ(printer.ScaleTop(), 0.0f);
}

// The last argument turns the case name into the test's suffix. gtest accepts only letters, digits
// and underscores there, which new names must respect.
INSTANTIATE_TEST_SUITE_P(Printing, EitherSetUp,
                         ::testing::Values(SetUpCase{"Set_Printer", &Set_Printer},
                                           SetUpCase{"Set_Printer_A4", &Set_Printer_A4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The default answer confirms the box, so what is checked is the state after a successful set-up:
// the pending page no longer counts as printing.
TEST_F(PrinterSetup, SetPrinterEndsAnUnfinishedPrintFirst) {
  auto& printer = static_cast<PagePrinter&>(dialog.pages());
  printer.Print("left over");
  ASSERT_TRUE(printer.printing());
  EXPECT_TRUE(Set_Printer(dialog, printer));
  EXPECT_FALSE(printer.printing());
}

TEST_F(PrinterSetup, PreparePrinterOnAPrinterOfTheSystemDoesWhatSetPrinterDoesWithoutTheBox) {
  // Replaces the fixture's PDF printer by one with a name and no output file. The pages are
  // fetched only afterwards, so that they belong to the new printer.
  dialog.set_printer(std::make_unique<testing::SystemPrinter>("Office Laser", dir.file("paper.pdf")));
  auto& printer = static_cast<PagePrinter&>(dialog.pages());
  printer.Set_FontName("Arial");
  printer.Set_FontSize(8.0f);
  printer.Print("left over");
  ASSERT_TRUE(printer.printing());
  EXPECT_TRUE(Prepare_Printer(dialog, printer));
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(printer.printing());
  EXPECT_EQ(printer.FontName(), "Times New Roman");
  EXPECT_EQ(printer.FontSize(), 10.0f);
  EXPECT_EQ(printer.ScaleLeft(), 0.0f);
  EXPECT_EQ(printer.ScaleTop(), 0.0f);
}

// Without a printer of the system chosen, Prepare_Printer is Set_Printer:
// the box, proposing the file chosen last, which it would replace.
TEST_F(PrinterSetup, PreparePrinterAsksWhenThePagesWouldReplaceAFileOrGoNowhere) {
  // The round with the file must come first: the other one replaces the printer that the fixture
  // pointed at setup.pdf.
  for (const bool to_file : {true, false}) {
    SCOPED_TRACE(to_file ? "a file chosen last" : "nothing chosen");
    if (!to_file) dialog.set_printer(std::make_unique<QPrinter>());
    boxes.clear();
    // A value that no printer proposes, so a box that never ran is told apart from one proposing
    // an empty file name.
    QString proposed = "none";
    answer = [&proposed](CommonDialog& d) {
      proposed = d.printer().outputFileName();
      return false;
    };
    EXPECT_FALSE(Prepare_Printer(dialog, dialog.pages()));
    EXPECT_EQ(boxes, std::vector<Box>{Box::Printer});
    EXPECT_EQ(proposed.toStdString(), to_file ? dir.file("setup.pdf") : "");
  }
  EXPECT_FALSE(dir.exists("setup.pdf")) << "nothing printed";
}

TEST_F(PrinterSetup, SetPrinterA4LeavesA4InPortraitWhateverPaperWasChosen) {
  dialog.printer().setPageOrientation(QPageLayout::Landscape);
  // Starts as the wrong orientation, so the check on the proposal fails if the box was never
  // asked.
  QPageLayout::Orientation proposed = QPageLayout::Landscape;
  answer = [&proposed](CommonDialog& d) {
    proposed = d.printer().pageLayout().orientation();
    // Plays a user who picks Letter in the box. The paper must still end as 9 for A4, where the
    // cancel test above reads 1 for Letter.
    d.printer().setPageSize(QPageSize(QPageSize::Letter));
    return true;
  };
  EXPECT_TRUE(Set_Printer_A4(dialog, dialog.pages()));
  EXPECT_EQ(proposed, QPageLayout::Portrait) << "the box proposes portrait";
  EXPECT_EQ(dialog.pages().PaperSize(), 9);
}

TEST_F(PrinterSetup, FinishPicturePrintEndsTheDocumentInTheUnitScaleUnderTheHourglass) {
  auto& printer = static_cast<PagePrinter&>(dialog.pages());
  printer.Print("plan");
  Finish_Picture_Print(printer);
  EXPECT_FALSE(printer.printing());
  EXPECT_EQ(printer.ScaleWidth(), 1.0f);
  EXPECT_EQ(printer.ScaleHeight(), 1.0f);
  // The history holds both changes in order, so the hourglass must have been set once and taken
  // back once.
  EXPECT_EQ(services.pointer.history(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
}

// ---- Print factors ------------------------------------------------------------------

class PrintFactors : public ::testing::TestWithParam<int> {
 protected:
  testing::TestServices services;
};

TEST_P(PrintFactors, FourAndSixInchesOnA4WhateverTheResolution) {
  testing::PdfPrinter pdf(GetParam());
  PagePrinter& printer = pdf.pages();
  // The factors are global and outlive a test; zeroing them keeps values left by an earlier one
  // from passing.
  CAD_Lists.print_factor = Graph_Lists.print_factor = 0;
  Get_Printer_Setting(printer);
  EXPECT_EQ(Printer_Dpi_X, GetParam());
  // A4 is about 8.27 inches across, so 4 and 6 are the nominal sizes and not limits set by the
  // page.
  EXPECT_EQ(CAD_Lists.print_factor, 4);
  EXPECT_EQ(Graph_Lists.print_factor, 6);
  EXPECT_EQ(printer.ScaleMode(), scale_mode::Inches);
}

INSTANTIATE_TEST_SUITE_P(Printing, PrintFactors, ::testing::Values(300, 600, 1200));

TEST(PrintFactor, APageSmallerThanThePictureGetsItsSmallerSideInWholeInches) {
  struct Case {
    std::int16_t nominal;
    float width, height;
    std::int16_t factor;
  };
  // The smaller side counts, cut down to whole inches: 5.9 x 3.2 gives 3, and 10.0 x 4.99 gives 4,
  // not 5. The factor never falls below 1 in these cases, as 0.5 x 0.5 shows, and negative extents
  // count by their size, so -7.5 x -10.9 still allows 6.
  for (const Case& c : {Case{6, 7.5f, 10.9f, 6}, Case{4, 7.5f, 10.9f, 4}, Case{6, 5.9f, 3.2f, 3},
                        Case{6, 10.0f, 4.99f, 4}, Case{4, 0.5f, 0.5f, 1}, Case{6, -7.5f, -10.9f, 6}}) {
    EXPECT_EQ(print_factor(c.nominal, c.width, c.height), c.factor)
        << c.nominal << " inches on " << c.width << " x " << c.height;
  }
}

TEST(PrintFactors, ASmallPageLowersBothFactors) {
  testing::TestServices services;
  testing::PdfPrinter pdf;
  // With a margin of 0.25 on each side, 4.0 x 8.0 leaves 3.5 x 7.5 inches to print on. The smaller
  // side gives 3, which is below both nominal sizes, 4 and 6.
  pdf.device().setPageSize(QPageSize(QSizeF(4.0, 8.0), QPageSize::Inch));
  pdf.device().setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
  Get_Printer_Setting(pdf.pages());
  EXPECT_EQ(CAD_Lists.print_factor, 3) << "3.5 inches across";
  EXPECT_EQ(Graph_Lists.print_factor, 3);
}

TEST(PrinterSettings, RestoreGivesBackTheScaleAndThePen) {
  testing::TestServices services;
  testing::PdfPrinter pdf;
  PagePrinter& printer = pdf.pages();
  printer.Set_ScaleTop(0.0f);
  printer.Set_ScaleLeft(0.0f);
  printer.Set_DrawWidth(3);
  // Read after the origin and pen are set, so these are the values that Get_Printer_Setting finds.
  // The comparison at the end is exact, without a tolerance for rounding.
  const float width = printer.ScaleWidth(), height = printer.ScaleHeight();
  const std::int16_t mode = printer.ScaleMode();

  // This call saves the state and also switches the scale to inches. Restoring therefore has to
  // undo that as well as the unit scale and thin pen set next, which stand in for a picture being
  // printed.
  Get_Printer_Setting(printer);
  printer.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  printer.Set_DrawWidth(1);
  Restore_Printer_Setting(printer);

  EXPECT_EQ(printer.ScaleMode(), mode);
  EXPECT_EQ(printer.ScaleLeft(), 0.0f);
  EXPECT_EQ(printer.ScaleTop(), 0.0f);
  EXPECT_EQ(printer.ScaleWidth(), width);
  EXPECT_EQ(printer.ScaleHeight(), height);
  EXPECT_EQ(printer.DrawWidth(), 3);
}

}  // namespace
}  // namespace zorvak
