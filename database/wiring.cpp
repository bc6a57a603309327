#include "database/wiring.h"

#include "database/mdi_data.h"

namespace zorvak {

void register_database(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Database, [] { return new MDIData; });
  // The grids and text boxes of the open window, for the Edit commands.
  registry.set_control_lookup(ChildKind::Database, [](const std::string& name, std::int16_t index) -> QWidget* {
    MDIData* window = MDIData::instance();
    return window == nullptr ? nullptr : window->control(name, index);
  });
}

}  // namespace zorvak
