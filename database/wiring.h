// What the database folder gives the shell: the factory of its window and,
// as they are built, the handlers of the Database menu and the page refresh
// Show_All_Data.
#pragma once

#include "shell/shell_registry.h"

namespace zorvak {

void register_database(ShellRegistry& registry);

}  // namespace zorvak
