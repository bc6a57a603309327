#include "analysis/wiring.h"

#include "analysis/analysis_commands.h"
#include "analysis/dlg_c_para.h"
#include "analysis/dlg_graph.h"
#include "analysis/mdi_ana.h"
#include "shell/command_names.h"

namespace zorvak {

void register_analysis(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Analysis, [] { return new MDIAna; });
  // The result grids of the open window, for the Edit commands.
  registry.set_control_lookup(ChildKind::Analysis, [](const std::string& name, std::int16_t index) -> QWidget* {
    MDIAna* window = MDIAna::instance();
    return window == nullptr ? nullptr : window->control(name, index);
  });

  // The summary panels and the result grids name nodes: after a renumbering
  // they name the new numbers (the results move with their nodes).
  registry.set_renumber_listener(ChildKind::Analysis, [](const ShellRegistry::NodeNumbering& new_number) {
    if (MDIAna* window = MDIAna::instance()) {
      window->Renumber_Panel_Nodes(new_number);
      window->Show_New_Results();
    }
  });

  // The calculation-parameter dialog, for Edit Parameter, Edit Para. and
  // Option > Font.
  registry.set_dialog(dialog_name::DlgCPara, []() -> QWidget* { return &DlgCPara::instance(); });

  // The chart window, for the diagrams drawn outside this folder (the main-fan
  // page's fan diagram); created on first use.
  registry.set_dialog(dialog_name::DlgGraph, []() -> QWidget* { return &DlgGraph::chart(); });

  // The Analysis menu and the calculation buttons.
  registry.set_command(command_name::mnuAnalysisComDisp_Click, mnuAnalysisComDisp_Click);
  registry.set_command(command_name::mnuAnalysisComFind_Click, mnuAnalysisComFind_Click);
  registry.set_command(command_name::mnuAnalysisComPress_Click, mnuAnalysisComPress_Click);
  registry.set_command(command_name::mnuAnalysisComAnnual_Click, mnuAnalysisComAnnual_Click);
  registry.set_command(command_name::mnuAnalysisComMonthly_Click, mnuAnalysisComMonthly_Click);
  registry.set_command(command_name::mnuAnalysisComSetConst_Temp_Click, mnuAnalysisComSetConst_Temp_Click);
  registry.set_command(command_name::mnuAnalysisComDiagram_Click, mnuAnalysisComDiagram_Click);
  registry.set_command(command_name::mnuAnalysisComGraph_Click, mnuAnalysisComGraph_Click);
  registry.set_command(command_name::mnuAnalysisComLeng_Click, mnuAnalysisComLeng_Click);
  registry.set_command(command_name::mnuAnalysisComSwitch_Click, mnuAnalysisComSwitch_Click);
  registry.set_command(command_name::mnuAnalysisComPara_Click, mnuAnalysisComPara_Click);
  registry.set_command(command_name::Com_Calc_Flow_Click, Com_Calc_Flow_Click);
  registry.set_command(command_name::Com_Calc_Annu_Click, Com_Calc_Annu_Click);
  registry.set_indexed_command(command_name::Com_Calc_Season_Click, Com_Calc_Season_Click);
  registry.set_command(command_name::Com_Set_Temp_Click, Com_Set_Temp_Click);
  registry.set_command(command_name::Com_EditPara_Click, Com_EditPara_Click);
}

}  // namespace zorvak
