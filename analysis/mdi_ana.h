// The analysis window, from which the calculations are started and their
// results read. This file holds the window itself, its caption, and what it
// does to the main window's menus, Tags and toolbar when it loads, activates,
// deactivates and unloads; its pages, panels and result grids are added to it.
#pragma once

#include <string>

#include "shell/mdi_child.h"

namespace zorvak {

class MDIAna : public MdiChildWindow {
  Q_OBJECT

 public:
  MDIAna();

  // The loaded window, or null.
  static MDIAna* instance();

  // The kind of the last calculation: "none" (no valid results),
  // "Flow-Given", "Annual-Flow" or "Seasonal-Flow". Set on loading; the
  // calculations write it.
  std::string Tag;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload() override;
};

}  // namespace zorvak
