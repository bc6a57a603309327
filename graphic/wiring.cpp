#include "graphic/wiring.h"

#include "graphic/auto_rolling.h"
#include "graphic/dlg_camera.h"
#include "graphic/graph_lists.h"
#include "graphic/mdi_graph.h"

namespace zorvak {

void register_graphic(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Graphic, [] { return new MDIGraph; });
  registry.set_command("Empty_Graph_Lists", Empty_Graph_Lists);

  // The camera dialog, for Graphic > Camera and the toolbar's "camera"; the
  // auto rotation, by Graphic > Auto Rolling and the main window's timer.
  registry.set_dialog("DlgCamera", []() -> QWidget* { return &DlgCamera::instance(); });
  registry.set_command("mnuGraphComRoll_Click", mnuGraphComRoll_Click);
  registry.set_command("tmrRolling_Timer", tmrRolling_Timer);
}

}  // namespace zorvak
