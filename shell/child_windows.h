// The child windows as the rest of the program reaches them without naming
// their classes.
#pragma once

#include "shell/shell_registry.h"

namespace zorvak {

// Unloads the database, CAD, graphic and analysis windows, in this order, each
// through its own unload; a window that is not open stays closed. The data
// clearing before a file is read hands this to the model.
void unload_child_windows();

}  // namespace zorvak
