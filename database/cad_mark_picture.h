// The fixed picture beside the resistance thresholds of the data-range
// options: the CAD marks of the five element kinds the thresholds separate,
// each on a short airway line, from top to bottom stopping, double doors,
// single door, regulator and ordinary airway (flow arrow), in the CAD
// window's default colours.
#pragma once

#include <QWidget>

class QPainter;

namespace zorvak {

// Paints the five marks into `area`, one band of equal height each.
void paint_cad_marks(QPainter& painter, const QRect& area);

class CadMarkPicture : public QWidget {
  Q_OBJECT

 public:
  explicit CadMarkPicture(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zorvak
