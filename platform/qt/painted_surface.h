// The drawing surface painted with a QPainter: the scale, the pen and the
// current position kept here, the drawing done in device pixels on the
// painter that the picture box or the printer gives (PaintedSurface). The
// scale arithmetic (SurfaceScale) and the strokes (paint_*) are plain
// functions of their inputs.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/error.h"
#include "platform/qt/drawing_surface.h"

class QPainter;

namespace zorvak {

// The scale of a surface whose drawable area is `device` pixels of
// `twips_per_pixel` twips each.
class SurfaceScale {
 public:
  std::int16_t mode() const { return mode_; }
  void set_mode(std::int16_t mode, QSizeF device, double twips_per_pixel);
  float left() const { return left_; }
  float top() const { return top_; }
  float width(QSizeF device, double twips_per_pixel) const;
  float height(QSizeF device, double twips_per_pixel) const;
  void set_left(float value, QSizeF device, double twips_per_pixel);
  void set_top(float value, QSizeF device, double twips_per_pixel);
  void set_width(float value, QSizeF device, double twips_per_pixel);
  void set_height(float value, QSizeF device, double twips_per_pixel);
  void set_user(float x1, float y1, float x2, float y2);

  // A point of the scale in device pixels, and a horizontal or vertical
  // length of the scale in pixels (never negative).
  QPointF to_device(float x, float y, QSizeF device, double twips_per_pixel) const;
  double x_length_to_device(double length, QSizeF device, double twips_per_pixel) const;
  // A length in device pixels in the scale's units.
  double x_length_from_device(double pixels, QSizeF device, double twips_per_pixel) const;
  double y_length_from_device(double pixels, QSizeF device, double twips_per_pixel) const;

 private:
  // Turns a unit mode into the user scale it amounts to now.
  void freeze(QSizeF device, double twips_per_pixel);

  std::int16_t mode_ = scale_mode::Twips;
  float left_ = 0.0f, top_ = 0.0f, width_ = 1.0f, height_ = 1.0f;  // the user scale (mode 0)
};

// The pen of a surface: colour, width in pixels and style.
struct SurfacePen {
  std::int32_t colour = 0;
  std::int16_t width = 1;
  std::int16_t style = 0;
};

// Strokes in device pixels, aliased so that a stroke drawn twice with the
// XOR pen takes itself away.
void paint_point(QPainter& painter, QPointF at, const SurfacePen& pen);
void paint_line(QPainter& painter, QPointF from, QPointF to, const SurfacePen& pen);
void paint_box(QPainter& painter, QPointF corner1, QPointF corner2, const SurfacePen& pen);
// A circle (no angles) or an arc from start counter-clockwise to end; a
// negative angle also draws the radius to that end.
void paint_circle(QPainter& painter, QPointF centre, double radius, const SurfacePen& pen,
                  std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt);

void check_draw_width(std::int16_t pixels);
void check_draw_style(std::int16_t style);

// Implements the drawing surface of Interface (a class derived from
// DrawingSurface) over what the derived class gives: its drawable area in
// pixels, the twips of a pixel, and a painter to draw with.
template <class Interface>
class PaintedSurface : public Interface {
 public:
  std::int16_t ScaleMode() const override { return scale_.mode(); }
  void Set_ScaleMode(std::int16_t mode) override { scale_.set_mode(mode, device_size(), twips_per_pixel()); }
  float ScaleLeft() const override { return scale_.left(); }
  void Set_ScaleLeft(float value) override { scale_.set_left(value, device_size(), twips_per_pixel()); }
  float ScaleTop() const override { return scale_.top(); }
  void Set_ScaleTop(float value) override { scale_.set_top(value, device_size(), twips_per_pixel()); }
  float ScaleWidth() const override { return scale_.width(device_size(), twips_per_pixel()); }
  void Set_ScaleWidth(float value) override { scale_.set_width(value, device_size(), twips_per_pixel()); }
  float ScaleHeight() const override { return scale_.height(device_size(), twips_per_pixel()); }
  void Set_ScaleHeight(float value) override { scale_.set_height(value, device_size(), twips_per_pixel()); }
  void Scale(float x1, float y1, float x2, float y2) override { scale_.set_user(x1, y1, x2, y2); }

  std::int16_t DrawWidth() const override { return pen_.width; }
  void Set_DrawWidth(std::int16_t pixels) override {
    check_draw_width(pixels);
    pen_.width = pixels;
  }
  std::int16_t DrawStyle() const override { return pen_.style; }
  void Set_DrawStyle(std::int16_t style) override {
    check_draw_style(style);
    pen_.style = style;
  }
  std::int32_t ForeColor() const override { return pen_.colour; }
  void Set_ForeColor(std::int32_t colour) override { pen_.colour = colour; }
  float CurrentX() const override { return current_x_; }
  void Set_CurrentX(float x) override { current_x_ = x; }
  float CurrentY() const override { return current_y_; }
  void Set_CurrentY(float y) override { current_y_ = y; }

  void PSet(float x, float y, DrawingSurface::Colour colour = std::nullopt) override {
    const SurfacePen pen = pen_in(colour);
    const QPointF at = device(x, y);
    paint([&](QPainter& p) { paint_point(p, at, pen); });
    move_to(x, y);
  }
  void Line(float x1, float y1, float x2, float y2, DrawingSurface::Colour colour = std::nullopt,
            bool box = false) override {
    const SurfacePen pen = pen_in(colour);
    const QPointF a = device(x1, y1), b = device(x2, y2);
    paint([&](QPainter& p) { box ? paint_box(p, a, b, pen) : paint_line(p, a, b, pen); });
    move_to(x2, y2);
  }
  void Line_To(float x2, float y2, DrawingSurface::Colour colour = std::nullopt) override {
    Line(current_x_, current_y_, x2, y2, colour);
  }
  void Circle(float x, float y, float radius, DrawingSurface::Colour colour = std::nullopt) override {
    circle(x, y, radius, colour, std::nullopt, std::nullopt);
  }
  void Arc(float x, float y, float radius, DrawingSurface::Colour colour, float start, float end) override {
    circle(x, y, radius, colour, start, end);
  }

 protected:
  // The drawable area in device pixels and the twips of one pixel.
  virtual QSizeF device_size() const = 0;
  virtual double twips_per_pixel() const = 0;
  // Runs draw with a painter on the device in pixels (identity transform);
  // does nothing when there is nothing to draw on.
  virtual void paint(const std::function<void(QPainter&)>& draw) = 0;

  QPointF device(float x, float y) const { return scale_.to_device(x, y, device_size(), twips_per_pixel()); }
  const SurfaceScale& scale() const { return scale_; }
  const SurfacePen& pen() const { return pen_; }
  void move_to(float x, float y) {
    current_x_ = x;
    current_y_ = y;
  }

 private:
  SurfacePen pen_in(DrawingSurface::Colour colour) const {
    SurfacePen pen = pen_;
    if (colour) pen.colour = *colour;
    return pen;
  }
  void circle(float x, float y, float radius, DrawingSurface::Colour colour, std::optional<double> start,
              std::optional<double> end) {
    const SurfacePen pen = pen_in(colour);
    const QPointF centre = device(x, y);
    const double r = scale_.x_length_to_device(radius, device_size(), twips_per_pixel());
    paint([&](QPainter& p) { paint_circle(p, centre, r, pen, start, end); });
    move_to(x, y);
  }

  SurfaceScale scale_;
  SurfacePen pen_;
  float current_x_ = 0.0f, current_y_ = 0.0f;
};

}  // namespace zorvak
