#include "platform/qt/after_commands.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace zorvak {

namespace {

std::vector<AfterEachCommand*>& checks() {
  static std::vector<AfterEachCommand*> list;
  return list;
}

bool g_running = false;

}  // namespace

AfterEachCommand::AfterEachCommand(std::function<void()> check) : check_(std::move(check)) { checks().push_back(this); }

AfterEachCommand::~AfterEachCommand() { std::erase(checks(), this); }

void outermost_command_ended() {
  if (g_running) return;
  g_running = true;
  // A check may release another (a window it closes): each runs only while
  // it is still registered.
  const std::vector<AfterEachCommand*> now = checks();
  for (AfterEachCommand* check : now) {
    if (std::find(checks().begin(), checks().end(), check) == checks().end()) continue;
    // The checks run from a scope's end, in a destructor: a failure ends
    // only its own check. Each runs as a copy, so a check that releases its
    // own registration (the window that holds it closes) keeps what it
    // captured until it returns.
    try {
      const std::function<void()> run = check->check_;
      run();
    } catch (const std::exception&) {
    }
  }
  g_running = false;
}

}  // namespace zorvak
