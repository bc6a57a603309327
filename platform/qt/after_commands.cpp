#include "platform/qt/after_commands.h"

#include <algorithm>
#include <exception>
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
    // only its own check.
    try {
      check->check_();
    } catch (const std::exception&) {
    }
  }
  g_running = false;
}

}  // namespace zorvak
