// A close asked by code (a timer, the session's logout) while a box of a
// command stands: a shown box runs its own event loop until it is answered,
// and what was queued runs there. For the tests of the rule that a window
// closes only between commands.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/services.h"

namespace zorvak::testing {

// Runs an event loop nested in the caller's, as a shown box does, and asks
// `window` to close from it; returns once the close was asked.
void close_while_box_stands(const QPointer<QWidget>& window);

// The box whose text contains `text` asks `window` to close while it stands,
// then is answered `answer`; every other box goes to `others`.
class CloseWhileBoxStands : public MessageBoxService {
 public:
  CloseWhileBoxStands(MessageBoxService& others, std::string text, QWidget* window, std::int16_t answer)
      : others_(others), text_(std::move(text)), window_(window), answer_(answer) {}
  std::int16_t show(const MessageBoxRequest& request) override;
  void beep() override { others_.beep(); }

  // Whether the box stood and the close was asked in it.
  bool asked() const { return asked_; }

 private:
  MessageBoxService& others_;
  std::string text_;
  QPointer<QWidget> window_;
  std::int16_t answer_;
  bool asked_ = false;
};

}  // namespace zorvak::testing
