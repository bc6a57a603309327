#include "platform/qt/image_canvas.h"

#include <QColor>
#include <QPainter>

#include "platform/qt/colour.h"

namespace zorvak {

void ImageCanvas::Cls() {
  painter_.reset();  // the fill goes to the picture itself
  if (!picture_->isNull()) picture_->fill(qcolor_of(back_colour_));
  move_to(0.0f, 0.0f);
}

void ImageCanvas::Set_BackColor(std::int32_t colour) {
  back_colour_ = colour;
  Cls();
}

void ImageCanvas::Set_DrawMode(std::int16_t mode) {
  if (mode != draw_mode::CopyPen && mode != draw_mode::XorPen) raise(ErrorCode::InvalidCall);
  draw_mode_ = mode;
}

void ImageCanvas::TextOut(std::int32_t x, std::int32_t y, const std::string& text, const LogFont& font) {
  const QColor colour = qcolor_of(ForeColor());
  paint([&](QPainter& p) {
    p.setPen(colour);
    Text_Out_Font(text, p, x, y, font);
  });
}

void ImageCanvas::end_redraw() {
  if (redraws_ > 0 && --redraws_ == 0) painter_.reset();
}

void ImageCanvas::paint(const std::function<void(QPainter&)>& draw) {
  if (picture_->isNull()) return;
  const QPainter::CompositionMode mode =
      draw_mode_ == draw_mode::XorPen ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
  if (redraws_ == 0) {
    QPainter painter(picture_);
    painter.setCompositionMode(mode);
    draw(painter);
    return;
  }
  // Every stroke sets its own pen, brush and hints, so the painter carries
  // nothing from one to the next but the drawing mode and the transform (a
  // picture of a part moves it), both set anew here as a new painter has
  // them.
  if (!painter_ || painter_->device() != picture_) painter_ = std::make_unique<QPainter>(picture_);
  painter_->resetTransform();
  painter_->setCompositionMode(mode);
  draw(*painter_);
}

}  // namespace zorvak
