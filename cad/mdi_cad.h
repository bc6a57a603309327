// The CAD window: the schematic plan of the network. This file holds the
// window itself, its caption, and what it does to the main window's menus,
// Tags and toolbar when it loads, activates, deactivates and unloads; its
// picture, scroll bars and mouse modes are added to it.
#pragma once

#include "shell/mdi_child.h"

namespace zorvak {

class MDICad : public MdiChildWindow {
  Q_OBJECT

 public:
  MDICad();

  // The loaded window, or null.
  static MDICad* instance();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload() override;
};

}  // namespace zorvak
