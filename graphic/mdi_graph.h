// The graphic window: the network in its true geometry, in plan, in two
// sections and in 3D. This file holds the window itself, its caption, and what
// it does to the main window's menus, Tags and toolbar when it loads,
// activates, deactivates and unloads; its picture, scroll bars and 3D view are
// added to it.
#pragma once

#include "shell/mdi_child.h"

namespace zorvak {

class MDIGraph : public MdiChildWindow {
  Q_OBJECT

 public:
  MDIGraph();

  // The loaded window, or null.
  static MDIGraph* instance();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload() override;
};

}  // namespace zorvak
