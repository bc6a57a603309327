// The elevation band dialog "Level Band" (Level Band in the Graphic menu,
// through the shell registry as "DlgLevel"): the two elevations between which
// the graphic window draws the network, offered as the network's whole
// elevation range. OK checks both boxes, stores the band (the larger limit in
// Level_High) and redraws the graphic window; Cancel stores nothing, so the
// band shown before stays.
//
// One instance at most: created and loaded on first use, released when it
// closes.
#pragma once

#include <array>

#include "platform/qt/form_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvak {

class DlgLevel : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created and loaded (hidden) when it is not loaded.
  static DlgLevel& instance();
  // The loaded dialog, or null.
  static DlgLevel* loaded();

  // ---- Controls ---------------------------------------------------------------
  std::array<QLineEdit*, 2> txtLevel{};  // 0 the high elevation, 1 the low
  std::array<QLabel*, 4> lblTitle{};
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  // ---- Events -----------------------------------------------------------------
  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();
  void Form_Unload() override;

 private:
  DlgLevel();
};

}  // namespace zorvak
