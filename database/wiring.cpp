#include "database/wiring.h"

#include "database/mdi_data.h"

namespace zorvak {

void register_database(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Database, [] { return new MDIData; });
}

}  // namespace zorvak
