// The picture box of a drawing window over its persistent picture: what is
// drawn goes straight into the QImage, which the window shows when it
// repaints. A picture box starts in twips (15 twips a pixel) with a white
// background, a black pen of width 1 and the copy pen. During a redraw one
// painter draws every primitive; the picture is whole when the redraw ends.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/qt/painted_surface.h"
#include "platform/qt/picture_canvas.h"

namespace zorvak {

class ImageCanvas : public PaintedSurface<PictureCanvas> {
 public:
  // The picture stays the caller's; its size may change between calls (the
  // scale follows it). A null picture draws nothing.
  explicit ImageCanvas(QImage& picture) : picture_(&picture) {}

  QImage& picture() { return *picture_; }

  void Cls() override;
  std::int32_t BackColor() const override { return back_colour_; }
  void Set_BackColor(std::int32_t colour) override;
  std::int16_t DrawMode() const override { return draw_mode_; }
  void Set_DrawMode(std::int16_t mode) override;
  void TextOut(std::int32_t x, std::int32_t y, const std::string& text, const LogFont& font) override;
  void begin_redraw() override { ++redraws_; }
  void end_redraw() override;

 protected:
  QSizeF device_size() const override { return QSizeF(picture_->size()); }
  double twips_per_pixel() const override { return 15.0; }
  void paint(const std::function<void(QPainter&)>& draw) override;

 private:
  QImage* picture_;
  int redraws_ = 0;                    // redraws begun and not ended
  std::unique_ptr<QPainter> painter_;  // the redraw's painter, once it drew
  std::int32_t back_colour_ = 0xFFFFFF;
  std::int16_t draw_mode_ = draw_mode::CopyPen;
};

}  // namespace zorvak
