// The picture viewer: an item's three picture files (a node's, an intake's, a
// main fan's, an assist fan's or the network's) in the shared picture panel,
// with Copy, Max Display and Close. Show_View_File is the one way it opens;
// the View command, the view-selection dialog and the CAD and graphic
// windows call it.
#pragma once

#include <memory>
#include <string>

#include "database/picture_panel.h"
#include "model/network/network.h"
#include "platform/qt/form_dialog.h"

class QLabel;
class QPushButton;

namespace zorvak {

// An item's picture names by slot 1..3 (0 holds none), full paths, empty for
// no picture: the shape of Network_Picture.
using ViewFileNames = Table1<std::string, 0, capacity::pictures>;

// The three names of row `item` of a picture table (Node_Picture,
// Intake_Picture, MFan_Picture, AFan_Picture and their row copies).
template <class PictureTable>
ViewFileNames view_file_names(const PictureTable& table, Index item) {
  ViewFileNames names;
  for (Index i = 1; i <= capacity::pictures; ++i) names(i) = table(item, i);
  return names;
}

// Opens the picture viewer modally on names 1..3, the first one shown, and
// returns when it is closed.
void Show_View_File(const ViewFileNames& names);

class DlgShow : public FormDialog {
  Q_OBJECT

 public:
  // The open viewer, or null.
  static DlgShow* loaded();
  // The viewer, created when it is not open.
  static DlgShow& instance();

  // ---- Controls -------------------------------------------------------------
  QLabel* lblDisp = nullptr;
  QPushButton* cmdClose = nullptr;
  QPushButton* cmdCopy = nullptr;
  QPushButton* cmdMax = nullptr;
  // cboView, picShade, picView, hsbControl, vsbControl and the rectangle.
  PicturePanel panel;

  // ---- Events ---------------------------------------------------------------
  // Shows the chosen entry; the caption becomes its name in capitals.
  void cboView_Click();
  void cmdCopy_Click();
  void cmdMax_Click();
  void cmdClose_Click();
  void Form_Unload() override;

 private:
  DlgShow();
};

}  // namespace zorvak
