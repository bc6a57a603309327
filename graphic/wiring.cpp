#include "graphic/wiring.h"

#include "graphic/graph_lists.h"
#include "graphic/mdi_graph.h"

namespace zorvak {

void register_graphic(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Graphic, [] { return new MDIGraph; });
  registry.set_command("Empty_Graph_Lists", Empty_Graph_Lists);
}

}  // namespace zorvak
