// Database > Option Setting: the modal dialog "Data Range Option" over four
// settings of the network data: the resistance thresholds of the element
// kinds (Res_Range 0 to 3: stopping, double doors, single door, regulator),
// the selection mode of the airway grid (Opt_Grid_Sel), the rows of the
// Calculate commands (Opt_Calc_Range) and the move after Enter in a grid's
// text box (Opt_Move_Sel). It reads them when it opens and stores them only
// on OK; the new thresholds take effect where the element kinds are next
// derived, the grid selection at once.
//
// It exists at most once: instance() creates and loads it, closing it in any
// way (OK, Cancel, Escape, the close box) unloads and releases it, so every
// opening starts afresh.
#pragma once

#include <array>
#include <cstdint>

#include "platform/qt/form_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zorvak {

class CadMarkPicture;

// The entry of the threshold list k (0 to 3) that stands for `threshold`:
// entry i shows (7 - i) x step(k), steps 10000, 5000, 2000 and 50 murgue. A
// threshold between two entries goes to the nearest (a half to the even
// multiple of the step); one beyond the list to its first or last entry.
int threshold_entry(int k, float threshold);

class DlgData_Option : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created (without an owner) and loaded when it is not loaded.
  static DlgData_Option& instance();
  // The loaded dialog, or null.
  static DlgData_Option* loaded();

  // ---- Controls -----------------------------------------------------------
  QGroupBox* fraMove = nullptr;
  std::array<QRadioButton*, 2> Move_sel{};  // "Down", "Right"
  QGroupBox* fraCalc = nullptr;
  QLabel* lblCalc = nullptr;
  std::array<QRadioButton*, 2> Op_CalRange{};  // "One Airway", "All Airways"
  QGroupBox* fraGrid = nullptr;
  QLabel* lblGrid = nullptr;
  std::array<QRadioButton*, 3> Op_GridSel{};  // cells, rows, columns
  QGroupBox* fraRange = nullptr;
  // The five kind names beside the lists, top to bottom.
  std::array<QLabel*, 5> lblKind{};
  std::array<QComboBox*, 4> ResRange{};
  CadMarkPicture* Picture1 = nullptr;
  QPushButton* Com_OK = nullptr;
  QPushButton* Com_Cancel = nullptr;
  QPushButton* Com_Default = nullptr;

  // ---- Events -------------------------------------------------------------
  // Fills the option buttons and the four lists from the settings.
  void Form_Load();
  // Stores the settings, sets the airway grid's selection mode, closes.
  void Com_OK_Click();
  void Com_Cancel_Click();
  // Selects the thresholds a new network starts with; stores nothing.
  void Com_Default_Click();
  void Form_Unload() override;

 private:
  DlgData_Option();
};

}  // namespace zorvak
