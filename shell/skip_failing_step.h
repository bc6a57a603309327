// For the procedures that skip a failing step and go on with the next one
// (the start-up, the handlers of the windows' controls): no message, no stop
// for the user. A developer sees what was skipped in the debug log, under the
// logging category "zorvak.skipped" (QT_LOGGING_RULES="zorvak.skipped.debug=true").
#pragma once

#include <exception>
#include <source_location>

namespace zorvak {

// Writes a skipped step to the debug log: where the step is (file, line,
// function) and what its failure said.
void log_skipped_step(const std::source_location& where, const char* what);

// Runs the step; a failure it raises is passed over and logged.
template <class Step>
void skip_failing_step(Step&& step, const std::source_location& where = std::source_location::current()) {
  try {
    step();
  } catch (const std::exception& failure) {
    log_skipped_step(where, failure.what());
  }
}

}  // namespace zorvak
