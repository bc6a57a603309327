// What the analysis folder gives the shell: the factory of its window and,
// as they are built, the handlers of the Analysis menu.
#pragma once

#include "shell/shell_registry.h"

namespace zorvak {

void register_analysis(ShellRegistry& registry);

}  // namespace zorvak
