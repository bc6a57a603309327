// What a window checks again after every command.
//
// Some state that a window shows may change under any command: the analysis
// window's panels show the figures of the last run only while the results
// are valid, and a data check, the main-fan panel, a deleted node, a refused
// calculation or a failed one may each end their validity. Rather than each
// of those places telling the window, the window follows that state itself:
// it registers a check here, which runs once the outermost command (a piece
// of user input, a menu command, a window's load) has ended, when nothing
// runs any more that could still be writing it.
//
// The command scopes of close_between_commands.h tell this module when the
// outermost one has ended.
#pragma once

#include <functional>

namespace zorvak {

// A check that runs after every outermost command while this lives.
class AfterEachCommand {
 public:
  explicit AfterEachCommand(std::function<void()> check);
  ~AfterEachCommand();
  AfterEachCommand(const AfterEachCommand&) = delete;
  AfterEachCommand& operator=(const AfterEachCommand&) = delete;

 private:
  friend void outermost_command_ended();
  std::function<void()> check_;
};

// For the command scopes: the outermost command or work has ended. Runs every
// registered check, in the order registered; a check that lets a command run
// does not start the checks again inside itself, and a check that fails ends
// only itself (it should pass over its own failures, saying where).
void outermost_command_ended();

}  // namespace zorvak
