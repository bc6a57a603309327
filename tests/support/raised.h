// The runtime error an action raises, for tests that expect one.
#pragma once

#include <optional>

#include "platform/core/error.h"

namespace zorvak::testing {

// Runs `action` and returns the code of the RuntimeError it raised, or
// nothing when it finished without one.
template <class Action>
std::optional<ErrorCode> raised_error(Action&& action) {
  try {
    action();
  } catch (const RuntimeError& e) {
    return e.code();
  }
  return std::nullopt;
}

}  // namespace zorvak::testing
