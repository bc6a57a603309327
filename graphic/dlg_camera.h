// The camera dialog "Camera Setting": seven sliders move, turn and zoom the 3D
// view of the graphic window while the picture stays in sight, each change
// painted at once; "Set Default Values" puts the camera of the present frame
// back; Auto Rotate and Stop Rotate run the auto rotation (auto_rolling.h).
//
// Modeless and kept above the other windows (a tool window that stays on
// top); one instance at most, created and loaded on first use and released
// when it closes. Graphic > Camera and the toolbar's "camera" open it through
// the shell registry as "DlgCamera". While it is open Graphic Dimension,
// Auto Rolling and Redraw are disabled.
//
// The sliders drive the view's camera and the camera globals of the network
// together. A slider's valueChanged, raised for values set by code as well,
// is its Change; sliderMoved, while the thumb is dragged, its Scroll. Change
// does nothing while the sliders are set up (Sliders_Ready 0).
#pragma once

#include <array>
#include <cstdint>

#include "platform/qt/form_dialog.h"

class QLabel;
class QPushButton;
class QSlider;

namespace zorvak {

class DlgCamera : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created and loaded (hidden) when it is not loaded.
  static DlgCamera& instance();
  // The loaded dialog, or null.
  static DlgCamera* loaded();

  // ---- Controls ---------------------------------------------------------------
  QSlider* sldTranslateX;
  QSlider* sldTranslateY;
  QSlider* sldTranslateZ;
  QSlider* sldAngleX;
  QSlider* sldAngleY;
  QSlider* sldAngleZ;
  QSlider* sldZoom;
  // 0 to 6: the value labels of rows 1 to 7; 7 to 13: the unit labels of rows
  // 7 to 1.
  std::array<QLabel*, 14> lblValue;
  std::array<QLabel*, 7> lblTitle;
  QPushButton* cmdDefault;
  QPushButton* cmd_autoRotate;
  QPushButton* cmd_stopRotate;
  QPushButton* cmdClose;

  // 0 while Form_Load sets the sliders up, 1 afterwards.
  std::int16_t Sliders_Ready = 0;

  // ---- Events -----------------------------------------------------------------
  void Form_Load();
  void sldTranslateX_Change();
  void sldTranslateX_Scroll();
  void sldTranslateY_Change();
  void sldTranslateY_Scroll();
  void sldTranslateZ_Change();
  void sldTranslateZ_Scroll();
  void sldAngleX_Change();
  void sldAngleX_Scroll();
  void sldAngleY_Change();
  void sldAngleY_Scroll();
  void sldAngleZ_Change();
  void sldAngleZ_Scroll();
  void sldZoom_Change();
  void sldZoom_Scroll();
  void cmdDefault_Click();
  void cmd_autoRotate_Click();
  void cmd_stopRotate_Click();
  void cmdClose_Click();
  void Form_Unload() override;

  // The rotation has stopped (Stop Rotate, or the graphic window closed):
  // when the dialog started it, it leaves its rotating state and puts the
  // whole-degree angle the view stopped at into sldAngleZ, the view and
  // Camera_RZ.
  void Rotation_Stopped();

 private:
  DlgCamera();

  // The steps of every slider handler: the value shown in label i, the view
  // property set and the camera global stored, and a repaint.
  void Slider_Value(std::int16_t i);
  // The bounds of the three translation sliders and the zoom slider.
  void Set_Slider_Bounds(std::int16_t ew_step, std::int16_t ns_step, std::int16_t elev_step);
  // The camera globals into the view, and the view back into the sliders.
  void Camera_To_View();
  void View_To_Sliders();
  void View_To_Labels();

  std::array<QSlider*, 7> sliders_{};
};

}  // namespace zorvak
