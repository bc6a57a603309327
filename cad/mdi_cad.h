// The CAD window: the schematic plan of the network. It keeps the drawing
// picDraw square in the frame picShade, centred in the window; a zoomed
// picture is larger than the frame and panned with the scroll bars
// hsbControl and vsbControl. It switches the main window's menus, Tags and
// toolbar to the CAD set while it is active, and on loading offers to
// generate CAD positions when the network has none. Its mouse handlers
// (cad/mdi_cad_mouse.cpp) carry out the pending CAD mouse mode; picTemp and
// picSave serve the pasting and copying of pictures.
#pragma once

#include <QImage>
#include <cstdint>

#include "cad/cad_frame_layout.h"
#include "platform/qt/part_canvas.h"
#include "shell/mdi_child.h"
#include "shell/picture_window.h"

class QScrollBar;

namespace zorvak {

class PictureBoxWidget;

// True from the window's loading until the end of its first resize.
extern std::int16_t CAD_First_Draw;
// Set by a zoom, back to False at the end of the next resize of picDraw.
// Either keeps the scroll bars' ranges as the zoom set them.
extern std::int16_t CAD_Redraw_Flag;

class MDICad : public MdiChildWindow, public PictureWindow {
  Q_OBJECT

 public:
  MDICad();

  // The loaded window, or null.
  static MDICad* instance();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload() override;
  void Form_Paint();
  void Form_Resize();
  void picDraw_Resize();
  void picShade_MouseDown(std::int16_t Button);
  void hsbControl_Change();
  void hsbControl_Scroll();
  void vsbControl_Change();
  void vsbControl_Scroll();
  void picDraw_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void picDraw_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void picDraw_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);

  void Save_View_Window();

  // picDraw's MousePointer: the pointer shape of the pending mouse mode.
  std::int16_t MousePointer() const { return mouse_pointer_; }
  void Set_MousePointer(std::int16_t shape);

  // The drawing picture as a picture box, scaled to the unit square.
  PictureCanvas& canvas() { return canvas_; }
  // Back to the whole square, then a rebuild and a replay.
  void Zoom_Out();
  // A rebuild of the lists and a replay.
  void Redraw();

  // ---- PictureWindow ------------------------------------------------------
  QWidget& picDraw() override;
  QImage& drawing() override;
  QImage& picTemp() override { return picTemp_; }
  QImage& picSave() override { return picSave_; }
  QPoint paste_position() const override { return {}; }
  AreaRect area() const override;
  PicturePlace shown_place() override { return {canvas_.whole(), canvas_.origin()}; }

  QWidget& picShade() { return *picShade_; }
  QScrollBar& hsbControl() { return *hsbControl_; }
  QScrollBar& vsbControl() { return *vsbControl_; }

  // Form fields of the mouse modes.
  float Press_X = 0.0f, Press_Y = 0.0f;
  float Cross_X = 0.0f, Cross_Y = 0.0f;
  std::int16_t Cross_On = 0;
  std::int16_t Move_Node = 0;
  std::int16_t Place_Count = 0;
  std::int32_t Paste_X = 0, Paste_Y = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window's inner size in twips.
  std::int32_t inner_width() const;
  std::int32_t inner_height() const;
  // Moves the controls to the places the view gives them and sets the
  // scroll bars; a new size of picDraw raises picDraw_Resize (a rebuild and a
  // replay), a new part of it in the frame a replay. True when either ran.
  bool place_controls();
  // Gives the drawing the part of picDraw the frame shows now; true when
  // that part changed (its picture is then blank).
  bool fit_part();
  void pan(bool horizontal, bool activate);

  // Mouse modes.
  void draw_cross(float x, float y);
  void follow_cross(float X, float Y);
  void rubber_band(float X, float Y);
  void view_pick(float X, float Y);
  void place_next_node(float X, float Y);
  void drag_pasted(float X, float Y);

  QWidget* client_;
  QWidget* picShade_;
  PictureBoxWidget* picDraw_;
  QScrollBar* hsbControl_;
  QScrollBar* vsbControl_;
  QImage picTemp_, picSave_;
  PartCanvas canvas_;
  SavedView saved_;
  std::int16_t mouse_pointer_ = 0;
};

}  // namespace zorvak
