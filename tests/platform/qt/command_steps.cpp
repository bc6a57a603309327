/*
 * Runs a callback from the event loop while a command is still going on, and posts a click that is
 * delivered once the dialog's exec() runs events.
 */
#include "tests/platform/qt/command_steps.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/event_loop_work.h"

namespace zorvak::testing {

void modal_step(Step step, const std::function<void()>& meanwhile) {
  bool ran = false;
  if (step == Step::QuestionBox) {
    QEventLoop box;
    QTimer::singleShot(0, [&] {
      meanwhile();
      ran = true;
      box.quit();
    });
    box.exec();
  } else {
    const EventLoopWork work;
    QTimer::singleShot(0, [&] {
      meanwhile();
      ran = true;
    });
    while (!ran) EventLoopWork::yield();
  }
  ASSERT_TRUE(ran) << "the step let no event run";
}

void click_in_exec(QPushButton* button) {
  // Post this before calling exec(), which blocks. With the button as context, a button destroyed
  // first drops the click.
  QTimer::singleShot(0, button, [button] {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(button->window()));
    QTest::mouseClick(button, Qt::LeftButton);
  });
}

}  // namespace zorvak::testing
