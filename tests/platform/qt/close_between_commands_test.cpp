// A window closes only between commands: a close asked while a command's
// question box, dialog or yield lets the event loop run waits for the end of
// the command and then happens once; what the command closes itself, and the
// boxes it shows, close at once.
#include "platform/qt/close_between_commands.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <ostream>
#include <string>

#include "platform/qt/event_loop_work.h"
#include "tests/platform/qt/command_steps.h"
#include "tests/support/x_server.h"

namespace zorvak {
namespace {

enum class Kind { MainWindow, ChildWindow, Dialog };
using testing::click_in_exec;
using testing::modal_step;
using testing::Step;

// A window that counts its closes.
template <class W>
class Counted : public W {
 public:
  using W::W;
  int closes = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    W::closeEvent(event);
  }
};

// A main window with a command button, one child window in its workspace and
// a dialog over it. The button runs `command` as a click does: through the
// application, as user input.
struct Windows {
  Windows() {
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    child = new Counted<QMdiSubWindow>;
    child->setWidget(new QWidget);
    area->addSubWindow(child);
    button = new QPushButton("Command", &main);
    button->move(200, 0);
    QObject::connect(button, &QPushButton::clicked, [this] {
      if (command) command();
    });
    main.resize(400, 300);
    main.show();
    child->show();
    dialog = new Counted<QDialog>(&main);
    dialog->show();
  }

  QWidget* window(Kind kind) {
    switch (kind) {
      case Kind::MainWindow:
        return &main;
      case Kind::ChildWindow:
        return child;
      case Kind::Dialog:
        return dialog;
    }
    return nullptr;
  }

  int closes(Kind kind) const {
    switch (kind) {
      case Kind::MainWindow:
        return main.closes;
      case Kind::ChildWindow:
        return child.isNull() ? -1 : child->closes;
      case Kind::Dialog:
        return dialog.isNull() ? -1 : dialog->closes;
    }
    return -1;
  }

  void click() { QTest::mouseClick(button, Qt::LeftButton); }

  Counted<QMainWindow> main;
  QPointer<Counted<QMdiSubWindow>> child;
  QPointer<Counted<QDialog>> dialog;
  QPushButton* button = nullptr;
  std::function<void()> command;
};

bool shown(const QWidget* window) { return window != nullptr && window->isVisible(); }

// A dialog over `owner` whose Print button runs work that lets the event
// loop run, during which code accepts the dialog; Print is clicked once the
// dialog waits in exec(). Returns what exec() returned; `shown_after_print`
// tells whether the dialog was still shown when its Print had ended.
int exec_accepted_during_its_print(QWidget& owner, bool& shown_after_print) {
  QDialog dialog(&owner);
  auto* print = new QPushButton("Print", &dialog);
  QObject::connect(print, &QPushButton::clicked, [&] {
    modal_step(Step::Yield, [&dialog] { dialog.accept(); });
    shown_after_print = dialog.isVisible();
  });
  click_in_exec(print);
  return dialog.exec();
}

struct HoldCase {
  Kind kind;
  Step step;
  const char* name;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class AskedInAModalStep : public ::testing::TestWithParam<HoldCase> {};

TEST_P(AskedInAModalStep, ClosesOnceWhenTheCommandHasEnded) {
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.main));
  const QPointer<QWidget> window = windows.window(GetParam().kind);
  bool shown_after_step = false;
  bool shown_at_end = false;
  windows.command = [&] {
    modal_step(GetParam().step, [window] { window->close(); });
    shown_after_step = shown(window);
    // The command reads its windows to its end, through a second step.
    modal_step(Step::QuestionBox, [] {});
    shown_at_end = shown(window);
  };
  windows.click();
  EXPECT_TRUE(shown_after_step) << "closed during the command";
  EXPECT_TRUE(shown_at_end) << "closed during the command";
  EXPECT_TRUE(QTest::qWaitFor([window] { return !shown(window); })) << "no close after the command";
  QTest::qWait(20);
  EXPECT_EQ(windows.closes(GetParam().kind), 1) << "each close asked is carried out once";
}

INSTANTIATE_TEST_SUITE_P(CloseBetweenCommands, AskedInAModalStep,
                         ::testing::Values(HoldCase{Kind::MainWindow, Step::QuestionBox, "MainWindowInAQuestion"},
                                           HoldCase{Kind::ChildWindow, Step::QuestionBox, "ChildWindowInAQuestion"},
                                           HoldCase{Kind::Dialog, Step::QuestionBox, "DialogInAQuestion"},
                                           HoldCase{Kind::MainWindow, Step::Yield, "MainWindowInAYield"},
                                           HoldCase{Kind::ChildWindow, Step::Yield, "ChildWindowInAYield"},
                                           HoldCase{Kind::Dialog, Step::Yield, "DialogInAYield"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CloseBetweenCommands, WhatTheCommandClosesAndTheBoxesItShowsCloseAtOnce) {
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.main));
  bool own_close = false;
  bool box_closed = false;
  windows.command = [&] {
    // The command's question box, modal as every box is, closed from its own
    // event loop.
    QPointer<QDialog> box = new QDialog(&windows.main);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    modal_step(Step::QuestionBox, [box] { box->close(); });
    box_closed = !shown(box);
    // The command closes the dialog itself (its OK, its Close).
    windows.dialog->close();
    own_close = !shown(windows.dialog);
  };
  windows.click();
  EXPECT_TRUE(box_closed);
  EXPECT_TRUE(own_close);
}

// A window the command opens and leaves open (a child window it loads and
// shows, a dialog it shows without waiting in it) is the command's to its
// end: a close asked from a loop nested deeper waits for the command, also
// when it comes while the window is being shown (a child window's
// activation lets events run before the window has had its Show).
enum class Opened { ChildWindow, ChildWindowInItsActivation, Dialog };

struct OpenedCase {
  Opened opened;
  const char* name;
};
void PrintTo(const OpenedCase& c, std::ostream* os) { *os << c.name; }

class OpenedByTheCommand : public ::testing::TestWithParam<OpenedCase> {};

TEST_P(OpenedByTheCommand, ClosesOnceWhenTheCommandHasEnded) {
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.main));
  auto* area = qobject_cast<QMdiArea*>(windows.main.centralWidget());
  ASSERT_NE(area, nullptr);
  const Opened opened = GetParam().opened;
  QPointer<QWidget> window;
  bool asked = false;
  bool shown_after_step = false;
  int closed_in_command = -1;
  const auto close_deeper = [&] {
    modal_step(Step::QuestionBox, [&] {
      asked = true;
      if (!window.isNull()) window->close();
    });
  };
  QObject::connect(area, &QMdiArea::subWindowActivated, [&](QMdiSubWindow* activated) {
    if (opened == Opened::ChildWindowInItsActivation && activated != nullptr && activated == window.data() && !asked)
      close_deeper();
  });
  windows.command = [&] {
    const int* closes = nullptr;
    if (opened == Opened::Dialog) {
      auto* dialog = new Counted<QDialog>(&windows.main);
      closes = &dialog->closes;
      window = dialog;
    } else {
      auto* child = new Counted<QMdiSubWindow>;
      child->setWidget(new QWidget);
      area->addSubWindow(child);
      closes = &child->closes;
      window = child;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (opened != Opened::ChildWindowInItsActivation) close_deeper();
    shown_after_step = shown(window);
    if (!window.isNull()) closed_in_command = *closes;
  };
  windows.click();
  ASSERT_TRUE(asked) << "no close was asked";
  EXPECT_TRUE(shown_after_step) << "closed during the command";
  EXPECT_EQ(closed_in_command, 0) << "closed during the command";
  EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); })) << "no close after the command";
}

INSTANTIATE_TEST_SUITE_P(CloseBetweenCommands, OpenedByTheCommand,
                         ::testing::Values(OpenedCase{Opened::ChildWindow, "ChildWindow"},
                                           OpenedCase{Opened::ChildWindowInItsActivation, "ChildWindowInItsActivation"},
                                           OpenedCase{Opened::Dialog, "Dialog"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A close held while the command ran is of the showing it was asked of: a
// window the command hides and shows anew meanwhile stays.
TEST(CloseBetweenCommands, AHeldCloseLeavesAWindowShownAnewMeanwhile) {
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.dialog));
  const QPointer<QDialog> dialog = windows.dialog.data();
  bool held = false;
  windows.command = [&] {
    modal_step(Step::QuestionBox, [dialog] { dialog->close(); });
    held = shown(dialog);
    dialog->hide();
    dialog->show();
  };
  windows.click();
  ASSERT_TRUE(held) << "closed during the command";
  // The held close is asked again from the event loop once the command has
  // ended.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown(dialog)) << "the close asked of its earlier showing closed it";
}

TEST(CloseBetweenCommands, ACommandStartedInABoxOfAnotherClosesThatBox) {
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.main));
  bool closed_by_its_button = false;
  windows.command = [&] {
    QDialog box(&windows.main);
    auto* ok = new QPushButton("OK", &box);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    click_in_exec(ok);
    closed_by_its_button = box.exec() == QDialog::Accepted;
  };
  windows.click();
  EXPECT_TRUE(closed_by_its_button);
}

// A dialog the command shows and waits in (exec()) is the command's own, but
// the commands run in it hold it: its Print's work lets the event loop run,
// and an accept() asked meanwhile waits for the Print to end, then ends the
// dialog accepted.
TEST(CloseBetweenCommands, ADialogTheCommandShowsStaysThroughTheCommandsRunInIt) {
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.main));
  bool shown_after_print = false;
  int result = -1;
  windows.command = [&] { result = exec_accepted_during_its_print(windows.main, shown_after_print); };
  windows.click();
  EXPECT_TRUE(shown_after_print) << "closed during its Print";
  EXPECT_EQ(result, QDialog::Accepted);
}

// A command started inside another's modal step (File > Exit from a timer
// in a print box) closes a window the outer command holds: from its own
// code, yet the close waits for the outer command, and then happens once.
TEST(CloseBetweenCommands, ACloseAnInnerCommandAsksWaitsForTheOuterCommand) {
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.main));
  bool shown_in_step = false;
  bool shown_at_end = false;
  windows.command = [&] {
    modal_step(Step::QuestionBox, [&] {
      const CommandScope exit;
      windows.main.close();
      shown_in_step = windows.main.isVisible();
    });
    shown_at_end = windows.main.isVisible();
  };
  windows.click();
  EXPECT_TRUE(shown_in_step) << "closed inside the outer command";
  EXPECT_TRUE(shown_at_end) << "closed inside the outer command";
  EXPECT_TRUE(QTest::qWaitFor([&windows] { return !windows.main.isVisible(); })) << "no close after the command";
  QCoreApplication::processEvents();
  EXPECT_EQ(windows.main.closes, 1);
}

// A window minimised and restored while the command runs was open before it:
// the window manager shows it again, not the command.
TEST(CloseBetweenCommands, ARestoredWindowIsNotTheCommands) {
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.dialog));
  const QPointer<QWidget> dialog = windows.dialog.data();
  bool shown_after_step = false;
  windows.command = [&] {
    modal_step(Step::Yield, [dialog] {
      dialog->showMinimized();
      QTest::qWait(50);
      dialog->showNormal();
      QTest::qWait(50);
      dialog->close();
    });
    shown_after_step = shown(dialog);
  };
  windows.click();
  EXPECT_TRUE(shown_after_step) << "closed during the command";
  EXPECT_TRUE(QTest::qWaitFor([dialog] { return !shown(dialog); })) << "no close after the command";
}

// A dialog waits in exec(); its button runs a command whose work lets the
// event loop run, and meanwhile the dialog is accepted (by code, a timer):
// it ends accepted once the command is over, not rejected.
TEST(CloseBetweenCommands, AnAcceptAskedDuringACommandEndsItsDialogAccepted) {
  QMainWindow main;
  main.show();
  bool shown_after_print = false;
  EXPECT_EQ(exec_accepted_during_its_print(main, shown_after_print), QDialog::Accepted);
  EXPECT_TRUE(shown_after_print) << "closed during the command";
}

// The close box of the main window clicked through the X server while a
// command's work (a long print) lets the event loop run: the window stays
// to the end of the command and then closes, once.
TEST(CloseBetweenCommands, TheCloseBoxClickedDuringAPrintClosesTheWindowAfterIt) {
  if (!testing::server_takes_clicks()) GTEST_SKIP() << "the X server takes no clicks";
  Windows windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.main));
  bool shown_at_end = false;
  windows.command = [&] {
    const EventLoopWork print;
    testing::close_box_through_server(*windows.main.windowHandle());
    testing::wait_for_server();
    // A print of some hundred rows, each followed by a yield.
    QElapsedTimer printing;
    printing.start();
    while (printing.elapsed() < 500) EventLoopWork::yield();
    shown_at_end = windows.main.isVisible();
  };
  windows.click();
  EXPECT_TRUE(shown_at_end) << "closed during the print";
  EXPECT_TRUE(QTest::qWaitFor([&windows] { return !windows.main.isVisible(); })) << "no close after the print";
  QTest::qWait(20);
  EXPECT_EQ(windows.main.closes, 1);
}

}  // namespace
}  // namespace zorvak
