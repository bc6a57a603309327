// A picture box of a drawing window: a widget that shows a persistent
// picture of its own size and hands its mouse events to the window in the
// picture's unit square (x and y from 0 at the top-left to 1 at the
// bottom-right corner), with the button numbers of the window's handlers:
// 1 left, 2 right, 4 middle; a move carries the buttons held.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace zorvak {

class PictureBoxWidget : public QWidget {
  Q_OBJECT

 public:
  using MouseHandler = std::function<void(std::int16_t Button, float X, float Y)>;

  explicit PictureBoxWidget(QWidget* parent = nullptr);

  // The persistent picture; it keeps its size until resize_picture.
  QImage& picture() { return picture_; }
  // Gives the picture the widget's present size, white; true when the size
  // changed.
  bool resize_picture();

  MouseHandler on_mouse_down, on_mouse_move, on_mouse_up;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void hand_on(const MouseHandler& handler, std::int16_t button, const QPointF& at) const;

  QImage picture_;
};

// The window handlers' number of a mouse button or of a set of them.
std::int16_t button_code(Qt::MouseButtons buttons);

}  // namespace zorvak
