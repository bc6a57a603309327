// Code that runs (a close asked by a timer, the session's logout) while a box
// of a command stands: a shown box runs its own event loop until it is
// answered, and what was queued runs there. For the tests of the rule that a
// window closes only between commands.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/services.h"

namespace zorvak::testing {

// Runs an event loop nested in the caller's, as a shown box does, runs
// `meanwhile` from a timer in it and returns once it has run.
void while_box_stands(const std::function<void()>& meanwhile);

// The same, asking `window` to close from the nested loop.
void close_while_box_stands(const QPointer<QWidget>& window);

// The box whose text contains `text` runs `meanwhile`, then is answered
// `answer`: while it stands, or (after_the_answer) from a timer that comes
// due in the next event loop the command runs, the step after the box. A
// timer not yet due when this ends never runs. Every other box goes to
// `others`.
class BoxThatAsks : public MessageBoxService {
 public:
  BoxThatAsks(MessageBoxService& others, std::string text, std::int16_t answer, bool after_the_answer,
              std::function<void()> meanwhile);
  std::int16_t show(const MessageBoxRequest& request) override;
  void beep() override { others_.beep(); }

  // Whether the box stood (and `meanwhile` ran or was set to run).
  bool shown() const { return shown_; }

 private:
  MessageBoxService& others_;
  std::string text_;
  std::int16_t answer_;
  bool after_the_answer_;
  std::function<void()> meanwhile_;
  bool shown_ = false;
  QObject timers_;  // the context of the timer after the answer
};

// The box whose text contains `text` asks `window` to close while it stands,
// then is answered `answer`; every other box goes to `others`.
class CloseWhileBoxStands : public BoxThatAsks {
 public:
  CloseWhileBoxStands(MessageBoxService& others, std::string text, QWidget* window, std::int16_t answer);

  // Whether the box stood and the close was asked in it.
  bool asked() const { return shown(); }
};

}  // namespace zorvak::testing
