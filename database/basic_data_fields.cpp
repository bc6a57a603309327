// The two fields of the Basic Data page: the mine's name and the date of the
// last revision. What is typed goes straight into the network data; neither
// field marks a table as edited. A character Windows-1252 lacks is refused
// (database/field_text.h).
#include <QAction>
#include <QLineEdit>

#include "database/field_text.h"
#include "database/mdi_data.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The mine's name is held as exactly this many characters.
constexpr std::size_t kMineNameLength = 12;

void disable_import_picture() {
  skip_failing_step([] { zorvak60().item("mnuDataComAssc")->setEnabled(false); });
}

}  // namespace

void MDIData::txtMine_Change() {
  std::string name = kept_field_text(*txtMine);
  name.resize(kMineNameLength, ' ');
  the_network().Mine_Name = name;
}

void MDIData::txtTime_Change() { the_network().Revised_Date = kept_field_text(*txtTime); }

void MDIData::txtMine_GotFocus() {
  skip_failing_step([] {
    zorvak60().Set_Tag("mnuEditCom", "datatextM");
    const bool paste = Clipboard_Has_Text();
    Set_Edit_Menus(true, true, false, paste, false);
    Set_Toolbar_Buttons(true, true, false, paste, false, false, false, false);
  });
}

void MDIData::txtTime_GotFocus() {
  skip_failing_step([] {
    zorvak60().Set_Tag("mnuEditCom", "datatextT");
    Set_Edit_Menus(true, true, false, Clipboard_Has_Text(), false);
  });
}

void MDIData::txtMine_LostFocus() { disable_import_picture(); }

void MDIData::txtTime_LostFocus() { disable_import_picture(); }

}  // namespace zorvak
