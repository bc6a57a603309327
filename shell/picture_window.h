// What the shell's commands use of the two picture windows, the CAD and the
// graphic window: the picture boxes of their drawing.
//
// Each picture window keeps four picture boxes: picDraw, the drawing (a
// widget showing a persistent picture); picTemp, which holds a copied block
// or a pasted bitmap; picSave, which holds what a pasted block covers, so the
// block can be moved and the drawing restored under it; and picShade, whose
// scale origin is the paste position. The CAD and graphic windows implement
// this interface beside MdiChildWindow; Edit > Paste puts a clipboard bitmap
// into the drawing through it (Paste_Picture), Edit > Cut reads the area
// rectangle, the toolbar's "rect" sets the drawing's mouse pointer, and the
// rotated text labels draw on the drawing's picture.
#pragma once

#include <QPoint>
#include <QSize>

#include "shell/shell_registry.h"

class QImage;
class QWidget;

namespace zorvak {

// A rectangle of the drawing in the unit square: x from 0 at the left edge to
// 1 at the right, y from 0 at the top to 1 at the bottom.
struct AreaRect {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

// Where a picture lies in the whole drawing, in pixels.
struct PicturePlace {
  QSize whole;    // the whole drawing (the unit square) at the present zoom
  QPoint origin;  // the pixel of the drawing at the picture's top-left corner
};

class PictureWindow {
 public:
  virtual ~PictureWindow() = default;

  // picDraw: the widget that shows the drawing; its cursor is the drawing's
  // mouse pointer, and it shows drawing() whenever it is repainted.
  virtual QWidget& picDraw() = 0;
  // The persistent picture of picDraw, in pixels.
  virtual QImage& drawing() = 0;
  // The pictures of picTemp and picSave; an empty picture is a null QImage.
  virtual QImage& picTemp() = 0;
  virtual QImage& picSave() = 0;
  // picShade's ScaleLeft and ScaleTop: the top-left pixel of the paste
  // position on the drawing.
  virtual QPoint paste_position() const = 0;
  // The area rectangle the user selected on the drawing (CAD_Area_X0 ... or
  // Graph_Area_X0 ...).
  virtual AreaRect area() const = 0;
  // What the window shows now, in pixels: the drawing, or a picture the
  // window renders otherwise (the graphic window's 3D view).
  virtual QImage shown_picture();
  // Where shown_picture() lies in the whole drawing: a zoomed drawing is
  // larger than its frame, and only the part the frame shows is kept. By
  // default the drawing is whole.
  virtual PicturePlace shown_place();
};

// The loaded CAD (ChildKind::Cad) or graphic (ChildKind::Graphic) window as a
// picture window; null when it is not open or is not a picture window.
PictureWindow* picture_window(ChildKind kind);

}  // namespace zorvak
