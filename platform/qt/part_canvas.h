// A picture box whose persistent picture holds only a part of its drawing:
// the part its frame shows. A zoomed drawing may be far larger than any
// picture memory can hold; its scale still spans the whole drawing (the
// unit square of a CAD or graphic picture), and what is drawn lands in the
// part where it lies, the rest being passed over.
#pragma once

#include <QPoint>
#include <QSize>

#include "platform/qt/image_canvas.h"

namespace zorvak {

class PartCanvas : public ImageCanvas {
 public:
  // `part` is the persistent picture of the part; it stays the caller's.
  explicit PartCanvas(QImage& part) : ImageCanvas(part), part_(&part) {}

  // The whole drawing's size in pixels, and the pixel of it at the part's
  // top-left corner. Until set, the part is the whole drawing.
  void Set_Part(QSize whole, QPoint origin);
  QSize whole() const;
  QPoint origin() const { return origin_; }

 protected:
  QSizeF device_size() const override;
  void paint(const std::function<void(QPainter&)>& draw) override;

 private:
  const QImage* part_;
  QSize whole_;
  QPoint origin_;
};

}  // namespace zorvak
