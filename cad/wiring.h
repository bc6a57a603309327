// What the CAD folder gives the shell: the factory of its window and, as they
// are built, the handlers of the CAD menu and its drawing procedures.
#pragma once

#include "shell/shell_registry.h"

namespace zorvak {

void register_cad(ShellRegistry& registry);

}  // namespace zorvak
