#include "cad/wiring.h"

#include "cad/cad_lists.h"
#include "cad/dlg_frame.h"
#include "cad/dlg_renum_node.h"
#include "cad/mdi_cad.h"

namespace zorvak {

void register_cad(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Cad, [] { return new MDICad; });
  registry.set_command("Empty_CAD_Lists", Empty_CAD_Lists);

  // The CAD frame.
  registry.set_command("mnuCADComFrm_Click", mnuCADComFrm_Click);

  // CAD > Renumbering Nodes shows the node renumbering dialog modally.
  registry.set_dialog("DlgRenum_Node", [] { return static_cast<QWidget*>(&DlgRenum_Node::instance()); });
}

}  // namespace zorvak
