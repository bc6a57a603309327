// The toolbar's buttons: each runs the command of a menu item, the CAD or the
// graphic one (or the analysis one) by the kind of the child window activated
// last.
#include <QWidget>

#include "shell/picture_window.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The menu item whose command a key runs: the same whatever window is active
// (any), or by the Tag of mnuWindowCom; nullptr for none.
struct ToolbarCommand {
  const char* key;
  const char* any;
  const char* cad;
  const char* graphic;
  const char* analysis;
};

const ToolbarCommand kToolbarCommands[] = {
    {"new", "mnuFileComNew", nullptr, nullptr, nullptr},
    {"open", "mnuFileComOpen", nullptr, nullptr, nullptr},
    {"save", "mnuFileComSave", nullptr, nullptr, nullptr},
    {"Check Data", "mnuDataComCheck", nullptr, nullptr, nullptr},
    {"print", "mnuFileComPrint", nullptr, nullptr, nullptr},
    {"cut", "mnuEditComCut", nullptr, nullptr, nullptr},
    {"copy", "mnuEditComCopy", nullptr, nullptr, nullptr},
    {"paste", "mnuEditComPaste", nullptr, nullptr, nullptr},
    {"zoomin", nullptr, "mnuCADComIn", "mnuGraphComIn", nullptr},
    {"zoomout", nullptr, "mnuCADComOut", "mnuGraphComOut", nullptr},
    {"camera", "mnuGraphComCamera", nullptr, nullptr, nullptr},
    {"mark attach", nullptr, "mnuCADComAttach", "mnuGraphComAttach", nullptr},
    {"refresh", nullptr, "mnuCADComClear", "mnuGraphComClear", "mnuAnalysisComDisp"},
    {"help", "mnuHelpComZOR", nullptr, nullptr, nullptr},
};

const char* command_of(const ToolbarCommand& c, const std::string& kind) {
  if (c.any != nullptr) return c.any;
  if (kind == "cad") return c.cad;
  if (kind == "graphic") return c.graphic;
  if (kind == "analysis") return c.analysis;
  return nullptr;
}

}  // namespace

void ZORVAK60::tlbZORVAK_ButtonClick(const std::string& Button) {
  const std::string kind = Tag("mnuWindowCom");
  if (Button == "rect") {
    // Only the mouse mode and its pointer: Select Area is not checked.
    if (kind != "cad" && kind != "graphic") return;
    const ChildKind window = kind == "cad" ? ChildKind::Cad : ChildKind::Graphic;
    Set_Tag(kind == "cad" ? "mnuCADCom" : "mnuGraphcom", "area");
    if (PictureWindow* picture = picture_window(window)) picture->picDraw().setCursor(Qt::CrossCursor);
    return;
  }
  if (const char* item = toolbar_menu_item(Button, kind)) run_menu_command(item, kNoIndex);
}

const char* ZORVAK60::toolbar_menu_item(const std::string& key, const std::string& kind) {
  for (const ToolbarCommand& c : kToolbarCommands)
    if (key == c.key) return command_of(c, kind);
  return nullptr;
}

}  // namespace zorvak
