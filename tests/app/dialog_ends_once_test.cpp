// A dialog that is no FormDialog (the chart window, the print-or-copy
// dialog of the pictures) asked to end while its Print runs: the print box
// stands, and a timer in its loop accepts, rejects or closes the dialog. The
// print ends on its page; the dialog ends once, with the result asked, and
// signals its end only once it is hidden; the program quits.
//
// The chart window stands through its print, so what was asked waits for
// the print. The print-or-copy dialog hides itself before it prints: an
// accept() or reject() ends it at once, and its Print's own accept() at the
// end finds it ended; a close() of a dialog off the screen closes nothing, and
// its Print ends it accepted.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/common_dialog.h"
#include "tests/app/command_windows.h"
#include "tests/printing/pdf_printer.h"
#include "tests/support/closed_while_box_stands.h"
#include "tests/support/modal.h"
#include "tests/support/pdf_tools.h"

namespace zorvak {
namespace {

using testing::Ask;
using testing::ask_name;
using testing::Asked;
using testing::Ending;
using testing::process_events;
using testing::WindowsOfACommand;

enum class Printing { ChartWindow, PicturePrintDialog };

struct EndCase {
  Printing printing;
  Ask ask;
};

std::string end_case_name(const EndCase& c) {
  return std::string(c.printing == Printing::ChartWindow ? "ChartWindow" : "PicturePrintDialog") + ask_name(c.ask);
}
void PrintTo(const EndCase& c, std::ostream* os) { *os << end_case_name(c); }

class EndedDuringItsPrint : public WindowsOfACommand, public ::testing::WithParamInterface<EndCase> {
 protected:
  // The result the dialog ends with.
  int expected_result() const {
    const EndCase& c = GetParam();
    if (c.printing == Printing::PicturePrintDialog && c.ask == Ask::Close) return QDialog::Accepted;
    return testing::result_of(c.ask);
  }
};

TEST_P(EndedDuringItsPrint, TheDialogEndsOnceAsAskedAfterItIsHidden) {
  const EndCase& c = GetParam();
  const bool chart = c.printing == Printing::ChartWindow;
  // Window > Database for Database > Fan Diagram; Window > CAD for File > Print.
  if (chart) {
    menu("mnuWinSelCom", 0);
    // No printer chosen yet: the chart's print shows the print box.
    main().cmnDlgZORVAK.set_printer(std::make_unique<QPrinter>());
  } else {
    open_cad_window();
  }
  QPointer<QDialog> dialog;
  Asked seen;
  std::unique_ptr<Ending> ending;
  int print_boxes = 0;
  main().cmnDlgZORVAK.set_runner([&](CommonDialog& box, CommonDialog::Box kind) {
    if (kind != CommonDialog::Box::Printer) return false;
    ++print_boxes;
    testing::while_box_stands([&] { ask_now(dialog.data(), c.ask, seen); });
    testing::print_to_pdf(box.printer(), paper);
    return true;
  });
  testing::when_modal_shown([&](QWidget* modal) {
    dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    ending = std::make_unique<Ending>(*dialog);
    guard_modal(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(chart ? "cmdPrint" : "Com_Print"), Qt::LeftButton);
  });
  menu(chart ? "mnuDataComGraph" : "mnuFileComPrint");

  EXPECT_FALSE(hung) << "the dialog never closed";
  EXPECT_EQ(print_boxes, 1);
  ASSERT_TRUE(seen.asked) << "no print box";
  EXPECT_TRUE(seen.still_there) << "freed during its print";
  if (chart) {
    EXPECT_TRUE(seen.still_shown) << "closed during its print";
  }
  ASSERT_NE(ending, nullptr);
  EXPECT_EQ(ending->finished, 1) << "ended otherwise than once";
  EXPECT_FALSE(ending->shown_at_end) << "signalled its end while it stood";
  EXPECT_EQ(ending->result, expected_result());
  EXPECT_EQ(testing::pdf_page_count(paper), 1) << "the print did not end on its page";
  process_events();
  EXPECT_TRUE(dialog.isNull()) << "the dialog was not released";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  expect_the_program_quits();
}

std::vector<EndCase> end_cases() {
  std::vector<EndCase> cases;
  for (Printing printing : {Printing::ChartWindow, Printing::PicturePrintDialog})
    for (Ask ask : {Ask::Close, Ask::Accept, Ask::Reject}) cases.push_back({printing, ask});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Command, EndedDuringItsPrint, ::testing::ValuesIn(end_cases()),
                         [](const auto& info) { return end_case_name(info.param); });

}  // namespace
}  // namespace zorvak
