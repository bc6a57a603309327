#include "cad/mdi_cad.h"

#include <QAction>

#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

MDICad::MDICad() : MdiChildWindow(ChildKind::Cad) {
  setObjectName("MDICad");
  resize(520, 520);
}

MDICad* MDICad::instance() {
  ZORVAK60* main = zorvak60_if_loaded();
  return main == nullptr ? nullptr : qobject_cast<MDICad*>(main->child_window(ChildKind::Cad));
}

void MDICad::Form_Load() {
  ZORVAK60& main = zorvak60();
  setWindowTitle("CAD Window");
  Set_Main_Menus(false, false, false, true);
  main.Set_Tag("mnuEditCom", "cad");
  main.Set_Tag("mnuWindowCom", "cad");
  main.item("mnuCADCom")->setVisible(true);
  main.item("mnuCADComView")->setEnabled(true);
  if (the_network().Result_Exist != 0) main.item("mnuCADComAirway_Info")->setEnabled(true);
}

void MDICad::Form_Activate() {
  const bool paste = clipboard_holds_bitmap();
  Set_Main_Menus(false, false, false, true);
  zorvak60().Set_Tag("mnuEditCom", "cad");
  zorvak60().Set_Tag("mnuWindowCom", "cad");
  Set_Edit_Menus(true, true, false, paste, false);
  Set_Toolbar_Buttons(true, true, false, paste, false, true, false, true);
}

void MDICad::Form_Deactivate() {
  zorvak60().Set_Tag("mnuEditCom", "none");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

void MDICad::Form_Unload() {
  ZORVAK60& main = zorvak60();
  main.item("mnuCADCom")->setVisible(false);
  main.Set_Tag("mnuEditCom", "none");
  main.Set_Tag("mnuCADCom", "exit");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

}  // namespace zorvak
