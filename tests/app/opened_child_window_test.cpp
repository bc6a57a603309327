// A child window that a command loads and shows is that command's until it
// ends: a close asked while the window's load lets events run (the analysis
// window's yield, the CAD window's generation question) waits for the load,
// and when it comes due again during the window's show and activation (which
// let events run too), it waits for the rest of the command. The same holds
// for the main window's close and a logout's close of every window asked at
// that moment. The close is carried out once, after the command; the program
// quits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/event_loop_work.h"
#include "shell/mdi_child.h"
#include "tests/app/command_windows.h"
#include "tests/support/closed_while_box_stands.h"

namespace zorvak {
namespace {

using testing::CloseCount;
using testing::kExitQuestion;
using testing::process_events;
using testing::WindowsOfACommand;

// The child window Window > ... opens, and how its load lets events run.
enum class Opening { AnalysisYield, CadQuestionYes, CadQuestionNo };

// What the timer asks to close while the window loads.
enum class Closing { TheWindow, TheMainWindow, EveryWindow };

struct OpeningCase {
  Opening opening;
  Closing closing;
};

const char* opening_name(Opening o) {
  switch (o) {
    case Opening::AnalysisYield:
      return "AnalysisInItsYield";
    case Opening::CadQuestionYes:
      return "CadInItsQuestionAnsweredYes";
    case Opening::CadQuestionNo:
      return "CadInItsQuestionAnsweredNo";
  }
  return "";
}

const char* closing_name(Closing c) {
  switch (c) {
    case Closing::TheWindow:
      return "TheWindow";
    case Closing::TheMainWindow:
      return "TheMainWindow";
    case Closing::EveryWindow:
      return "EveryWindow";
  }
  return "";
}

std::string case_name(const OpeningCase& c) { return std::string(closing_name(c.closing)) + opening_name(c.opening); }
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << case_name(c); }

class ClosedWhileItOpens : public WindowsOfACommand, public ::testing::WithParamInterface<OpeningCase> {
 protected:
  ChildKind kind() const { return GetParam().opening == Opening::AnalysisYield ? ChildKind::Analysis : ChildKind::Cad; }
  std::int16_t menu_index() const { return GetParam().opening == Opening::AnalysisYield ? 1 : 3; }

  // Asks the close of the case from the load's own event loop, once.
  void ask_close() {
    if (asked) return;
    asked = true;
    in_work = EventLoopWork::running();
    window = main().child_window(kind());
    loading = !window.isNull() && !window->isVisible();
    if (!window.isNull()) count = std::make_unique<CloseCount>(*window);
    switch (GetParam().closing) {
      case Closing::TheWindow:
        if (!window.isNull()) window->close();
        break;
      case Closing::TheMainWindow:
        main().close();
        break;
      case Closing::EveryWindow:
        QApplication::closeAllWindows();
        break;
    }
  }

  bool asked = false;
  bool in_work = false;
  bool loading = false;
  QPointer<MdiChildWindow> window;
  std::unique_ptr<CloseCount> count;
};

TEST_P(ClosedWhileItOpens, TheCloseComesOnceAfterTheCommand) {
  const OpeningCase& c = GetParam();
  const bool cad = c.opening != Opening::AnalysisYield;
  const std::int16_t answer = c.opening == Opening::CadQuestionNo ? answer::No : answer::Yes;
  testing::BoxThatAsks question(services.boxes, "Gnerate rough CAD data", answer, false, [this] { ask_close(); });
  const ScopedServices boxes({&question});
  if (c.opening == Opening::CadQuestionYes) services.boxes.expect_text_containing("Generate CAD Data");
  // The analysis window's load yields before anything else lets events run:
  // a timer due at once runs in that yield. Never after this test.
  QObject timers;
  if (!cad) QTimer::singleShot(0, &timers, [this] { ask_close(); });
  const bool main_closes = c.closing != Closing::TheWindow;
  if (main_closes) services.boxes.expect_text_containing(kExitQuestion, answer::Yes);

  menu("mnuWinSelCom", menu_index());

  ASSERT_TRUE(asked) << "the load let no event run";
  EXPECT_TRUE(loading) << "asked when no window was loading";
  if (!cad) {
    EXPECT_TRUE(in_work) << "asked outside the load's yield";
  }
  ASSERT_FALSE(window.isNull()) << "freed inside the command";
  EXPECT_EQ(main().child_window(kind()), window.data()) << "unloaded inside the command";
  EXPECT_TRUE(window->isVisible()) << "closed inside the command";
  EXPECT_EQ(count->closes, 0) << "closed inside the command";
  EXPECT_EQ(boxes_containing(kExitQuestion), 0) << "the exit asked inside the command";
  if (main_closes) {
    expect_the_program_quit_once();
    return;
  }
  EXPECT_TRUE(QTest::qWaitFor([this] { return main().child_window(kind()) == nullptr; })) << "no close after it";
  process_events();
  EXPECT_TRUE(window.isNull()) << "the window was not released";
  EXPECT_EQ(count->closes, 1) << "each close is carried out once";
  expect_the_program_quits();
}

std::vector<OpeningCase> opening_cases() {
  std::vector<OpeningCase> cases;
  for (Closing closing : {Closing::TheWindow, Closing::TheMainWindow, Closing::EveryWindow})
    for (Opening opening : {Opening::AnalysisYield, Opening::CadQuestionYes, Opening::CadQuestionNo})
      cases.push_back({opening, closing});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(WindowMenu, ClosedWhileItOpens, ::testing::ValuesIn(opening_cases()),
                         [](const auto& info) { return case_name(info.param); });

}  // namespace
}  // namespace zorvak
