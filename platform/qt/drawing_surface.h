// What the picture boxes and the printer have in common: a scale that maps
// the caller's coordinates onto the device, a pen (width in device pixels,
// style, colour) with a current position, and the points, lines, boxes,
// circles and arcs drawn with it.
//
// Scale modes: 0 a user scale, set by Scale or by any of ScaleLeft, ScaleTop,
// ScaleWidth and ScaleHeight; 1 twips, 3 device pixels, 5 inches, 6
// millimetres. Choosing a mode other than 0 puts the origin at the top-left
// corner of the drawable area and gives ScaleWidth and ScaleHeight the area's
// size in that unit; a user scale keeps its values when the device's size
// changes. Any other mode, a scale of width or height 0, and a pen width
// below 1 raise InvalidCall.
//
// Colours are red + 256 x green + 65536 x blue; an omitted colour is the
// ForeColor. Angles are radians, counter-clockwise as seen on the device (y
// grows downward), 0 pointing right. A circle's radius is measured in the
// scale's horizontal unit and the circle is round on the device.
#pragma once

#include <cstdint>
#include <optional>

namespace zorvak {

namespace scale_mode {
inline constexpr std::int16_t User = 0;
inline constexpr std::int16_t Twips = 1;
inline constexpr std::int16_t Pixels = 3;
inline constexpr std::int16_t Inches = 5;
inline constexpr std::int16_t Millimetres = 6;
}  // namespace scale_mode

class DrawingSurface {
 public:
  using Colour = std::optional<std::int32_t>;

  virtual ~DrawingSurface() = default;

  // ---- Scale ----------------------------------------------------------------
  virtual std::int16_t ScaleMode() const = 0;
  virtual void Set_ScaleMode(std::int16_t mode) = 0;
  virtual float ScaleLeft() const = 0;
  virtual void Set_ScaleLeft(float value) = 0;
  virtual float ScaleTop() const = 0;
  virtual void Set_ScaleTop(float value) = 0;
  virtual float ScaleWidth() const = 0;
  virtual void Set_ScaleWidth(float value) = 0;
  virtual float ScaleHeight() const = 0;
  virtual void Set_ScaleHeight(float value) = 0;
  // A user scale whose top-left corner is (x1, y1) and bottom-right (x2, y2).
  virtual void Scale(float x1, float y1, float x2, float y2) = 0;

  // ---- Pen ----------------------------------------------------------------------
  // Width in device pixels, 1 or more.
  virtual std::int16_t DrawWidth() const = 0;
  virtual void Set_DrawWidth(std::int16_t pixels) = 0;
  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot (these four only at
  // width 1; wider pens draw solid), 5 transparent, 6 inside solid.
  virtual std::int16_t DrawStyle() const = 0;
  virtual void Set_DrawStyle(std::int16_t style) = 0;
  virtual std::int32_t ForeColor() const = 0;
  virtual void Set_ForeColor(std::int32_t colour) = 0;
  virtual float CurrentX() const = 0;
  virtual void Set_CurrentX(float x) = 0;
  virtual float CurrentY() const = 0;
  virtual void Set_CurrentY(float y) = 0;

  // ---- Drawing: each leaves the current position at the point named ---------
  // One point, a dot of the pen's width; at (x, y).
  virtual void PSet(float x, float y, Colour colour = std::nullopt) = 0;
  // A line from (x1, y1) to (x2, y2), or with box the rectangle of those
  // corners; at (x2, y2).
  virtual void Line(float x1, float y1, float x2, float y2, Colour colour = std::nullopt, bool box = false) = 0;
  // A line from the current position to (x2, y2); at (x2, y2).
  virtual void Line_To(float x2, float y2, Colour colour = std::nullopt) = 0;
  // A circle of centre (x, y); at the centre.
  virtual void Circle(float x, float y, float radius, Colour colour = std::nullopt) = 0;
  // The arc of that circle from angle start counter-clockwise to angle end;
  // a negative angle (-2 pi to 0) also draws the radius to that end, at its
  // absolute value. At the centre.
  virtual void Arc(float x, float y, float radius, Colour colour, float start, float end) = 0;
};

}  // namespace zorvak
