// The graphic window: the network in its true geometry, in plan, in two
// sections and in 3D.
//
// The window's client area is the form. In it picShade, the square frame of
// the drawing, is centred, with the two scroll bars at the form's right and
// bottom edges while the drawing is zoomed. Inside picShade lies picDraw, one
// place with two pages: the persistent 2D picture, replayed from the graphic
// display lists in the unit square, and the 3D view object GL_View, which
// paints the frame it renders. The page shown follows the dimension
// (Set_Graph_Menus).
// picDraw is as large as the whole square at the present zoom and moved to
// negative offsets to show the view window (graphic/graph_view.h); the 2D
// picture holds only the part of it that picShade shows.
//
// This file holds the form's events, the layout, the scroll bars and the
// picture boxes the shell's Edit commands reach; the mouse modes are in
// mdi_graph_mouse.cpp, the Graphic menu in graph_menu_commands.h and the
// dimension switch in graph_dimension.h.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <memory>

#include "platform/qt/part_canvas.h"
#include "shell/mdi_child.h"
#include "shell/picture_window.h"

class QScrollBar;
class QStackedWidget;

namespace zorvak {

class GraphDrawing;

// True from the window's load to the end of its first layout: the picture is
// not measured and the scroll bars are not set up meanwhile.
extern bool Graph_Size_Frozen;

class MDIGraph : public MdiChildWindow, public PictureWindow {
  Q_OBJECT

 public:
  MDIGraph();
  ~MDIGraph() override;

  // The loaded window, or null.
  static MDIGraph* instance();

  // ---- Controls -------------------------------------------------------------
  QWidget* picShade() const { return picShade_; }
  QStackedWidget* picDraw_place() const { return picDraw_; }
  QScrollBar* hsbControl() const { return hsbControl_; }
  QScrollBar* vsbControl() const { return vsbControl_; }
  // The 2D picture's canvas: picDraw in the unit square.
  PictureCanvas& canvas() { return canvas_; }
  // The form's inner size in twips (ScaleWidth, ScaleHeight).
  std::int32_t ScaleWidth() const;
  std::int32_t ScaleHeight() const;

  // ---- PictureWindow ----------------------------------------------------------
  QWidget& picDraw() override;
  QImage& drawing() override { return drawing_; }
  QImage& picTemp() override { return picTemp_; }
  QImage& picSave() override { return picSave_; }
  QPoint paste_position() const override { return {0, 0}; }
  AreaRect area() const override;
  // What the window shows: in 3D the frame the view object renders, else the
  // 2D picture.
  QImage shown_picture() override;
  PicturePlace shown_place() override;

  // ---- Form events ---------------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload() override;
  void Form_Paint();
  void Form_Resize();
  void picDraw_Resize();
  void picDraw_Paint();
  void picShade_MouseDown(std::int16_t Button);
  // The thumb is being dragged to value, or the value was changed: both
  // move the picture and the view window; a change also activates the
  // window.
  void hsbControl_Scroll(int value);
  void vsbControl_Scroll(int value);
  void hsbControl_Change();
  void vsbControl_Change();

  // ---- Mouse on the 2D picture (X, Y in the unit square) -------------------
  void picDraw_MouseDown(std::int16_t Button, float X, float Y);
  void picDraw_MouseMove(std::int16_t Button, float X, float Y);
  void picDraw_MouseUp(std::int16_t Button, float X, float Y);

  // ---- Procedures ----------------------------------------------------------
  void Measure_Draw_Area();
  void Set_Scroll_Range();
  void Reset_Scroll();
  void Reset_View_Window();
  // Moves picShade, picDraw and the scroll bars to where the graphic view
  // has them; a new size of picDraw runs picDraw_Resize, a new part of it in
  // the frame a replay of the 2D lists.
  void Place_Controls();
  // Shows the 2D picture (flat) or the 3D view in picDraw's place.
  void Show_Picture_Page(bool flat);
  // Clears the 2D picture in the graphic background colour.
  void Clear_Picture();
  // Replays the graphic lists onto the 2D picture and shows it.
  void Show_Graphic();

  // The 2D dimension shown last (2, 3 or 4), to which a failed 3D start
  // returns.
  std::int16_t Last_Flat_Dim = 2;
  // The form's copy of the view window.
  float View_X0 = 0.0f, View_Y0 = 0.0f, View_X1 = 0.0f, View_Y1 = 0.0f;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void drag_rubber_band(float X, float Y);
  void drag_pasted_bitmap(float X, float Y);
  // Gives the 2D picture the part of picDraw the frame shows now; true when
  // that part changed (its picture is then blank).
  bool fit_part();
  // After a scroll: the 2D picture of the part now shown.
  void show_part();

  QWidget* picShade_ = nullptr;
  QStackedWidget* picDraw_ = nullptr;
  GraphDrawing* flat_page_ = nullptr;
  QScrollBar* hsbControl_ = nullptr;
  QScrollBar* vsbControl_ = nullptr;
  QImage drawing_;
  QRect part_;  // the part of picDraw that drawing_ holds, in picDraw's pixels
  QImage picTemp_;
  QImage picSave_;
  PartCanvas canvas_{drawing_};
  bool clipboard_bitmap_ = false;
  bool placing_ = false;

  float Start_X = 0.0f, Start_Y = 0.0f;
  std::int32_t Paste_X = 0, Paste_Y = 0;
};

}  // namespace zorvak
