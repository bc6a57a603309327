// What the graphic folder gives the shell: the factory of its window and, as
// they are built, the handlers of the Graphic menu, its drawing procedures and
// the auto-rotation timer.
#pragma once

#include "shell/shell_registry.h"

namespace zorvak {

void register_graphic(ShellRegistry& registry);

}  // namespace zorvak
