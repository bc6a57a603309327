// The database window: the network kept as tables. This file holds the
// window itself, its caption, and what it does to the main window's menus,
// Tags and toolbar when it loads, activates, deactivates and unloads; its
// pages and grids are added to it.
#pragma once

#include "shell/mdi_child.h"

namespace zorvak {

class MDIData : public MdiChildWindow {
  Q_OBJECT

 public:
  MDIData();

  // The loaded window, or null.
  static MDIData* instance();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload() override;
};

// Enables or disables together the Database commands that serve the airway
// table: Find, Calculate, Kind of Support, Degree of Winding and Shape of
// Cross Section.
void Set_Menu_State(bool flag);

}  // namespace zorvak
