#include "analysis/wiring.h"

#include "analysis/dlg_graph.h"
#include "analysis/mdi_ana.h"

namespace zorvak {

void register_analysis(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Analysis, [] { return new MDIAna; });
  // The result grids of the open window, for the Edit commands.
  registry.set_control_lookup(ChildKind::Analysis, [](const std::string& name, std::int16_t index) -> QWidget* {
    MDIAna* window = MDIAna::instance();
    return window == nullptr ? nullptr : window->control(name, index);
  });

  // The chart window, for the diagrams drawn outside this folder (the main-fan
  // page's fan diagram); created on first use.
  registry.set_dialog("DlgGraph", []() -> QWidget* { return &DlgGraph::chart(); });
}

}  // namespace zorvak
