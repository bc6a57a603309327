// The mouse modes on the graphic window's 2D picture: the rubber band of the
// zoom and area modes, the drag of a pasted bitmap and the pick of the view
// mode. The mode is the Tag of the Graphic menu; only the left button drives
// it, the right one pops the Graphic menu up.
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "graphic/graph_pick.h"
#include "graphic/graph_symbol_size.h"
#include "graphic/graph_view.h"
#include "graphic/mdi_graph.h"
#include "platform/qt/qb_color.h"
#include "shell/app_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {
namespace {

std::string mode() { return zorvak60().Tag("mnuGraphcom"); }

}  // namespace

void MDIGraph::picDraw_MouseDown(std::int16_t Button, float X, float Y) {
  if (Button == 2) {
    zorvak60().menu("mnuGraphcom")->popup(QCursor::pos());
    return;
  }
  if (Button != 1) return;
  const std::string m = mode();
  if (m == "zoom" || m == "area") {
    Start_X = X;
    Start_Y = Y;
    canvas_.Set_CurrentX(X);
    canvas_.Set_CurrentY(Y);
  } else if (m == "view") {
    View_Graph_Item(X, Y);
  }
}

void MDIGraph::picDraw_MouseMove(std::int16_t Button, float X, float Y) {
  if (Button != 1) return;
  const std::string m = mode();
  if (m == "zoom" || m == "area") {
    skip_failing_step([&] { drag_rubber_band(X, Y); });
  } else if (m == "paste") {
    skip_failing_step([&] { drag_pasted_bitmap(X, Y); });
  }
}

void MDIGraph::picDraw_MouseUp(std::int16_t Button, float X, float Y) {
  if (Button != 1) return;
  const std::string m = mode();
  GraphView& view = the_graph_view();
  if (m == "area") {
    skip_failing_step([&] { canvas_.Line(Start_X, Start_Y, X, Y, QBColor(12), true); });
    picDraw_->update();
    view.Area_X0 = Start_X;
    view.Area_Y0 = Start_Y;
    view.Area_X1 = X;
    view.Area_Y1 = Y;
    if (view.Area_X1 < view.Area_X0) std::swap(view.Area_X0, view.Area_X1);
    if (view.Area_Y1 < view.Area_Y0) std::swap(view.Area_Y0, view.Area_Y1);
  } else if (m == "paste") {
    Paste_X = Paste_Y = 0;
    zorvak60().Set_Tag("mnuGraphcom", "exit");
    picDraw_->unsetCursor();
  } else if (m == "zoom") {
    skip_failing_step([&] {
      view.Graphic_Mouse_Up(Start_X, Start_Y, X, Y, ScaleWidth(), ScaleHeight());
      Place_Controls();
    });
    Reset_View_Window();
  }
}

// Removes the last box by drawing it again with the XOR pen, then draws the
// new one, which leaves the current point at its far corner.
void MDIGraph::drag_rubber_band(float X, float Y) {
  const std::int16_t saved = canvas_.DrawMode();
  canvas_.Set_DrawMode(draw_mode::XorPen);
  canvas_.Line(Start_X, Start_Y, canvas_.CurrentX(), canvas_.CurrentY(), QBColor(12), true);
  canvas_.Line(Start_X, Start_Y, X, Y, QBColor(12), true);
  canvas_.Set_DrawMode(saved);
  picDraw_->update();
}

// Puts back what the bitmap covered, then draws it centred on the mouse,
// keeping what it covers there.
void MDIGraph::drag_pasted_bitmap(float X, float Y) {
  if (picTemp_.isNull()) return;
  const int w = picTemp_.width(), h = picTemp_.height();
  QPainter painter(&drawing_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (!picSave_.isNull()) painter.drawImage(Paste_X, Paste_Y, picSave_);
  // X and Y are in the whole drawing; the picture holds the part shown.
  const QSize whole = canvas_.whole();
  const QPoint origin = canvas_.origin();
  Paste_X = static_cast<std::int32_t>(std::floor(static_cast<double>(whole.width()) * X - w * 0.5)) - origin.x();
  Paste_Y = static_cast<std::int32_t>(std::floor(static_cast<double>(whole.height()) * Y - h * 0.5)) - origin.y();
  picSave_ = drawing_.copy(Paste_X, Paste_Y, w, h);
  painter.drawImage(Paste_X, Paste_Y, picTemp_);
  painter.end();
  picDraw_->update();
}

}  // namespace zorvak
