// A recording picture box (see recording_surface.h). Its own calls are logged
// as "Cls", "Set_BackColor 0", "Set_DrawMode 7" and
// "TextOut 12 30 'AB' 18x6 900" (pixel position, text, cell height x mean
// width and escapement of the font record).
#pragma once

#include "platform/qt/picture_canvas.h"
#include "tests/support/recording_surface.h"

namespace zorvak::testing {

class RecordingCanvas : public RecordingSurface<PictureCanvas> {
 public:
  void Cls() override;
  std::int32_t BackColor() const override { return back_colour_; }
  void Set_BackColor(std::int32_t colour) override;
  std::int16_t DrawMode() const override { return draw_mode_; }
  void Set_DrawMode(std::int16_t mode) override;
  void TextOut(std::int32_t x, std::int32_t y, const std::string& text, const LogFont& font) override;

 private:
  std::int32_t back_colour_ = 0xFFFFFF;
  std::int16_t draw_mode_ = 13;
};

}  // namespace zorvak::testing
