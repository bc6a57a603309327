#include "database/cad_mark_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "model/network/lookup_tables.h"
#include "platform/qt/colour.h"

namespace zorvak {

namespace {

// Items of the CAD colour table.
constexpr std::size_t kLineColour = 2;
constexpr std::size_t kDoorColour = 7;
constexpr std::size_t kBackColour = 10;

QColor default_colour(std::size_t item) { return qcolor_of(lookup::default_colours[item]); }

// One airway line across `band` with the mark of kind `mark` (0 stopping,
// 1 double doors, 2 single door, 3 regulator, 4 ordinary airway) in its
// middle; s is the symbol size.
void paint_mark(QPainter& painter, const QRectF& band, int mark) {
  const double s = std::min(band.height() * 0.3, band.width() * 0.15);
  const QPointF c = band.center();
  const double y = c.y();
  QPen line(default_colour(kLineColour), 1.5);
  QPen door(default_colour(kDoorColour), 2.0);
  painter.setPen(line);
  painter.drawLine(QPointF(band.left() + s, y), QPointF(band.right() - s, y));
  painter.setPen(door);
  switch (mark) {
    case 0: {  // stopping: a crossed box
      const QRectF box(c.x() - 0.6 * s, y - s, 1.2 * s, 2.0 * s);
      painter.drawRect(box);
      painter.drawLine(box.topLeft(), box.bottomRight());
      painter.drawLine(box.bottomLeft(), box.topRight());
      break;
    }
    case 1:  // double doors: two bars across the line
      for (double dx : {-0.3 * s, 0.3 * s}) painter.drawLine(QPointF(c.x() + dx, y - s), QPointF(c.x() + dx, y + s));
      break;
    case 2:  // single door: one bar
      painter.drawLine(QPointF(c.x(), y - s), QPointF(c.x(), y + s));
      break;
    case 3: {  // regulator: a bow tie
      QPainterPath tie;
      tie.moveTo(c.x() - 0.6 * s, y - s);
      tie.lineTo(c.x() - 0.6 * s, y + s);
      tie.lineTo(c.x() + 0.6 * s, y - s);
      tie.lineTo(c.x() + 0.6 * s, y + s);
      tie.closeSubpath();
      painter.drawPath(tie);
      break;
    }
    default:  // ordinary airway: the flow arrow
      painter.setPen(line);
      painter.drawLine(QPointF(c.x() - 0.4 * s, y - 0.6 * s), QPointF(c.x() + 0.4 * s, y));
      painter.drawLine(QPointF(c.x() - 0.4 * s, y + 0.6 * s), QPointF(c.x() + 0.4 * s, y));
      break;
  }
}

}  // namespace

void paint_cad_marks(QPainter& painter, const QRect& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, default_colour(kBackColour));
  constexpr int kMarks = 5;
  const double band = area.height() / static_cast<double>(kMarks);
  for (int i = 0; i < kMarks; ++i)
    paint_mark(painter, QRectF(area.left(), area.top() + i * band, area.width(), band), i);
  painter.restore();
}

CadMarkPicture::CadMarkPicture(QWidget* parent) : QWidget(parent) { setObjectName("Picture1"); }

void CadMarkPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint_cad_marks(painter, rect());
}

}  // namespace zorvak
