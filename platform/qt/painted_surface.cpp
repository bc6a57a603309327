/*
 * Converts between the units of a drawing scale and device pixels, and paints points, lines, boxes
 * and circles. In the fixed modes SurfaceScale works its extent out from the device at each call;
 * in User mode it holds its own, and changing one edge or extent first freezes the present scale
 * into that mode. The strokes take positions already in device pixels, round them to whole ones
 * and set the painter state they need.
 */
#include "platform/qt/painted_surface.h"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>

#include "platform/qt/colour.h"

namespace zorvak {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// Units of a scale mode in one twip.
double units_per_twip(std::int16_t mode) {
  switch (mode) {
    case scale_mode::Twips:
      return 1.0;
    case scale_mode::Inches:
      return 1.0 / kTwipsPerInch;
    case scale_mode::Millimetres:
      return 25.4 / kTwipsPerInch;
    default:
      return 0.0;  // pixels: by the device's twips per pixel
  }
}

// At 600 dots per inch a pixel is 2.4 twips, so in inches this gives 2.4 / 1440 = 1/600. Pixels
// must be answered here, as units_per_twip gives 0 for it.
double units_per_pixel(std::int16_t mode, double twips_per_pixel) {
  return mode == scale_mode::Pixels ? 1.0 : units_per_twip(mode) * twips_per_pixel;
}

// Device pixels per scale unit along an axis of `pixels` pixels and `units` units.
double pixels_per_unit(double pixels, double units) { return units == 0.0 ? 0.0 : pixels / units; }

// Patterns apply at width 1 alone: a wider pen is solid with round ends, and style 5 draws nothing
// at any width. Style 6 passes check_draw_style and comes out solid.
QPen qpen_of(const SurfacePen& pen) {
  if (pen.style == 5) return QPen(Qt::NoPen);
  Qt::PenStyle style = Qt::SolidLine;
  if (pen.width == 1) {
    switch (pen.style) {
      case 1:
        style = Qt::DashLine;
        break;
      case 2:
        style = Qt::DotLine;
        break;
      case 3:
        style = Qt::DashDotLine;
        break;
      case 4:
        style = Qt::DashDotDotLine;
        break;
      default:
        break;
    }
  }
  QPen q(qcolor_of(pen.colour), pen.width, style);
  if (pen.width > 1) {
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
  }
  return q;
}

// A painter may serve many strokes, so nothing is taken over from the one before: paint_point, for
// one, leaves a filling brush behind. Without a brush, boxes and circles are outlines.
void prepare(QPainter& painter, const SurfacePen& pen) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(qpen_of(pen));
  painter.setBrush(Qt::NoBrush);
}

QPointF whole(QPointF p) { return QPointF(std::round(p.x()), std::round(p.y())); }

}  // namespace

// ---- SurfaceScale ------------------------------------------------------------------

void SurfaceScale::set_mode(std::int16_t mode, QSizeF device, double twips_per_pixel) {
  switch (mode) {
    case scale_mode::User:
      // Keeps the present origin and extent, so the same coordinates still land on the same
      // pixels.
      freeze(device, twips_per_pixel);
      return;
    case scale_mode::Twips:
    case scale_mode::Pixels:
    case scale_mode::Inches:
    case scale_mode::Millimetres:
      // No extent is stored here: width and height follow the device until the scale is frozen.
      mode_ = mode;
      left_ = 0.0f;
      top_ = 0.0f;
      return;
    default:
      raise(ErrorCode::InvalidCall);
  }
}

float SurfaceScale::width(QSizeF device, double twips_per_pixel) const {
  if (mode_ == scale_mode::User) return width_;
  return static_cast<float>(device.width() * units_per_pixel(mode_, twips_per_pixel));
}

float SurfaceScale::height(QSizeF device, double twips_per_pixel) const {
  if (mode_ == scale_mode::User) return height_;
  return static_cast<float>(device.height() * units_per_pixel(mode_, twips_per_pixel));
}

void SurfaceScale::freeze(QSizeF device, double twips_per_pixel) {
  if (mode_ == scale_mode::User) return;
  // Both extents must be taken before the mode changes, because in User mode width and height
  // return the stored fields.
  width_ = width(device, twips_per_pixel);
  height_ = height(device, twips_per_pixel);
  mode_ = scale_mode::User;
}

void SurfaceScale::set_left(float value, QSizeF device, double twips_per_pixel) {
  freeze(device, twips_per_pixel);
  left_ = value;
}

void SurfaceScale::set_top(float value, QSizeF device, double twips_per_pixel) {
  freeze(device, twips_per_pixel);
  top_ = value;
}

void SurfaceScale::set_width(float value, QSizeF device, double twips_per_pixel) {
  // Checked before the freeze, so a refused value leaves the scale as it was.
  if (value == 0.0f) raise(ErrorCode::InvalidCall);
  freeze(device, twips_per_pixel);
  width_ = value;
}

void SurfaceScale::set_height(float value, QSizeF device, double twips_per_pixel) {
  if (value == 0.0f) raise(ErrorCode::InvalidCall);
  freeze(device, twips_per_pixel);
  height_ = value;
}

// The second corner may lie left of or above the first; the extent is then negative and that axis
// runs the other way.
void SurfaceScale::set_user(float x1, float y1, float x2, float y2) {
  if (x1 == x2 || y1 == y2) raise(ErrorCode::InvalidCall);
  mode_ = scale_mode::User;
  left_ = x1;
  top_ = y1;
  width_ = x2 - x1;
  height_ = y2 - y1;
}

// A negative extent turns the axis round by itself. With top 100, height -100 and a device 500
// pixels high, y = 25 gives (25 - 100) * -5 = 375. An extent of 0 puts everything at 0 instead of
// dividing by it.
QPointF SurfaceScale::to_device(float x, float y, QSizeF device, double twips_per_pixel) const {
  const double sx = pixels_per_unit(device.width(), width(device, twips_per_pixel));
  const double sy = pixels_per_unit(device.height(), height(device, twips_per_pixel));
  return QPointF((static_cast<double>(x) - left_) * sx, (static_cast<double>(y) - top_) * sy);
}

double SurfaceScale::x_length_to_device(double length, QSizeF device, double twips_per_pixel) const {
  return std::fabs(length * pixels_per_unit(device.width(), width(device, twips_per_pixel)));
}

// A magnitude, whichever way the axis runs; a caller that moves a position by it must put the sign
// back, as PagePrinter::TextWidth does.
double SurfaceScale::x_length_from_device(double pixels, QSizeF device, double twips_per_pixel) const {
  return device.width() == 0.0 ? 0.0 : std::fabs(pixels * width(device, twips_per_pixel) / device.width());
}

double SurfaceScale::y_length_from_device(double pixels, QSizeF device, double twips_per_pixel) const {
  return device.height() == 0.0 ? 0.0 : std::fabs(pixels * height(device, twips_per_pixel) / device.height());
}

// ---- Strokes ---------------------------------------------------------------------

void check_draw_width(std::int16_t pixels) {
  if (pixels < 1) raise(ErrorCode::InvalidCall);
}

void check_draw_style(std::int16_t style) {
  if (style < 0 || style > 6) raise(ErrorCode::InvalidCall);
}

void paint_point(QPainter& painter, QPointF at, const SurfacePen& pen) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPointF p = whole(at);
  if (pen.width <= 1) {
    painter.fillRect(QRectF(p.x(), p.y(), 1.0, 1.0), qcolor_of(pen.colour));
    return;
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(qcolor_of(pen.colour));
  // The pen width is the diameter of the dot.
  const double r = pen.width / 2.0;
  painter.drawEllipse(p, r, r);
}

void paint_line(QPainter& painter, QPointF from, QPointF to, const SurfacePen& pen) {
  prepare(painter, pen);
  painter.drawLine(whole(from), whole(to));
}

void paint_box(QPainter& painter, QPointF corner1, QPointF corner2, const SurfacePen& pen) {
  prepare(painter, pen);
  // Any two opposite corners will do, in either order.
  painter.drawRect(QRectF(whole(corner1), whole(corner2)).normalized());
}

void paint_circle(QPainter& painter, QPointF centre, double radius, const SurfacePen& pen, std::optional<double> start,
                  std::optional<double> end) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  prepare(painter, pen);
  const QPointF c = whole(centre);
  const double r = std::round(radius);
  const QRectF square(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r);
  // With one angle missing the circle is drawn whole, and the other is neither checked nor used.
  if (!start || !end) {
    painter.drawEllipse(square);
    return;
  }
  // Angles come as 32-bit floats, whose 2 pi lies just above the exact one.
  constexpr double kLimit = static_cast<double>(static_cast<float>(kTwoPi));
  for (double angle : {*start, *end})
    if (std::fabs(angle) > kLimit) raise(ErrorCode::InvalidCall);
  // The sign only asks for a radius line, so the arc itself uses the magnitudes.
  const double from = std::fabs(*start), to = std::fabs(*end);
  double span = to - from;
  // An end at or before the start runs on through angle 0: from 3/2 pi to 1/2 pi the difference is
  // -pi, which becomes a span of pi. Equal angles give the full turn.
  if (span <= 0.0) span += kTwoPi;
  const auto sixteenths = [](double radians) {
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
  };
  // drawArc counts in sixteenths of a degree, counter-clockwise from the right: a start of pi/2 is
  // 90 degrees, so 1440. The radius lines below negate the sine because device y grows downwards.
  painter.drawArc(square, sixteenths(from), sixteenths(span));
  // A negative angle closes the arc with the radius to that end.
  for (double angle : {*start, *end})
    if (angle < 0.0) painter.drawLine(c, c + QPointF(r * std::cos(-angle), -r * std::sin(-angle)));
}

}  // namespace zorvak
