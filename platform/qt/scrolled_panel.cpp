#include "platform/qt/scrolled_panel.h"

#include <QEvent>
#include <QScrollArea>

namespace zorvak {

namespace {

// The area passes the panel's size hints (or its fixed least size) on: the
// window around it keeps the size it had, and the user cannot drag it
// narrower than the panel. The scroll bars come only when the window is
// given less (Window > Tile).
class PanelScrollArea : public QScrollArea {
 public:
  QSize sizeHint() const override { return with_frame(widget()->sizeHint().expandedTo(widget()->minimumSize())); }
  QSize minimumSizeHint() const override {
    return with_frame(widget()->minimumSizeHint().expandedTo(widget()->minimumSize()));
  }

 protected:
  bool event(QEvent* event) override {
    // The panel's new hints (a longer caption) reach the area as a layout
    // request from its viewport; the layouts above hear of them as they
    // would from the panel itself.
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::event(event);
  }

 private:
  QSize with_frame(QSize size) const {
    const int frame = 2 * frameWidth();
    return size.isValid() ? size + QSize(frame, frame) : size;
  }
};

}  // namespace

QScrollArea* scrolled_panel(QWidget* panel) {
  auto* area = new PanelScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // The area shows what lies beneath it, as the panel did.
  area->viewport()->setAutoFillBackground(false);
  area->setWidget(panel);
  panel->setAutoFillBackground(false);
  return area;
}

}  // namespace zorvak
