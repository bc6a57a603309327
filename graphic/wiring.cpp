#include "graphic/wiring.h"

#include "graphic/c_opengl.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_dimension.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_menu_commands.h"
#include "graphic/mdi_graph.h"

namespace zorvak {

void register_graphic(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Graphic, [] { return new MDIGraph; });
  registry.set_command("Empty_Graph_Lists", Empty_Graph_Lists);

  // ---- The graphic window, its menu and its dimension switch ----------------
  registry.set_command("Show_Graphic", [] {
    if (MDIGraph* window = MDIGraph::instance()) window->Show_Graphic();
  });
  registry.set_command("GL_View.Paint", [] { GL_View().update(); });
  registry.set_indexed_command("Show_Graph_Picture", [](std::int16_t flat) {
    if (MDIGraph* window = MDIGraph::instance()) window->Show_Picture_Page(flat != 0);
  });
  registry.set_indexed_command("mnuGraphDim_Click", mnuGraphDim_Click);
  registry.set_indexed_command("mnuGraphNode_Info_Click", mnuGraphNode_Info_Click);
  registry.set_command("mnuGraphComClear_Click", mnuGraphComClear_Click);
  registry.set_command("mnuGraphComIn_Click", mnuGraphComIn_Click);
  registry.set_command("mnuGraphComOut_Click", mnuGraphComOut_Click);
  registry.set_command("mnuGraphComAttach_Click", mnuGraphComAttach_Click);
  registry.set_command("mnuGraphComArea_Click", mnuGraphComArea_Click);
  registry.set_command("mnuGraphComView_Click", mnuGraphComView_Click);
  registry.set_command("mnuGraphComColor_Click", mnuGraphComColor_Click);
  registry.set_command("mnuGraphComSave_Click", mnuGraphComSave_Click);
  registry.set_command("mnuGraphComCamera_Click", mnuGraphComCamera_Click);
  registry.set_command("mnuGraphComTemp_Click", mnuGraphComTemp_Click);
  registry.set_command("mnuGraphComPara_Click", mnuGraphComPara_Click);
  registry.set_command("mnuGraphComLvl_Click", mnuGraphComLvl_Click);
}

}  // namespace zorvak
