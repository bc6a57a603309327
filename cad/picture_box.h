// A picture box of a drawing window: a widget that shows a persistent
// picture and hands its mouse events to the window in the widget's unit
// square (x and y from 0 at the top-left to 1 at the bottom-right corner),
// with the button numbers of the window's handlers: 1 left, 2 right, 4
// middle; a move carries the buttons held.
//
// The widget is as large as the whole drawing at the present zoom, and its
// parent (the frame) shows a part of it. The persistent picture holds only
// that part: a deep zoom makes a drawing far larger than any picture memory
// could hold.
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

  // The persistent picture of the shown part; it keeps its size and place
  // until fit_picture.
  QImage& picture() { return picture_; }
  // The part the picture holds, in the widget's pixels.
  QRect part() const { return part_; }
  // Gives the picture the part of the widget its parent shows now (the whole
  // widget without a parent), white when it changed; true when it did.
  bool fit_picture();

  MouseHandler on_mouse_down, on_mouse_move, on_mouse_up;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void hand_on(const MouseHandler& handler, std::int16_t button, const QPointF& at) const;

  QImage picture_;
  QRect part_;
};

// The window handlers' number of a mouse button or of a set of them.
std::int16_t button_code(Qt::MouseButtons buttons);

}  // namespace zorvak
