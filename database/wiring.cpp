#include "database/wiring.h"

#include "database/airway_calculation.h"
#include "database/cell_editing.h"
#include "database/data_check_command.h"
#include "database/data_pages.h"
#include "database/mdi_data.h"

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
  registry.set_command("Show_All_Data", [] { Show_All_Data(); });
  // Database > Check and Fix Data, also run by the toolbar and the File
  // commands that recommend a check.
  registry.set_command("mnuDataComCheck_Click", [] { mnuDataComCheck_Click(); });
  // The Database commands and File > Save write a typed value into its cell
  // before they read the tables.
  registry.set_edit_commit([] { return Commit_Edit_Box(); });
  // Database > Calculate.
  registry.set_indexed_command("mnuDataCalc_Click", [](std::int16_t index) { mnuDataCalc_Click(index); });
}

}  // namespace zorvak
