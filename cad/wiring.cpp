#include "cad/wiring.h"

#include "cad/cad_commands.h"
#include "cad/cad_generation.h"
#include "cad/cad_lists.h"
#include "cad/dlg_frame.h"
#include "cad/dlg_renum_node.h"
#include "cad/make_cad_lists.h"
#include "cad/mdi_cad.h"
#include "shell/skip_failing_step.h"

namespace zorvak {

void register_cad(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Cad, [] { return new MDICad; });
  registry.set_command("Empty_CAD_Lists", Empty_CAD_Lists);
  // What the graphic window asks of the CAD picture: its lists rebuilt after
  // a change of its colours, and its positions made (Create CAD Data).
  registry.set_command("Make_CAD_Lists", Make_CAD_Lists);
  registry.set_command("Generate_CAD_Data", [] { static_cast<void>(Generate_CAD_Data()); });
  // The pick data follow a numbering changed elsewhere (a data check that
  // built the junctions anew).
  registry.set_numbering_listener(ChildKind::Cad, [] {
    if (MDICad* window = MDICad::instance()) skip_failing_step([window] { window->Redraw(); });
  });

  // The CAD window's picture, for the redraw of the active window.
  registry.set_command("Show_CAD", Show_CAD_Window);
  registry.set_command("Show_CAD_Results", Show_CAD_Results);
  // The CAD menu.
  registry.set_command("mnuCADComClear_Click", mnuCADComClear_Click);
  registry.set_command("mnuCADComIn_Click", mnuCADComIn_Click);
  registry.set_command("mnuCADComOut_Click", mnuCADComOut_Click);
  registry.set_command("mnuCADComAttach_Click", mnuCADComAttach_Click);
  registry.set_command("mnuCADComArea_Click", mnuCADComArea_Click);
  registry.set_command("mnuCADComView_Click", mnuCADComView_Click);
  registry.set_command("mnuCADComColor_Click", mnuCADComColor_Click);
  registry.set_indexed_command("mnuCADAirway_Info_Click", mnuCADAirway_Info_Click);
  registry.set_command("mnuCADComSave_Click", mnuCADComSave_Click);
  registry.set_command("mnuCADComMove_Click", mnuCADComMove_Click);
  registry.set_command("mnuCADComDel_Click", mnuCADComDel_Click);
  registry.set_command("mnuCADComRenum_Node_Click", mnuCADComRenum_Node_Click);
  // The CAD frame.
  registry.set_command("mnuCADComFrm_Click", mnuCADComFrm_Click);

  // CAD > Renumbering Nodes shows the node renumbering dialog modally.
  registry.set_dialog("DlgRenum_Node", [] { return static_cast<QWidget*>(&DlgRenum_Node::instance()); });
}

}  // namespace zorvak
