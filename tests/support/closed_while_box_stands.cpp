/*
 * Lets a test run code at the moment a command waits on a message box. The wait is a nested event
 * loop, and the box picked by its text gets a preset answer while other requests are passed on.
 * Closing a window is the ready-made case, built on the same box.
 */
#include "tests/support/closed_while_box_stands.h"

#include <QEventLoop>
#include <QTimer>
#include <utility>

namespace zorvak::testing {

void while_box_stands(const std::function<void()>& meanwhile) {
  QEventLoop box;
  // The timer can fire only once exec() runs the loop; a quit() before that would be lost and the
  // loop would never end.
  QTimer::singleShot(0, &box, [&box, &meanwhile] {
    meanwhile();
    box.quit();
  });
  box.exec();
}

namespace {

// Asks `window` to close, unless it is gone already.
std::function<void()> close_of(const QPointer<QWidget>& window) {
  // The QPointer is copied and turns null when the widget is destroyed, so a late call does
  // nothing.
  return [window] {
    if (!window.isNull()) window->close();
  };
}

}  // namespace

void close_while_box_stands(const QPointer<QWidget>& window) { while_box_stands(close_of(window)); }

BoxThatAsks::BoxThatAsks(MessageBoxService& others, std::string text, std::int16_t answer, bool after_the_answer,
                         std::function<void()> meanwhile)
    : others_(others),
      text_(std::move(text)),
      answer_(answer),
      after_the_answer_(after_the_answer),
      meanwhile_(std::move(meanwhile)) {}

std::int16_t BoxThatAsks::show(const MessageBoxRequest& request) {
  // Only the first match is taken. The flag is set before `meanwhile` runs, so a matching box
  // raised from within it goes to `others_` instead of nesting again.
  if (shown_ || request.text.find(text_) == std::string::npos) return others_.show(request);
  shown_ = true;
  if (after_the_answer_) {
    QTimer::singleShot(0, &timers_, meanwhile_);
  } else {
    while_box_stands(meanwhile_);
  }
  return answer_;
}

CloseWhileBoxStands::CloseWhileBoxStands(MessageBoxService& others, std::string text, QWidget* window,
                                         std::int16_t answer)
    : BoxThatAsks(others, std::move(text), answer, false, close_of(window)) {}

}  // namespace zorvak::testing
