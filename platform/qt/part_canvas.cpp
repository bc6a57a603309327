/*
 * Scales against the whole drawing but shifts each stroke into the stored part.
 */
#include "platform/qt/part_canvas.h"

#include <QPainter>

namespace zorvak {

void PartCanvas::Set_Part(QSize whole, QPoint origin) {
  whole_ = whole;
  origin_ = origin;
}

QSize PartCanvas::whole() const { return whole_.isValid() ? whole_ : part_->size(); }

QSizeF PartCanvas::device_size() const { return QSizeF(whole()); }

void PartCanvas::paint(const std::function<void(QPainter&)>& draw) {
  ImageCanvas::paint([&](QPainter& painter) {
    // With origin (100, 50), pixel (120, 60) of the whole drawing lands at (20, 10).
    painter.translate(-origin_);
    draw(painter);
  });
}

}  // namespace zorvak
