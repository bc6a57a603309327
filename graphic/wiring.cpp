#include "graphic/wiring.h"

#include "graphic/dlg_color.h"
#include "graphic/dlg_g_para.h"
#include "graphic/dlg_index.h"
#include "graphic/dlg_level.h"
#include "graphic/graph_lists.h"
#include "graphic/mdi_graph.h"

namespace zorvak {

void register_graphic(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Graphic, [] { return new MDIGraph; });
  registry.set_command("Empty_Graph_Lists", Empty_Graph_Lists);

  // The graphic dialogs, opened by the Graphic menu (and DlgColor by the CAD menu).
  registry.set_dialog("DlgColor", []() -> QWidget* { return &DlgColor::instance(); });
  registry.set_dialog("DlgLevel", []() -> QWidget* { return &DlgLevel::instance(); });
  registry.set_dialog("DlgIndex", []() -> QWidget* { return &DlgIndex::instance(); });
  registry.set_dialog("DlgGPara", []() -> QWidget* { return &DlgGPara::instance(); });
}

}  // namespace zorvak
