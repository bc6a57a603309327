#include "graphic/wiring.h"

#include "graphic/mdi_graph.h"

namespace zorvak {

void register_graphic(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Graphic, [] { return new MDIGraph; });
}

}  // namespace zorvak
