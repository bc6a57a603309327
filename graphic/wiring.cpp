#include "graphic/wiring.h"

#include "graphic/auto_rolling.h"
#include "graphic/c_opengl.h"
#include "graphic/dlg_camera.h"
#include "graphic/dlg_color.h"
#include "graphic/dlg_g_para.h"
#include "graphic/dlg_index.h"
#include "graphic/dlg_level.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_dimension.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_menu_commands.h"
#include "graphic/graph_redraw.h"
#include "graphic/mdi_graph.h"
#include "shell/command_names.h"
#include "shell/skip_failing_step.h"

namespace zorvak {

void register_graphic(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Graphic, [] { return new MDIGraph; });
  registry.set_command(command_name::Empty_Graph_Lists, Empty_Graph_Lists);
  // A renumbering or a deleted node in the CAD window, or junctions built
  // anew by a data check: the picture is rebuilt for the present numbering,
  // so that its node numbers and the pick data of Show View follow it.
  registry.set_numbering_listener(ChildKind::Graphic, [] {
    if (MDIGraph::instance() != nullptr) skip_failing_step(Remake_Graphic_Picture);
  });

  // ---- The graphic window, its menu and its dimension switch ----------------
  registry.set_command(command_name::Show_Graphic, [] {
    if (MDIGraph* window = MDIGraph::instance()) window->Show_Graphic();
  });
  registry.set_command(command_name::GL_View_Paint, Paint_GL_View);
  // After a calculation: the picture made again with the new flow directions
  // and temperature colours, at its zoom and camera.
  registry.set_command(command_name::Show_Graph_Results, [] {
    if (MDIGraph::instance() != nullptr) skip_failing_step(Remake_Graphic_Picture);
  });
  registry.set_indexed_command(command_name::Show_Graph_Picture, [](std::int16_t flat) {
    if (MDIGraph* window = MDIGraph::instance()) window->Show_Picture_Page(flat != 0);
  });
  registry.set_indexed_command(command_name::mnuGraphDim_Click, mnuGraphDim_Click);
  registry.set_indexed_command(command_name::mnuGraphNode_Info_Click, mnuGraphNode_Info_Click);
  registry.set_command(command_name::mnuGraphComClear_Click, mnuGraphComClear_Click);
  registry.set_command(command_name::mnuGraphComIn_Click, mnuGraphComIn_Click);
  registry.set_command(command_name::mnuGraphComOut_Click, mnuGraphComOut_Click);
  registry.set_command(command_name::mnuGraphComAttach_Click, mnuGraphComAttach_Click);
  registry.set_command(command_name::mnuGraphComArea_Click, mnuGraphComArea_Click);
  registry.set_command(command_name::mnuGraphComView_Click, mnuGraphComView_Click);
  registry.set_command(command_name::mnuGraphComColor_Click, mnuGraphComColor_Click);
  registry.set_command(command_name::mnuGraphComSave_Click, mnuGraphComSave_Click);
  registry.set_command(command_name::mnuGraphComCamera_Click, mnuGraphComCamera_Click);
  registry.set_command(command_name::mnuGraphComTemp_Click, mnuGraphComTemp_Click);
  registry.set_command(command_name::mnuGraphComPara_Click, mnuGraphComPara_Click);
  registry.set_command(command_name::mnuGraphComLvl_Click, mnuGraphComLvl_Click);
  registry.set_command(command_name::mnuGraphComCreate_Click, mnuGraphComCreate_Click);

  // The camera dialog, for Graphic > Camera and the toolbar's "camera"; the
  // auto rotation, by Graphic > Auto Rolling and the main window's timer.
  registry.set_dialog(dialog_name::DlgCamera, []() -> QWidget* { return &DlgCamera::instance(); });
  registry.set_command(command_name::mnuGraphComRoll_Click, mnuGraphComRoll_Click);
  registry.set_command(command_name::tmrRolling_Timer, tmrRolling_Timer);
  // The graphic dialogs, opened by the Graphic menu (and DlgColor by the CAD menu).
  registry.set_dialog(dialog_name::DlgColor, []() -> QWidget* { return &DlgColor::instance(); });
  registry.set_dialog(dialog_name::DlgLevel, []() -> QWidget* { return &DlgLevel::instance(); });
  registry.set_dialog(dialog_name::DlgIndex, []() -> QWidget* { return &DlgIndex::instance(); });
  registry.set_dialog(dialog_name::DlgGPara, []() -> QWidget* { return &DlgGPara::instance(); });
}

}  // namespace zorvak
