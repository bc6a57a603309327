#include "cad/wiring.h"

#include "cad/cad_commands.h"
#include "cad/cad_generation.h"
#include "cad/cad_lists.h"
#include "cad/dlg_frame.h"
#include "cad/dlg_renum_node.h"
#include "cad/make_cad_lists.h"
#include "cad/mdi_cad.h"
#include "shell/command_names.h"
#include "shell/skip_failing_step.h"

namespace zorvak {

void register_cad(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Cad, [] { return new MDICad; });
  registry.set_command(command_name::Empty_CAD_Lists, Empty_CAD_Lists);
  // What the graphic window asks of the CAD picture: its lists rebuilt after
  // a change of its colours, and its positions made (Create CAD Data).
  registry.set_command(command_name::Make_CAD_Lists, Make_CAD_Lists);
  registry.set_command(command_name::Generate_CAD_Data, [] { static_cast<void>(Generate_CAD_Data()); });
  // The pick data follow a numbering changed elsewhere (a data check that
  // built the junctions anew).
  registry.set_numbering_listener(ChildKind::Cad, [] {
    if (MDICad* window = MDICad::instance()) skip_failing_step([window] { window->Redraw(); });
  });

  // The CAD window's picture, for the redraw of the active window.
  registry.set_command(command_name::Show_CAD, Show_CAD_Window);
  registry.set_command(command_name::Show_CAD_Results, Show_CAD_Results);
  // The CAD menu.
  registry.set_command(command_name::mnuCADComClear_Click, mnuCADComClear_Click);
  registry.set_command(command_name::mnuCADComIn_Click, mnuCADComIn_Click);
  registry.set_command(command_name::mnuCADComOut_Click, mnuCADComOut_Click);
  registry.set_command(command_name::mnuCADComAttach_Click, mnuCADComAttach_Click);
  registry.set_command(command_name::mnuCADComArea_Click, mnuCADComArea_Click);
  registry.set_command(command_name::mnuCADComView_Click, mnuCADComView_Click);
  registry.set_command(command_name::mnuCADComColor_Click, mnuCADComColor_Click);
  registry.set_indexed_command(command_name::mnuCADAirway_Info_Click, mnuCADAirway_Info_Click);
  registry.set_command(command_name::mnuCADComSave_Click, mnuCADComSave_Click);
  registry.set_command(command_name::mnuCADComMove_Click, mnuCADComMove_Click);
  registry.set_command(command_name::mnuCADComDel_Click, mnuCADComDel_Click);
  registry.set_command(command_name::mnuCADComRenum_Node_Click, mnuCADComRenum_Node_Click);
  // The CAD frame.
  registry.set_command(command_name::mnuCADComFrm_Click, mnuCADComFrm_Click);

  // CAD > Renumbering Nodes shows the node renumbering dialog modally.
  registry.set_dialog(dialog_name::DlgRenum_Node, [] { return static_cast<QWidget*>(&DlgRenum_Node::instance()); });
}

}  // namespace zorvak
