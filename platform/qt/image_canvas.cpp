#include "platform/qt/image_canvas.h"

#include <QColor>
#include <QPainter>

#include "platform/qt/colour.h"

namespace zorvak {

void ImageCanvas::Cls() {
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

void ImageCanvas::paint(const std::function<void(QPainter&)>& draw) {
  if (picture_->isNull()) return;
  QPainter painter(picture_);
  if (draw_mode_ == draw_mode::XorPen) painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  draw(painter);
}

}  // namespace zorvak
