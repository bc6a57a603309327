// Answering a modal dialog from a test: the handler runs once the dialog is
// shown and its exec() loop is running.
#pragma once

#include <functional>

class QWidget;

namespace zorvak::testing {

// Runs `handler` with the active modal widget as soon as one is on the
// screen (shown and exposed, so that a click at its controls lands). The
// handler must close it (click a button, accept or reject). A modal that
// stands two minutes without coming on the screen fails the test and is
// closed.
void when_modal_shown(std::function<void(QWidget*)> handler);

}  // namespace zorvak::testing
