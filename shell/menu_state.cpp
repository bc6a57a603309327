/*
 * Turns a few flags about the window in use into the enabled state of menu items and toolbar
 * buttons, looked up by name on the main window. Each setter writes the state of its items whether
 * on or off, so a call replaces what the previous one set. Redrawing works the other way round: it
 * reads Tags kept on the main window to choose which picture command to run.
 */
#include "shell/menu_state.h"

#include <QAction>
#include <QToolBar>

#include "platform/qt/event_loop_work.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/mdi_child.h"
#include "shell/zorvak60.h"

namespace zorvak {

void Set_Main_Menus(bool data, bool analysis, bool graph, bool cad) {
  ZORVAK60& w = zorvak60();
  w.item("mnuDataCom")->setEnabled(data);
  w.item("mnuAnalysisCom")->setEnabled(analysis);
  w.item("mnuGraphcom")->setEnabled(graph);
  w.item("mnuCADCom")->setEnabled(cad);
  EventLoopWork::yield();
}

void Set_Edit_Menus(bool print, bool copy, bool cut, bool paste, bool rows) {
  ZORVAK60& w = zorvak60();
  w.item("mnuFileComPrint")->setEnabled(print);
  w.item("mnuEditComCopy")->setEnabled(copy);
  w.item("mnuEditComCut")->setEnabled(cut);
  w.item("mnuEditComPaste")->setEnabled(paste);
  for (const char* name :
       {"mnuEditComPasteIns", "mnuEditComInsert1", "mnuEditComDel1", "mnuEditComInserts", "mnuEditComDels"})
    w.item(name)->setEnabled(rows);
}

void Set_Toolbar_Buttons(bool print, bool copy, bool cut, bool paste, bool graph, bool cad, bool flat, bool refresh) {
  ZORVAK60& w = zorvak60();
  const bool camera = graph && !flat;
  // A flat graph gives zoom without camera, a 3D graph camera without zoom, and cad alone gives
  // zoom whatever flat is. With neither graph nor cad, both are off and "mark attach" with them.
  const bool zoom = (graph && flat) || cad;
  w.button("print")->setEnabled(print);
  w.button("cut")->setEnabled(cut);
  w.button("copy")->setEnabled(copy);
  w.button("paste")->setEnabled(paste);
  w.button("camera")->setEnabled(camera);
  w.button("zoomin")->setEnabled(zoom);
  w.button("zoomout")->setEnabled(zoom);
  w.button("rect")->setEnabled(zoom);
  w.button("mark attach")->setEnabled(camera || zoom);
  w.button("refresh")->setEnabled(refresh);
}

void Set_Graph_Menus(bool flat, bool ready) {
  ZORVAK60& w = zorvak60();
  // The graphic window shows its 2D picture or its 3D view by the flag.
  ShellRegistry& registry = shell_registry();
  // Asked first because running an unregistered name would be reported as unhandled. The cast
  // selects the indexed form of run, with 1 for 2D and 0 for 3D.
  if (registry.has_command(command_name::Show_Graph_Picture))
    registry.run(command_name::Show_Graph_Picture, static_cast<std::int16_t>(flat));
  for (const char* name :
       {"mnuGraphComCreate", "mnuGraphComIn", "mnuGraphComNode_Info", "mnuGraphComOut", "mnuGraphComArea"})
    w.item(name)->setEnabled(flat);
  w.item("mnuGraphComRoll")->setEnabled(!flat);
  for (const char* name : {"mnuGraphComClear", "mnuGraphComColor", "mnuGraphComDim", "mnuGraphComLvl",
                           "mnuGraphComPara", "mnuGraphComSave"})
    w.item(name)->setEnabled(ready);
  w.item("mnuGraphComCamera")->setEnabled(!flat && ready);
  // Off only for a 3D view that is not ready.
  w.item("mnuGraphComAttach")->setEnabled(flat || ready);
  // After Mark Attach, so that Show View follows its present check.
  w.item("mnuGraphComView")->setEnabled(flat && w.item("mnuGraphComAttach")->isChecked());
  // Needs calculated results as well as a 3D view that is ready.
  w.item("mnuGraphComTemp")->setEnabled(the_network().Result_Exist != 0 && !flat && ready);
}

void Redraw_Active_Window() {
  ZORVAK60& w = zorvak60();
  // A Tag other than "cad" or "graphic" redraws nothing.
  const std::string kind = w.Tag("mnuWindowCom");
  if (kind == "cad") {
    shell_registry().run(command_name::Show_CAD);
  } else if (kind == "graphic") {
    shell_registry().run(w.Tag("mnuGraphComDim") == "3d" ? command_name::GL_View_Paint : command_name::Show_Graphic);
  }
}

}  // namespace zorvak
