/*
 * Sets up the running program for these tests, asks its windows to close from inside a modal step,
 * and checks how they end. The asking and recording helpers fill plain structs that a test reads
 * after its command returns. Expected message boxes are queued before the action that raises them,
 * because the action runs its modal loop before returning.
 */
#include "tests/app/command_windows.h"

#include <QCoreApplication>
#include <QTest>

#include "model/init_data.h"
#include "model/network/network.h"
#include "platform/qt/event_loop_work.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "tests/printing/system_printer.h"

namespace zorvak::testing {

void ask_now(QWidget* window, Ask ask, Asked& seen) {
  if (window == nullptr) return;
  const QPointer<QWidget> guarded(window);
  seen.asked = true;
  seen.in_work = EventLoopWork::running();
  ask_to_close(*window, ask);
  // Read before the deferred deletes run, so a window merely hidden differs from one freed.
  seen.still_shown = !guarded.isNull() && guarded->isVisible();
  // A close carried out now would free the window in the next turn.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  seen.still_there = !guarded.isNull();
}

// The lambda keeps this, so the Ending must stay in place and outlive the dialog's last
// finished().
Ending::Ending(QDialog& dialog) {
  QObject::connect(&dialog, &QDialog::finished, [this, &dialog](int r) {
    ++finished;
    result = r;
    // Sticky: a second finished() from a hidden dialog cannot erase an earlier one signalled while
    // visible.
    shown_at_end = shown_at_end || dialog.isVisible();
  });
}

WindowsOfACommand::WindowsOfACommand() {
  Init_Data(the_network());
  main_window = &shown_main_window();
  main_window->cmnDlgZORVAK.set_printer(std::make_unique<SystemPrinter>("Office Laser", paper));
}

void WindowsOfACommand::open_cad_window() {
  services.boxes.expect_text_containing("Gnerate rough CAD data", answer::Yes);
  services.boxes.expect_text_containing("Generate CAD Data");
  menu("mnuWinSelCom", 3);
  process_events();
  ASSERT_NE(main().child_window(ChildKind::Cad), nullptr);
}

void WindowsOfACommand::guard_modal(const QPointer<QDialog>& dialog) {
  watchdog = std::make_unique<QTimer>();
  watchdog->setSingleShot(true);
  QObject::connect(watchdog.get(), &QTimer::timeout, [this, dialog] {
    hung = true;
    // The QPointer is copied into the lambda, so a dialog already freed is skipped, though hung is
    // still set.
    if (!dialog.isNull()) dialog->done(QDialog::Rejected);
  });
  watchdog->start(30000);
}

void WindowsOfACommand::expect_the_program_quits() {
  ASSERT_EQ(zorvak60_if_loaded(), main_window) << "a main window made anew";
  const QPointer<QWidget> window(main_window);
  services.boxes.expect_text_containing(kExitQuestion, answer::Yes);
  window->close();
  expect_the_program_quit_once();
}

void WindowsOfACommand::expect_the_program_quit_once() {
  // The window object must still exist here, as the guard is built from the raw pointer.
  const QPointer<QWidget> window(main_window);
  EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); })) << "the program did not quit";
  process_events();
  EXPECT_EQ(zorvak60_if_loaded(), nullptr) << "a main window made anew";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(boxes_containing(kExitQuestion), 1) << "the exit asked once";
}

int WindowsOfACommand::boxes_containing(const std::string& text) const {
  int n = 0;
  for (const MessageBoxRequest& box : services.boxes.shown()) n += box.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace zorvak::testing
