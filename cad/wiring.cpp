#include "cad/wiring.h"

#include "cad/mdi_cad.h"

namespace zorvak {

void register_cad(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Cad, [] { return new MDICad; });
}

}  // namespace zorvak
