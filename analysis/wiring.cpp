#include "analysis/wiring.h"

#include "analysis/mdi_ana.h"

namespace zorvak {

void register_analysis(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Analysis, [] { return new MDIAna; });
}

}  // namespace zorvak
