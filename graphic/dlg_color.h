// The colour dialog "Graphic Color Setting" of the CAD and the graphic
// window (Color Setting in either window's menu, through the shell registry
// as "DlgColor"). Opened while the CAD window is active it lists the ten CAD
// items; while the graphic window is, the ten 2D items and the three of the
// 3D view (graphic/colour_tables.h). It edits a working copy of the colours;
// OK stores it and redraws the window's picture, Cancel stores nothing.
//
// One instance at most: created and loaded on first use, released when it
// closes, so every opening starts from the stored colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "graphic/colour_tables.h"
#include "platform/qt/form_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zorvak {

class DlgColor : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created and loaded (hidden) when it is not loaded.
  static DlgColor& instance();
  // The loaded dialog, or null.
  static DlgColor* loaded();

  // ---- Controls ---------------------------------------------------------------
  QComboBox* cboColor;
  QGroupBox* fraSp;
  QLabel* lblColor;
  QPushButton* cmdColor;
  QPushButton* cmdDefault;
  QPushButton* cmdMono;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  // ---- Events -----------------------------------------------------------------
  void Form_Load();
  void cboColor_Click();
  void cmdColor_Click();
  void lblColor_DblClick();
  void cmdDefault_Click();
  void cmdMono_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void Form_Unload() override;

  // The working colour of item k (1 to 13).
  std::int32_t Working_Colour(int k) const { return colours_.at(static_cast<std::size_t>(k)); }
  // "cad" or "graphic": the window the dialog was opened for.
  const std::string& Kind() const { return kind_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DlgColor();

  void Show_Selected();

  std::string kind_;
  std::array<std::int32_t, kColourItems + 1> colours_{};
};

}  // namespace zorvak
