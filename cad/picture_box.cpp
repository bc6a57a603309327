/*
 * Keeps an image of the visible part of a widget, paints it at that part's place, and passes mouse
 * positions to handlers as fractions of the widget's size. fit_picture sets image and rectangle
 * together, and paintEvent relies on the two matching.
 */
#include "cad/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace zorvak {

std::int16_t button_code(Qt::MouseButtons buttons) {
  std::int16_t code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);  // moves without a button pressed reach the window too
  // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
  // exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureBoxWidget::fit_picture() {
  QRect shown = rect();
  // In the widget's own pixels the frame starts at -pos(): a widget at x = -300 in a frame 200
  // wide shows x 300 to 499.
  if (const QWidget* frame = parentWidget()) shown &= QRect(-pos(), frame->size());
  if (shown == part_ && picture_.size() == shown.size()) return false;
  part_ = shown;
  picture_ = QImage(shown.size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  return true;
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  painter.drawImage(part_.topLeft(), picture_);
}

void PictureBoxWidget::hand_on(const MouseHandler& handler, std::int16_t button, const QPointF& at) const {
  if (!handler || width() <= 0 || height() <= 0) return;
  handler(button, static_cast<float>(at.x() / width()), static_cast<float>(at.y() / height()));
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
  hand_on(on_mouse_down, button_code(event->button()), event->position());
}

void PictureBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  // A move event's button() is always NoButton, so the held set is taken from buttons().
  hand_on(on_mouse_move, button_code(event->buttons()), event->position());
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  hand_on(on_mouse_up, button_code(event->button()), event->position());
}

}  // namespace zorvak
