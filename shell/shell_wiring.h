// What the shell registers of its own: the handlers of the main window's
// File, Edit, Option > Font and Help commands and of the toolbar, under the
// names the menus and the toolbar run.
#pragma once

#include "shell/shell_registry.h"

namespace zorvak {

void register_shell(ShellRegistry& registry);

// For the running program: a command the user starts (a name ending in
// "_Click", with or without an index) that no window has registered says so
// in a box naming its menu item, instead of doing nothing. Other names the
// registry misses (controls, refreshes of windows not built) stay silent.
void announce_unbuilt_commands(ShellRegistry& registry);

}  // namespace zorvak
