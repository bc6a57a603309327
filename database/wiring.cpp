#include "database/wiring.h"

#include "database/airway_calculation.h"
#include "database/cell_editing.h"
#include "database/data_check_command.h"
#include "database/data_menu_commands.h"
#include "database/data_pages.h"
#include "database/dlg_slct.h"
#include "database/edited_since_check.h"
#include "database/mdi_data.h"
#include "database/picture_commands.h"
#include "shell/command_names.h"

namespace zorvak {

void register_database(ShellRegistry& registry) {
  registry.set_factory(ChildKind::Database, [] { return new MDIData; });
  // The grids and text boxes of the open window, for the Edit commands.
  registry.set_control_lookup(ChildKind::Database, [](const std::string& name, std::int16_t index) -> QWidget* {
    MDIData* window = MDIData::instance();
    return window == nullptr ? nullptr : window->control(name, index);
  });
  // File > New, Open, Import, a recent file and Window > Database show the
  // network on the window's pages.
  registry.set_command(command_name::Show_All_Data, [] { Show_All_Data(); });
  // Database > Check and Fix Data, also run by the toolbar and the File
  // commands that recommend a check.
  registry.set_command(command_name::mnuDataComCheck_Click, [] { mnuDataComCheck_Click(); });
  // The Database commands and File > Save write a typed value into its cell
  // before they read the tables.
  registry.set_edit_commit([] { return Commit_Edit_Box(); });
  // File > Save, Save As and Export recommend the check also after one,
  // when a table was edited since it passed.
  registry.set_unchecked_edits([] { return tables_edited_since_check(); });
  // Database > Import Picture File... attaches a picture file to the item
  // the window shows.
  registry.set_command(command_name::mnuDataComAssc_Click, [] { mnuDataComAssc_Click(); });
  // Database > View Attached Picture File shows the item's pictures.
  registry.set_command(command_name::mnuDataComView_Click, [] { mnuDataComView_Click(); });
  // The view-selection dialog, which the CAD and graphic windows open with
  // its three Tags set.
  registry.set_dialog(dialog_name::DlgSlct, [] { return static_cast<QWidget*>(&DlgSlct::instance()); });
  // Database > Find, Fan Diagram, Calculate, the three lists of the airway
  // table, Option Setting (element 5 of its menu array) and Reset.
  registry.set_command(command_name::mnuDataComFind_Click, [] { mnuDataComFind_Click(); });
  registry.set_command(command_name::mnuDataComGraph_Click, [] { mnuDataComGraph_Click(); });
  registry.set_indexed_command(command_name::mnuDataCalc_Click, [](std::int16_t index) { mnuDataCalc_Click(index); });
  registry.set_indexed_command(command_name::mnuDataWend_Click, [](std::int16_t index) { mnuDataWend_Click(index); });
  registry.set_indexed_command(command_name::mnuDataKind_Click, [](std::int16_t index) { mnuDataKind_Click(index); });
  registry.set_indexed_command(command_name::mnuDataShape_Click, [](std::int16_t index) { mnuDataShape_Click(index); });
  registry.set_indexed_command(command_name::mnuDataOption_Click, [](std::int16_t) { mnuDataOption_Click(); });
  registry.set_command(command_name::mnuDataReset_Click, [] { mnuDataReset_Click(); });
}

}  // namespace zorvak
