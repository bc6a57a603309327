// The calculation-parameter dialog "Analysis Parameter": the twelve
// parameters of the flow and climate calculations edited as text in a grid
// of titles and values (analysis/para_checks.h holds the values and their
// checks, analysis/para_previews.h the two chart previews).
//
// Edit Parameter (Analysis menu) and the analysis window's "Edit Para."
// button show it modally; Option > Font reaches it through the shell
// registry as "DlgCPara". One instance at most: created and loaded on first
// use, released when it closes, so every opening shows the stored values.
//
// A cell of rows 0 to 10 is edited in the text box txtEdit, the month of row
// 11 in the list lstSeason; both are laid over the cell and written into it
// when the grid gets the focus back or the cell is left (shell/grid_edit.h).
// Nothing is stored before OK, which commits an editor still open, checks
// every row and stores the set only when all pass. Cancel (or Esc, or the
// window's close button) stores nothing and takes back the month chosen.
#pragma once

#include <cstdint>

#include "platform/qt/form_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zorvak {

class FlexGrid;

class DlgCPara : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created and loaded (hidden) when it is not loaded.
  static DlgCPara& instance();
  // The loaded dialog, or null.
  static DlgCPara* loaded();

  // ---- Controls ---------------------------------------------------------------
  FlexGrid* grdPara;
  QPushButton* cmdOK;
  QPushButton* cmdPrint;
  QPushButton* cmdCancel;
  QPushButton* Com_GrdTemp;
  QPushButton* Com_InAir_Temp;
  QLineEdit* txtEdit;
  QComboBox* lstSeason;

  // ---- Events -----------------------------------------------------------------
  void Form_Load();
  void grdPara_Click();
  void grdPara_DblClick();
  void grdPara_KeyPress(std::int16_t& KeyAscii);
  void grdPara_GotFocus();
  void grdPara_LeaveCell();
  void txtEdit_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
  void lstSeason_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
  void lstSeason_Click(int ListIndex);
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdPrint_Click();
  void Com_GrdTemp_Click();
  void Com_InAir_Temp_Click();
  void Form_Unload() override;

  // Esc and the window's close button answer as Cancel.
  void reject() override;

 protected:
  // The first showing fills the grid again: a dialog loaded hidden (by
  // Option > Font) shows the values stored when it is opened.
  void showEvent(QShowEvent* event) override;

 private:
  DlgCPara();

  void Set_Para_Titles();
  void Show_Para();
  // Writes a visible editor into the current cell and hides it, then checks
  // the cell as its row's commit does. False when the edit was refused or its
  // check showed a message.
  bool Commit_Editor();

  bool shown_ = false;
};

}  // namespace zorvak
