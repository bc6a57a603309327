/*
 * Hands the shell's one registry to the shell's own registration and then to each window folder's,
 * so that they all fill the same object.
 */
#include "app/wiring.h"

#include "analysis/wiring.h"
#include "cad/wiring.h"
#include "database/wiring.h"
#include "graphic/wiring.h"
#include "printing/wiring.h"
#include "shell/shell_registry.h"
#include "shell/shell_wiring.h"

namespace zorvak {

void wire_application() {
  ShellRegistry& registry = shell_registry();
  register_shell(registry);
  register_analysis(registry);
  register_database(registry);
  register_cad(registry);
  register_graphic(registry);
  register_printing(registry);
}

}  // namespace zorvak
