#include "graphic/mdi_graph.h"

#include <QAction>
#include <QTimer>

#include "graphic/auto_rolling.h"
#include "shell/menu_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

MDIGraph::MDIGraph() : MdiChildWindow(ChildKind::Graphic) {
  setObjectName("MDIGraph");
  resize(520, 520);
}

MDIGraph* MDIGraph::instance() {
  ZORVAK60* main = zorvak60_if_loaded();
  return main == nullptr ? nullptr : qobject_cast<MDIGraph*>(main->child_window(ChildKind::Graphic));
}

void MDIGraph::Form_Load() {
  ZORVAK60& main = zorvak60();
  setWindowTitle("Graphic Window");
  Set_Main_Menus(false, false, true, false);
  main.Set_Tag("mnuEditCom", "graphic");
  main.Set_Tag("mnuWindowCom", "graphic");
  main.item("mnuGraphcom")->setVisible(true);
  for (std::int16_t i = 0; i <= 4; ++i) main.item("mnuGraphDim", i)->setChecked(false);
  main.item("mnuGraphDim", 2)->setChecked(true);
  main.Set_Tag("mnuGraphComDim", "2dh");
}

void MDIGraph::Form_Activate() {
  ZORVAK60& main = zorvak60();
  const bool paste = clipboard_holds_bitmap();
  Set_Main_Menus(false, false, true, false);
  main.Set_Tag("mnuEditCom", "graphic");
  main.Set_Tag("mnuWindowCom", "graphic");
  if (main.Tag("mnuGraphComDim") == "3d") {
    const bool ready = !main.item("mnuGraphComRoll")->isChecked();  // not while the view turns
    Set_Graph_Menus(false, ready);
    Set_Edit_Menus(false, ready, false, false, false);
    Set_Toolbar_Buttons(false, ready, false, false, ready, false, false, ready);
  } else {
    Set_Graph_Menus(true, true);
    Set_Edit_Menus(true, true, false, paste, false);
    Set_Toolbar_Buttons(true, true, false, paste, true, false, true, true);
  }
}

void MDIGraph::Form_Deactivate() {
  zorvak60().Set_Tag("mnuEditCom", "none");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

void MDIGraph::Form_Unload() {
  ZORVAK60& main = zorvak60();
  Stop_Auto_Rolling();
  Set_Graph_Menus(true, true);
  main.item("mnuGraphcom")->setVisible(false);
  main.Set_Tag("mnuEditCom", "none");
  main.Set_Tag("mnuGraphcom", "exit");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

}  // namespace zorvak
