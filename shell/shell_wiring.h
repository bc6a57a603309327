// What the shell registers of its own: the handlers of the main window's
// File, Edit, Option > Font and Help commands and of the toolbar, under the
// names the menus and the toolbar run.
#pragma once

#include "shell/shell_registry.h"

namespace zorvak {

void register_shell(ShellRegistry& registry);

}  // namespace zorvak
