// The modal steps of a command, for the tests of the rule that a window
// closes only between commands: what lets the event loop run while a command
// goes on, and a click on a dialog's button once it waits in exec().
#pragma once

#include <functional>

class QPushButton;

namespace zorvak::testing {

enum class Step { QuestionBox, Yield };

// A modal step of a command: a question box's own event loop, or a yield of
// work; `meanwhile` runs inside it from the event loop, as a timer runs.
void modal_step(Step step, const std::function<void()>& meanwhile);

// Clicks `button` through the application once its dialog waits in exec()
// and is on the screen. It is clicked even when the wait fails: the dialog
// ends and the test fails, instead of standing until the test is killed.
void click_in_exec(QPushButton* button);

}  // namespace zorvak::testing
