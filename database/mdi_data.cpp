#include "database/mdi_data.h"

#include <QAction>

#include "shell/menu_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

MDIData::MDIData() : MdiChildWindow(ChildKind::Database) {
  setObjectName("MDIData");
  resize(640, 440);
}

MDIData* MDIData::instance() {
  ZORVAK60* main = zorvak60_if_loaded();
  return main == nullptr ? nullptr : qobject_cast<MDIData*>(main->child_window(ChildKind::Database));
}

void MDIData::Form_Load() {
  ZORVAK60& main = zorvak60();
  setWindowTitle("DataBase Window");
  Set_Main_Menus(true, false, false, false);
  main.Set_Tag("mnuWindowCom", "database");
  main.item("mnuDataCom")->setVisible(true);
  Set_Menu_State(false);
  main.Set_Tag("mnuEditCom", "airway");
  Set_Menu_State(true);
}

void MDIData::Form_Activate() {
  Set_Main_Menus(true, false, false, false);
  zorvak60().Set_Tag("mnuWindowCom", "database");
}

void MDIData::Form_Deactivate() {
  zorvak60().Set_Tag("mnuEditCom", "none");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

void MDIData::Form_Unload() {
  ZORVAK60& main = zorvak60();
  main.item("mnuDataCom")->setVisible(false);
  main.Set_Tag("mnuEditCom", "none");
  main.Set_Tag("mnuDataCom", "exit");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

void Set_Menu_State(bool flag) {
  ZORVAK60& main = zorvak60();
  for (const char* name : {"mnuDataComFind", "mnuDataComCalc", "mnuDataComKind", "mnuDataComWend", "mnuDataComShape"})
    main.item(name)->setEnabled(flag);
}

}  // namespace zorvak
