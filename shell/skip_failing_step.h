// For the procedures that skip a failing step and go on with the next one
// (the start-up, the handlers of the windows' controls): no message, no stop.
#pragma once

#include <exception>

namespace zorvak {

// Runs the step; a failure it raises is passed over.
template <class Step>
void skip_failing_step(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace zorvak
