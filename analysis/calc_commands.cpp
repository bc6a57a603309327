// The calculation commands of the Analysis menu and their buttons on the
// analysis window, and the calculation-parameter dialog they open.
#include <QDialog>
#include <exception>
#include <string>

#include "analysis/analysis_commands.h"
#include "analysis/mdi_ana.h"
#include "engine/annual_calc.h"
#include "engine/flow_calc.h"
#include "engine/flow_start.h"
#include "engine/seasonal_calc.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "platform/qt/vector_state.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/shell_registry.h"

namespace zorvak {

namespace {

// What a calculation changed shows wherever results are shown: in the
// result grids that are filled, and in the pictures of the CAD and graphic
// windows (flow directions, flow and temperature labels, temperature
// colours), which their folders redraw.
void show_new_results() {
  if (MDIAna* window = MDIAna::instance()) window->Show_New_Results();
  ShellRegistry& registry = shell_registry();
  for (const char* picture : {command_name::Show_CAD_Results, command_name::Show_Graph_Results})
    if (registry.has_command(picture)) registry.run(picture);
}

// Runs a calculation with the open analysis window as its display. The
// engine starts from clean vector registers, whatever the windows painted
// before (platform/qt/vector_state.h).
template <class Calculation>
void with_window(Calculation calculation) {
  if (MDIAna* window = MDIAna::instance()) {
    leave_vector_state_clean();
    calculation(the_network(), *window);
    show_new_results();
  }
}

// A button has no menu around it to catch what a command lets through: a
// failure is reported here with the button's caption.
template <class Command>
void as_button(const std::string& caption, Command command) {
  try {
    command();
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On(caption + " button");
  }
}

void set_constant_temperatures() {
  Set_Const_Temp(the_network(), 1);
  show_new_results();
}

// The dialog loads on first use and is shown modally, without an owner.
void show_parameter_dialog() {
  if (auto* dialog = qobject_cast<QDialog*>(shell_registry().dialog(dialog_name::DlgCPara))) dialog->exec();
}

}  // namespace

void mnuAnalysisComPress_Click() { with_window(Calc_Flow); }
void mnuAnalysisComAnnual_Click() { with_window(Calc_Annual); }
void mnuAnalysisComMonthly_Click() { with_window(Calc_Seasonal); }
void mnuAnalysisComSetConst_Temp_Click() { set_constant_temperatures(); }

void Com_Calc_Flow_Click() { as_button("Calc Flow for given Temp.", mnuAnalysisComPress_Click); }
void Com_Calc_Annu_Click() { as_button("Calc Ann. Temp.", mnuAnalysisComAnnual_Click); }
void Com_Calc_Season_Click(std::int16_t Index) {
  (void)Index;
  as_button("Calc Seasonal Var.", mnuAnalysisComMonthly_Click);
}
void Com_Set_Temp_Click() { as_button("Set Const. Temp", set_constant_temperatures); }

void mnuAnalysisComPara_Click() {
  try {
    show_parameter_dialog();
  } catch (const std::exception&) {
    Msg_Error_On("Edit Parameter menu");
  }
}

void Com_EditPara_Click() { as_button("Edit Para.", show_parameter_dialog); }

}  // namespace zorvak
