// What the printing folder registers with the shell: the data printing of
// File > Print, and the printing and copying of the pictures.
#pragma once

namespace zorvak {

class ShellRegistry;

void register_printing(ShellRegistry& registry);

}  // namespace zorvak
