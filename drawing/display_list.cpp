/*
 * Fits texts to their stored lengths and replays single line and circle records on a drawing
 * surface. A line record holds only its end point, so records must be replayed in order.
 */
#include "drawing/display_list.h"

#include "platform/qt/drawing_surface.h"

namespace zorvak {

std::string fixed_text(const std::string& text, std::size_t length) {
  std::string out = text.substr(0, length);
  out.resize(length, ' ');
  return out;
}

std::string drawn_text(const std::string& text, std::int16_t length) {
  // Checked before the cast, which would turn -1 into a huge length and return the whole text.
  if (length < 0) raise(ErrorCode::InvalidCall);
  return text.substr(0, static_cast<std::size_t>(length));
}

void draw_line_record(DrawingSurface& surface, const DrawLine& record, float factor, std::int32_t colour) {
  surface.Set_DrawWidth(record.Width);
  const float x = factor * record.X, y = factor * record.Y;
  if (record.Cmd == "M") {
    surface.PSet(x, y, colour);
  } else if (record.Cmd == "L") {
    surface.Line_To(x, y, colour);
  }
}

void draw_circle_record(DrawingSurface& surface, const DrawCircle& record, float factor, std::int32_t colour) {
  const float x = factor * record.X, y = factor * record.Y, radius = factor * record.Radius;
  // The pen width is set inside each branch, so an unknown command leaves it unchanged.
  if (record.Cmd == "C") {
    surface.Set_DrawWidth(record.Width);
    surface.Circle(x, y, radius, colour);
  } else if (record.Cmd == "A") {
    surface.Set_DrawWidth(record.Width);
    surface.Arc(x, y, radius, colour, record.Start, record.End);
  }
}

}  // namespace zorvak
