// The graphic parameter dialog "Graphic  Parameters" (Graphic Parameter in
// the Graphic menu, through the shell registry as "DlgGPara"): the camera
// ranges, the exaggerations, the far length and the airway diameter factor
// of the graphic window in a grid of titles and values (graphic/graph_para.h
// holds the rows and their check).
//
// A value is edited in the text box txtEdit laid over its cell and written
// into the cell when the grid gets the focus back or the cell is left
// (shell/grid_edit.h). Nothing is stored before OK, which commits an editor
// still open, checks all twelve rows and stores them all or none; then the
// frame is computed again (the far length typed is kept) and the graphic
// window redrawn in its dimension. Default fills in the defaults of the
// present frame, Cancel stores nothing.
//
// One instance at most: created and loaded on first use, released when it
// closes, so every opening shows the stored values.
#pragma once

#include <cstdint>

#include "platform/qt/form_dialog.h"

class QLineEdit;
class QPushButton;

namespace zorvak {

class FlexGrid;

class DlgGPara : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created and loaded (hidden) when it is not loaded.
  static DlgGPara& instance();
  // The loaded dialog, or null.
  static DlgGPara* loaded();

  // ---- Controls ---------------------------------------------------------------
  FlexGrid* grdPara;
  QLineEdit* txtEdit;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* Gpara_Default;
  QPushButton* cmdPrint;

  // ---- Events -----------------------------------------------------------------
  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();
  void Gpara_Default_Click();
  void cmdPrint_Click();
  void Form_Unload() override;
  void grdPara_DblClick();
  void grdPara_KeyPress(std::int16_t& KeyAscii);
  void grdPara_GotFocus();
  void grdPara_LeaveCell();
  void txtEdit_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);

 private:
  DlgGPara();

  // Writes a visible editor into the current cell and hides it. False when
  // the edit was refused.
  bool Commit_Editor();
};

}  // namespace zorvak
