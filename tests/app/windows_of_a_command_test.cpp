// The windows a command opens itself stay while its code uses them. Each
// command runs as the program runs it: its menu item through
// run_menu_command, the dialog or child window opened by that command. A
// timer asks the close in one of the command's modal steps: the dialog's
// print (its close(), accept() or reject()), the renumbering dialog's close
// question, the CAD window's generation question and the database window's
// load, or File > Exit in a print box or the picture print dialog. The
// window stays through the step; the close is carried out once, after the
// code that used the window; no main window is made anew; the program quits.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/network/network.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/mdi_child.h"
#include "shell/shell_registry.h"
#include "tests/app/command_windows.h"
#include "tests/printing/pdf_printer.h"
#include "tests/support/closed_while_box_stands.h"
#include "tests/support/modal.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/sample_turned_round.h"

namespace zorvak {
namespace {

using testing::Ask;
using testing::ask_name;
using testing::Asked;
using testing::CloseCount;
using testing::Ending;
using testing::kExitQuestion;
using testing::process_events;
using testing::WindowsOfACommand;

// ---- A dialog asked to close during its own print --------------------------------------------

struct PrintCase {
  const char* name;
  const char* command;   // the menu item that opens the dialog
  int window;            // the child window the command needs (Window menu index), or -1
  const char* question;  // the print's question
  bool renumbering;      // Start first; the close asks whether to apply
  Ask ask;
};
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name << ask_name(c.ask); }

class AskedDuringItsPrint : public WindowsOfACommand, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(AskedDuringItsPrint, TheDialogStaysToTheLastRowAndThenClosesOnce) {
  const PrintCase& c = GetParam();
  if (c.window == 2) menu("mnuWinSelCom", 2);
  if (c.window == 3) open_cad_window();
  if (c.renumbering) services.boxes.expect_text_containing("Have you done 'Check Data'", answer::Ok);

  QPointer<QDialog> dialog;
  Asked seen;
  std::unique_ptr<Ending> ending;
  testing::BoxThatAsks question(services.boxes, c.question, answer::Yes, true,
                                [&] { ask_now(dialog.data(), c.ask, seen); });
  const ScopedServices boxes({&question});
  if (c.renumbering) services.boxes.expect_text_containing("Change All Network Data?", answer::No);
  testing::when_modal_shown([&](QWidget* modal) {
    dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    ending = std::make_unique<Ending>(*dialog);
    guard_modal(dialog);
    if (c.renumbering) QTest::mouseClick(dialog->findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
  });
  menu(c.command);

  EXPECT_FALSE(hung) << "the dialog never closed";
  ASSERT_TRUE(question.shown()) << "no print";
  ASSERT_TRUE(seen.asked) << "the print let no event run";
  EXPECT_TRUE(seen.in_work) << "asked after the print";
  EXPECT_TRUE(seen.still_shown) << "closed during its print";
  EXPECT_TRUE(seen.still_there) << "freed during its print";
  ASSERT_NE(ending, nullptr);
  EXPECT_EQ(ending->finished, 1) << "each close is carried out once";
  EXPECT_EQ(ending->result, testing::result_of(c.ask)) << "ended otherwise than asked";
  EXPECT_FALSE(ending->shown_at_end) << "signalled its end while it stood";
  EXPECT_GE(testing::pdf_page_count(paper), 1) << "the print did not end";
  process_events();
  EXPECT_TRUE(dialog.isNull()) << "the dialog was not released";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  expect_the_program_quits();
}

std::vector<PrintCase> print_cases() {
  std::vector<PrintCase> cases;
  for (Ask ask : {Ask::Close, Ask::Accept, Ask::Reject}) {
    cases.push_back({"CalculationParameters", "mnuAnalysisComPara", -1, "Print out parameter ?", false, ask});
    cases.push_back({"GraphicParameters", "mnuGraphComPara", 2, "Print out parameter ?", false, ask});
    cases.push_back({"Renumbering", "mnuCADComRenum_Node", 3, "Print out solutions ?", true, ask});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Command, AskedDuringItsPrint, ::testing::ValuesIn(print_cases()),
                         [](const auto& info) { return std::string(info.param.name) + ask_name(info.param.ask); });

// ---- The renumbering dialog asked to close while its close question stands -------------------

class AskedInTheCloseQuestion : public WindowsOfACommand, public ::testing::WithParamInterface<Ask> {};

TEST_P(AskedInTheCloseQuestion, YesRenumbersAndTheDialogClosesOnce) {
  Network& net = the_network();
  testing::turn_the_sample_round(net);
  open_cad_window();
  services.boxes.expect_text_containing("Have you done 'Check Data'", answer::Ok);
  QPointer<QDialog> dialog;
  Asked seen;
  std::unique_ptr<Ending> ending;
  testing::BoxThatAsks question(services.boxes, "Change All Network Data?", answer::Yes, false,
                                [&] { ask_now(dialog.data(), GetParam(), seen); });
  const ScopedServices boxes({&question});
  services.boxes.expect_text_containing("End Optimization of Nodal No.!");
  testing::when_modal_shown([&](QWidget* modal) {
    dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    ending = std::make_unique<Ending>(*dialog);
    guard_modal(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  });
  menu("mnuCADComRenum_Node");

  EXPECT_FALSE(hung) << "the dialog never closed";
  ASSERT_TRUE(seen.asked) << "the question let no event run";
  EXPECT_TRUE(seen.still_shown) << "closed under its question";
  EXPECT_TRUE(seen.still_there) << "freed under its question";
  ASSERT_NE(ending, nullptr);
  EXPECT_EQ(ending->finished, 1) << "each close is carried out once";
  // Its Close (a reject) was asked first: the dialog ends as that ends it.
  EXPECT_EQ(ending->result, QDialog::Rejected) << "ended by the close asked second";
  EXPECT_FALSE(ending->shown_at_end) << "signalled its end while it stood";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.Intake_Node(1), 1) << "Yes renumbered nothing";
  EXPECT_EQ(net.MFan_Suction(1), 5) << "Yes renumbered nothing";
  process_events();
  EXPECT_TRUE(dialog.isNull()) << "the dialog was not released";
  expect_the_program_quits();
}

INSTANTIATE_TEST_SUITE_P(Renumbering, AskedInTheCloseQuestion, ::testing::Values(Ask::Close, Ask::Accept, Ask::Reject),
                         [](const auto& info) { return std::string(ask_name(info.param)); });

// ---- A child window asked to close during its own load ---------------------------------------

TEST_F(WindowsOfACommand, TheCadWindowStaysThroughItsGenerationQuestionAndThenClosesOnce) {
  Asked seen;
  std::unique_ptr<CloseCount> count;
  testing::BoxThatAsks question(services.boxes, "Gnerate rough CAD data", answer::Yes, false, [&] {
    MdiChildWindow* window = main().child_window(ChildKind::Cad);
    if (window != nullptr) count = std::make_unique<CloseCount>(*window);
    ask_now(window, Ask::Close, seen);
  });
  const ScopedServices boxes({&question});
  services.boxes.expect_text_containing("Generate CAD Data");
  menu("mnuWinSelCom", 3);

  ASSERT_TRUE(seen.asked) << "the load asked no question, or no window was loading";
  EXPECT_TRUE(seen.still_there) << "freed during its load";
  EXPECT_TRUE(QTest::qWaitFor([this] { return main().child_window(ChildKind::Cad) == nullptr; }))
      << "no close after the load";
  process_events();
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->closes, 1) << "each close is carried out once";
  EXPECT_NE(the_network().CAD_Exist, 0) << "the load did not go on";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  expect_the_program_quits();
}

TEST_F(WindowsOfACommand, TheDatabaseWindowStaysThroughItsLoadAndThenClosesOnce) {
  Asked seen;
  std::unique_ptr<CloseCount> count;
  // Comes due in the first turn of an event loop: the load's own; never after
  // this test.
  QObject timers;
  QTimer::singleShot(0, &timers, [&] {
    MdiChildWindow* window = main().child_window(ChildKind::Database);
    if (window != nullptr) count = std::make_unique<CloseCount>(*window);
    ask_now(window, Ask::Close, seen);
  });
  menu("mnuWinSelCom", 0);

  ASSERT_TRUE(seen.asked) << "the load let no event run, or no window was loading";
  EXPECT_TRUE(seen.still_there) << "freed during its load";
  EXPECT_TRUE(QTest::qWaitFor([this] { return main().child_window(ChildKind::Database) == nullptr; }))
      << "no close after the load";
  process_events();
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->closes, 1) << "each close is carried out once";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  expect_the_program_quits();
}

// ---- File > Exit asked inside another command's print --------------------------------------

enum class ExitStep { PicturePrintDialog, PicturePrintBox, AirwayTablePrintBox };

const char* step_name(ExitStep step) {
  switch (step) {
    case ExitStep::PicturePrintDialog:
      return "PicturePrintDialog";
    case ExitStep::PicturePrintBox:
      return "PicturePrintBox";
    case ExitStep::AirwayTablePrintBox:
      return "AirwayTablePrintBox";
  }
  return "";
}

class ExitAskedInAPrint : public WindowsOfACommand, public ::testing::WithParamInterface<ExitStep> {};

TEST_P(ExitAskedInAPrint, ThePrintEndsAndThenTheProgramExitsOnce) {
  const ExitStep step = GetParam();
  if (step == ExitStep::AirwayTablePrintBox) {
    menu("mnuWinSelCom", 0);
    auto* pages = qobject_cast<QTabWidget*>(shell_registry().control(ChildKind::Database, "tabData"));
    ASSERT_NE(pages, nullptr);
    pages->setCurrentIndex(1);
  } else {
    open_cad_window();
  }
  const QPointer<QWidget> window(main_window);
  bool asked = false;
  bool shown_after_exit = false;
  const auto exit = [&] {
    asked = true;
    services.boxes.expect_text_containing(kExitQuestion, answer::Yes);
    main().run_menu_command("mnuFileComExit", kNoIndex);
    shown_after_exit = !window.isNull() && window->isVisible();
  };
  int print_boxes = 0;
  main().cmnDlgZORVAK.set_runner([&](CommonDialog& box, CommonDialog::Box kind) {
    if (kind != CommonDialog::Box::Printer) return false;
    ++print_boxes;
    if (step != ExitStep::PicturePrintDialog) testing::while_box_stands(exit);
    testing::print_to_pdf(box.printer(), paper);
    return true;
  });
  if (step != ExitStep::AirwayTablePrintBox) {
    testing::when_modal_shown([&](QWidget* modal) {
      // File > Exit from the dialog's own event loop, then its Print.
      if (step == ExitStep::PicturePrintDialog) QTimer::singleShot(0, modal, exit);
      QTimer::singleShot(0, modal,
                         [modal] { QTest::mouseClick(modal->findChild<QPushButton*>("Com_Print"), Qt::LeftButton); });
    });
  }
  menu("mnuFileComPrint");

  ASSERT_TRUE(asked) << "File > Exit was not asked";
  EXPECT_TRUE(shown_after_exit) << "closed inside the print";
  ASSERT_FALSE(window.isNull()) << "freed inside the print";
  EXPECT_EQ(print_boxes, 1);
  EXPECT_EQ(testing::pdf_page_count(paper), 1) << "the print did not end on its page";
  EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); })) << "no exit after the print";
  process_events();
  EXPECT_EQ(zorvak60_if_loaded(), nullptr) << "a main window made anew";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(boxes_containing(kExitQuestion), 1) << "the exit asked once";
}

INSTANTIATE_TEST_SUITE_P(Command, ExitAskedInAPrint,
                         ::testing::Values(ExitStep::PicturePrintDialog, ExitStep::PicturePrintBox,
                                           ExitStep::AirwayTablePrintBox),
                         [](const auto& info) { return std::string(step_name(info.param)); });

}  // namespace
}  // namespace zorvak
