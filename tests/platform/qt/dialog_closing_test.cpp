// How a dialog ends under the rule that a window closes only between
// commands: a dialog a command waits on in exec() closes on its own OK,
// whenever it was shown; a close held while a command runs in the dialog
// ends it once, after that command, with the result asked, and signals its
// end only once it is hidden; a dialog of the program asked to end twice
// ends once, as the first asked. Plain dialogs, the program's dialogs and
// its self-releasing FormDialog alike; every click goes through the
// program's application.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>

#include "platform/qt/close_between_commands.h"
#include "platform/qt/form_dialog.h"
#include "platform/qt/program_dialog.h"
#include "tests/platform/qt/command_steps.h"
#include "tests/support/asked_end.h"

namespace zorvak {
namespace {

using testing::Ask;
using testing::ask_name;
using testing::ask_to_close;
using testing::click_in_exec;
using testing::modal_step;
using testing::result_of;
using testing::Step;

// A FormDialog that counts the runs of its closing code.
class CountedForm : public FormDialog {
 public:
  using FormDialog::FormDialog;
  int queries = 0;
  int unloads = 0;
  void Form_QueryUnload() override { ++queries; }
  void Form_Unload() override { ++unloads; }
};

// A plain Qt dialog, a dialog of the program, a FormDialog.
enum class DialogKind { Plain, Program, Form };

const char* kind_name(DialogKind kind) {
  switch (kind) {
    case DialogKind::Plain:
      return "Plain";
    case DialogKind::Program:
      return "Program";
    case DialogKind::Form:
      return "Form";
  }
  return "";
}

// A dialog over a shown main window, with an OK button that accepts it, and
// how it ended: each finished() with its result and whether the dialog was
// still shown then.
struct Dialog {
  explicit Dialog(DialogKind kind) {
    main.resize(300, 200);
    main.show();
    if (kind == DialogKind::Form) {
      form = new CountedForm(&main);
      dialog = form;
    } else if (kind == DialogKind::Program) {
      dialog = new ProgramDialog(&main);
    } else {
      dialog = new QDialog(&main);
    }
    ok = new QPushButton("OK", dialog);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(dialog, &QDialog::finished, [this](int r) {
      ++finished;
      result = r;
      shown_at_end = shown_at_end || dialog->isVisible();
    });
  }

  // The closing code runs once (a plain dialog has none).
  int unloads() const { return form != nullptr ? form->unloads : 1; }
  int queries() const { return form != nullptr ? form->queries : 1; }

  QMainWindow main;
  QDialog* dialog = nullptr;
  CountedForm* form = nullptr;
  QPushButton* ok = nullptr;
  int finished = 0;
  int result = -1;
  bool shown_at_end = false;
};

// A dialog shown before the command: modeless, or (a dialog of the program)
// modal already.
struct ShownCase {
  DialogKind kind;
  bool modal;
};
std::string shown_name(const ShownCase& c) { return std::string(kind_name(c.kind)) + (c.modal ? "Modal" : "Modeless"); }
void PrintTo(const ShownCase& c, std::ostream* os) { *os << shown_name(c); }

class WaitedOnInExec : public ::testing::TestWithParam<ShownCase> {};

// Shown before the command, then waited on in exec() by the command: its own
// OK ends it.
TEST_P(WaitedOnInExec, ADialogShownBeforeTheCommandClosesOnItsOwnOk) {
  Dialog d(GetParam().kind);
  if (GetParam().modal) d.dialog->setWindowModality(Qt::ApplicationModal);
  d.dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.dialog));
  // A dialog that stands is hidden after a while, which ends its exec().
  bool stood = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    stood = true;
    d.dialog->hide();
  });
  watchdog.start(10000);
  click_in_exec(d.ok);
  int result = -1;
  {
    const CommandScope command;
    result = d.dialog->exec();
  }
  EXPECT_FALSE(stood) << "its OK did not close it";
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(d.finished, 1);
  EXPECT_EQ(d.result, QDialog::Accepted);
  EXPECT_EQ(d.unloads(), 1) << "the closing code ran otherwise than once";
}

INSTANTIATE_TEST_SUITE_P(CloseBetweenCommands, WaitedOnInExec,
                         ::testing::Values(ShownCase{DialogKind::Plain, false}, ShownCase{DialogKind::Form, false},
                                           ShownCase{DialogKind::Program, true}, ShownCase{DialogKind::Form, true}),
                         [](const auto& info) { return shown_name(info.param); });

struct AskCase {
  DialogKind kind;
  Ask ask;
};
std::string ask_case_name(const AskCase& c) { return std::string(kind_name(c.kind)) + ask_name(c.ask); }
void PrintTo(const AskCase& c, std::ostream* os) { *os << ask_case_name(c); }

class HeldInItsPrint : public ::testing::TestWithParam<AskCase> {};

// The dialog waits in exec(); its Print runs work that lets the event loop
// run, and meanwhile code asks it to end: the dialog stands through the
// Print, then ends once, with the result asked, and signals its end once it
// is hidden.
TEST_P(HeldInItsPrint, TheDialogEndsOnceAfterThePrintAsAsked) {
  Dialog d(GetParam().kind);
  auto* print = new QPushButton("Print", d.dialog);
  bool shown_after_print = false;
  int finished_in_print = -1;
  QObject::connect(print, &QPushButton::clicked, [&] {
    modal_step(Step::Yield, [&] { ask_to_close(*d.dialog, GetParam().ask); });
    shown_after_print = d.dialog->isVisible();
    finished_in_print = d.finished;
  });
  click_in_exec(print);
  const int result = d.dialog->exec();
  EXPECT_TRUE(shown_after_print) << "closed during its Print";
  EXPECT_EQ(finished_in_print, 0) << "signalled its end while it stood";
  EXPECT_EQ(d.finished, 1);
  EXPECT_FALSE(d.shown_at_end) << "signalled its end while it stood";
  EXPECT_EQ(d.result, result_of(GetParam().ask));
  EXPECT_EQ(result, result_of(GetParam().ask));
  EXPECT_EQ(d.unloads(), 1) << "the closing code ran otherwise than once";
}

INSTANTIATE_TEST_SUITE_P(
    CloseBetweenCommands, HeldInItsPrint,
    ::testing::Values(AskCase{DialogKind::Plain, Ask::Close}, AskCase{DialogKind::Plain, Ask::Accept},
                      AskCase{DialogKind::Plain, Ask::Reject}, AskCase{DialogKind::Form, Ask::Close},
                      AskCase{DialogKind::Form, Ask::Accept}, AskCase{DialogKind::Form, Ask::Reject}),
    [](const auto& info) { return ask_case_name(info.param); });

// A shown dialog of the program asked to end twice by code, with no command
// running: the first ends it; the second finds it ended and does nothing.
struct TwiceCase {
  DialogKind kind;
  Ask first;
  Ask second;
};
std::string twice_name(const TwiceCase& c) {
  return std::string(kind_name(c.kind)) + ask_name(c.first) + "Then" + ask_name(c.second);
}
void PrintTo(const TwiceCase& c, std::ostream* os) { *os << twice_name(c); }

class AskedToEndTwice : public ::testing::TestWithParam<TwiceCase> {};

TEST_P(AskedToEndTwice, EndsOnceAsTheFirstAsked) {
  const TwiceCase& c = GetParam();
  Dialog d(c.kind);
  d.dialog->show();
  ask_to_close(*d.dialog, c.first);
  ask_to_close(*d.dialog, c.second);
  EXPECT_FALSE(d.dialog->isVisible());
  EXPECT_EQ(d.finished, 1);
  EXPECT_EQ(d.result, result_of(c.first));
  EXPECT_EQ(d.dialog->result(), result_of(c.first));
  EXPECT_EQ(d.queries(), 1) << "the closing code ran otherwise than once";
  EXPECT_EQ(d.unloads(), 1) << "the closing code ran otherwise than once";
  // Shown again, it ends again.
  d.dialog->show();
  d.dialog->accept();
  EXPECT_EQ(d.finished, 2);
  EXPECT_EQ(d.result, QDialog::Accepted);
}

// A dialog that a handler of its end shows again stands anew: a later end
// ends it again.
TEST(CloseBetweenCommands, ADialogShownAgainByAHandlerOfItsEndEndsAgain) {
  Dialog d(DialogKind::Program);
  d.dialog->show();
  QObject::connect(d.dialog, &QDialog::finished, d.dialog, [&d] {
    if (d.finished == 1) d.dialog->show();
  });
  d.dialog->accept();
  ASSERT_TRUE(d.dialog->isVisible());
  d.dialog->hide();
  d.dialog->reject();
  EXPECT_EQ(d.finished, 2);
  EXPECT_EQ(d.result, QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(CloseBetweenCommands, AskedToEndTwice,
                         ::testing::Values(TwiceCase{DialogKind::Program, Ask::Close, Ask::Accept},
                                           TwiceCase{DialogKind::Program, Ask::Reject, Ask::Accept},
                                           TwiceCase{DialogKind::Program, Ask::Accept, Ask::Reject},
                                           TwiceCase{DialogKind::Form, Ask::Close, Ask::Accept},
                                           TwiceCase{DialogKind::Form, Ask::Reject, Ask::Accept},
                                           TwiceCase{DialogKind::Form, Ask::Accept, Ask::Close}),
                         [](const auto& info) { return twice_name(info.param); });

}  // namespace
}  // namespace zorvak
