// The temperature colour index dialog "Color Index Setting" (Color Index for
// Temp. in the Graphic menu, through the shell registry as "DlgIndex"): the
// highest and lowest temperature of the 3D view's colour index (Temp_Max,
// Temp_Min), the 17-colour bar with its legend of 16 temperatures, and the
// switch between temperature colouring and the uniform airway colour.
//
// "Setting" checks and corrects the two limits and redraws the legend; OK
// checks them when they were edited since the last check, stores them as
// whole degrees, sets the view's colouring and compiles the scene again.
// Cancel stores nothing. One instance at most, released when it closes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/qt/form_dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvak {

// The two limits corrected as the dialog stores them, in this order: a Max
// above 100 becomes 100; a Max below Min becomes Min + 1; a Min below -50
// becomes -50; a Min still above Max becomes Max - 1. Then both become whole
// degrees (halves to even), Max at most 100 and at least Min + 1 (Min giving
// way at the top), so the index keeps its 15 steps.
struct IndexLimits {
  float Max;
  float Min;
};
IndexLimits Correct_Index_Limits(float Max, float Min);

class DlgIndex : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created and loaded (hidden) when it is not loaded.
  static DlgIndex& instance();
  // The loaded dialog, or null.
  static DlgIndex* loaded();

  // ---- Controls ---------------------------------------------------------------
  QGroupBox* fraSp;
  std::array<QLineEdit*, 2> txtData{};  // 0 the highest temperature, 1 the lowest
  std::array<QLabel*, 2> lblTitle{};
  QPushButton* cmdIndex;
  QCheckBox* chkIndex;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  std::array<QLabel*, 17> lblColor{};
  std::array<QLabel*, 16> lblChr{};
  std::array<QLabel*, 2> lblDisp{};  // 0 "Min temp.", 1 "Max temp."

  // ---- Events -----------------------------------------------------------------
  void Form_Load();
  void cmdIndex_Click();
  void txtData_Change();
  void cmdOK_Click();
  void cmdCancel_Click();
  void Form_Unload() override;

  // Checks and corrects the two boxes and redraws the legend; Index_Error
  // becomes 1 when a box is not numeric, else 0.
  void Set_Index_Legend(std::int16_t& Index_Error);

 private:
  DlgIndex();

  void Show_Legend(float Max, float Min);
  void Show_Limits(float Max, float Min);

  bool checked_ = false;  // the boxes passed a check since their last edit
};

}  // namespace zorvak
