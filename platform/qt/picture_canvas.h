// A picture box: a drawing surface over a picture of pixels, with the
// background colour that clears it, the drawing mode of the pen, and the
// text output of the rotated labels.
#pragma once

#include <cstdint>
#include <string>

#include "platform/qt/drawing_surface.h"
#include "platform/qt/log_font.h"

namespace zorvak {

namespace draw_mode {
inline constexpr std::int16_t XorPen = 7;    // the pen's colour XOR the picture: drawn twice, it is gone
inline constexpr std::int16_t CopyPen = 13;  // the pen's colour
}  // namespace draw_mode

class PictureCanvas : public DrawingSurface {
 public:
  // Fills the picture with the BackColor; the current position becomes (0, 0).
  virtual void Cls() = 0;
  // Setting the background colour clears the picture in it, as Cls does.
  virtual std::int32_t BackColor() const = 0;
  virtual void Set_BackColor(std::int32_t colour) = 0;
  // draw_mode::CopyPen or draw_mode::XorPen; any other raises InvalidCall.
  virtual std::int16_t DrawMode() const = 0;
  virtual void Set_DrawMode(std::int16_t mode) = 0;
  // Draws the whole text in the ForeColor with the font of the record, its
  // top-left corner at pixel (x, y), turned by the record's escapement.
  virtual void TextOut(std::int32_t x, std::int32_t y, const std::string& text, const LogFont& font) = 0;

  // Between begin_redraw and end_redraw (a replay of many primitives) the
  // picture box may draw them all with one painter; otherwise each is drawn
  // at once by itself. The calls nest. PictureRedraw pairs them.
  virtual void begin_redraw() {}
  virtual void end_redraw() {}
};

// One redraw of a picture box while the object lives.
class PictureRedraw {
 public:
  explicit PictureRedraw(PictureCanvas& picture) : picture_(picture) { picture_.begin_redraw(); }
  ~PictureRedraw() { picture_.end_redraw(); }
  PictureRedraw(const PictureRedraw&) = delete;
  PictureRedraw& operator=(const PictureRedraw&) = delete;

 private:
  PictureCanvas& picture_;
};

}  // namespace zorvak
