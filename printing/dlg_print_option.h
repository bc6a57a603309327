// The print-or-copy dialog of the CAD and graphic pictures, opened modally
// by File > Print (the Tag of mnuFileComPrint "print") and Edit > Copy (the
// Tag of mnuEditComCopy "copy") while one of the two windows is active (the
// Tag of mnuWindowCom "cad" or "graphic").
//
// It shows a preview of the picture, whole or of the window's view, plain or
// inverted, and sets the options Print_Reverse and Print_Zoom from its two
// boxes as they change (Edit > Cut uses them again, also after a Cancel).
// Print prints the whole 2D picture as vectors (the display lists replayed
// on the printer) and a zoomed part or the 3D view as a bitmap; Copy puts a
// bitmap on the clipboard. The 3D view is always taken whole when printed
// and by its view window when copied: its Zoom box is disabled.
//
// The dialog loads when it is made and unloads when it is closed; the caller
// releases it.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "platform/qt/program_dialog.h"
#include "shell/picture_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zorvak {

// Raster operations of the preview: a plain copy, and source XOR
// destination (on the white preview, an exact inversion).
inline constexpr std::int32_t SRCCOPY = 0xCC0020;
inline constexpr std::int32_t SRCINVERT = 0x660046;

class DlgPrint_Option : public ProgramDialog {
  Q_OBJECT

 public:
  explicit DlgPrint_Option(QWidget* parent = nullptr);

  // ---- Controls -----------------------------------------------------------------
  QGroupBox* Frame1 = nullptr;
  QWidget* picSample = nullptr;  // the preview, 103 pixels square
  QCheckBox* Op_RCheck = nullptr;
  QCheckBox* Op_ZCheck = nullptr;
  QLabel* PO_Lab = nullptr;
  std::array<QLabel*, 2> imgIcon{};  // 0 a screen copy, 1 a printer
  QPushButton* Com_Print = nullptr;
  QPushButton* Com_Cancel = nullptr;

  // ---- Form variables -------------------------------------------------------------
  AreaRect Sample_Rect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the picture previewed
  std::int32_t Sample_Rop = SRCCOPY;

  // The preview as it is drawn; null while there is no picture to preview.
  const QImage& sample() const { return sample_; }

  // ---- Events -----------------------------------------------------------------------
  void Form_Load();
  void Op_RCheck_Click();
  void Op_ZCheck_Click();
  // Takes the options from the boxes, hides the dialog, prints or copies,
  // sets the Tags of mnuFileComPrint and mnuEditComCopy to "none" and
  // closes the dialog.
  void Com_Print_Click();
  // Closes the dialog; nothing is printed or copied.
  void Com_Cancel_Click();

  // The captions of a mode, and whether it prints (or copies).
  struct Mode {
    const char* caption;
    const char* frame;
    const char* button;
    const char* zoom;
    bool printing;
  };

 private:
  void show_mode(const Mode& mode);
  void draw_sample();

  QImage sample_;
};

}  // namespace zorvak
