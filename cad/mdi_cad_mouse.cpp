// The CAD window's mouse handlers on picDraw: the pending mouse mode (the
// Tag of mnuCADCom) on a plan with CAD positions, the placing of the nodes by
// hand while it has none, and the CAD menu as a pop-up on the right button.
// X and Y are in the unit square of the plan.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "cad/airway_symbols.h"
#include "cad/cad_lists.h"
#include "cad/cad_view.h"
#include "cad/cad_viewers.h"
#include "cad/mdi_cad.h"
#include "cad/node_redraw.h"
#include "cad/picture_box.h"
#include "cad/symbol_size.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "platform/qt/qb_color.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/skip_failing_step.h"
#include "shell/swap_values.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

constexpr float kClampLow = 0.015f;
constexpr float kClampHigh = 0.985f;

float clamped(float v) { return v < kClampLow ? kClampLow : (v > kClampHigh ? kClampHigh : v); }

// The mode lives in the menu's Tag and is read afresh at each event, so a change of the Tag takes
// effect at once, even between press and release.
std::string mode() { return zorvak60().Tag("mnuCADCom"); }

// The first node whose pick box (strictly inside the symbol size s about
// it) holds the point; 0 when none does.
std::int16_t node_at(const Network& net, float X, float Y) {
  // With s = 0.02 and a node at 0.50, an X of 0.51 hits and 0.53 misses. Where boxes overlap, the
  // lowest node number wins; at size 0 no point can hit.
  const float s = CAD_Marks.size;
  for (std::int16_t i = 1; i <= net.NNode; ++i) {
    if (net.CAD_X(i) - s < X && X < net.CAD_X(i) + s && net.CAD_Y(i) - s < Y && Y < net.CAD_Y(i) + s) return i;
  }
  return 0;
}

float sgn(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// The airway under the point, as a node and a junction slot; false when
// none lies within twice the symbol size across.
bool airway_at(const Network& net, float X, float Y, std::int16_t& node, std::int16_t& slot) {
  const float s = CAD_Marks.size;
  // Least size of a product before its component may serve as a divisor below, which rules out
  // division by zero.
  const float limit = s * s;
  // Starts at the widest offset accepted and shrinks with each better hit. At symbol size 0 it is
  // 0, so nothing is found.
  float best = 2.0f * s;
  bool found = false;
  for (std::int16_t i = 1; i <= net.NNode; ++i) {
    const float dx = X - net.CAD_X(i), dy = Y - net.CAD_Y(i);
    const float d = std::sqrt(dx * dx + dy * dy);
    for (std::int16_t r = 1; r <= net.Node_NRow(i); ++r) {
      const std::int16_t j = net.Node_Row_Junc(i, r);
      const float m1 = CAD_Airway_Mark1(i, j), m2 = CAD_Airway_Mark2(i, j), len = CAD_Airway_Mark3(i, j);
      // Skips points farther from the node than the length less one symbol size: with len 0.30 and
      // s 0.02, d may reach 0.28.
      if (d - len + s > 0.0f) continue;
      // Drops points behind the node. The sum is negative only when one direction disagrees and
      // the other does not agree; one agreeing and one opposing give 0 and pass.
      if (sgn(sgn(m1) * sgn(dx) + sgn(m2) * sgn(dy)) < 0.0f) continue;
      float e = 0.0f;
      // The offset is measured along one axis, not at right angles to the airway. With m1 = 0.2,
      // m2 = 0.1, dx = 0.1 and dy = 0.06 it is |0.5 * 0.1 - 0.06| = 0.01, a hit when s is 0.02,
      // since the limit is 0.04.
      if (std::fabs(m1 * dx) > limit)
        e = std::fabs(m2 / m1 * dx - dy);
      else if (std::fabs(m2 * dy) > limit)
        e = std::fabs(m1 / m2 * dy - dx);
      else
        continue;
      // Strictly less, so the first airway found wins a tie; node and slot are written on a hit
      // only.
      if (e < best) {
        best = e;
        node = i;
        slot = j;
        found = true;
      }
    }
  }
  return found;
}

// A number as Str gives it: a leading blank for a positive one.
std::string str(std::int16_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// The view-select dialog with its three Tags, shown modal.
void show_view_select(const std::string& kind, std::int16_t node, const std::string& slot) {
  QWidget* dialog = shell_registry().dialog(dialog_name::DlgSlct);
  if (dialog == nullptr) return;
  // The Tags must be in place before exec, which returns only when the dialog closes.
  dialog->setProperty("Tag", QString::fromStdString(kind));
  if (auto* label = dialog->findChild<QLabel*>("lblDisp")) label->setProperty("Tag", QString::fromStdString(str(node)));
  if (auto* ok = dialog->findChild<QPushButton*>("cmdOK")) ok->setProperty("Tag", QString::fromStdString(slot));
  if (auto* modal = qobject_cast<QDialog*>(dialog)) modal->exec();
}

// Draws the settings back that the XOR drawing changed.
struct XorPen {
  // The old settings are read in the initialisers, before the body overwrites them, and the
  // destructor restores them even when drawing throws. In XOR mode the same line drawn twice gives
  // the former pixels back; draw_cross and rubber_band rest on that.
  explicit XorPen(PictureCanvas& c) : canvas(c), mode(c.DrawMode()), width(c.DrawWidth()), style(c.DrawStyle()) {
    canvas.Set_DrawMode(draw_mode::XorPen);
    canvas.Set_DrawWidth(1);
    canvas.Set_DrawStyle(0);
  }
  ~XorPen() {
    canvas.Set_DrawMode(mode);
    canvas.Set_DrawWidth(width);
    canvas.Set_DrawStyle(style);
  }
  PictureCanvas& canvas;
  std::int16_t mode, width, style;
};

}  // namespace

// A second call with the same point erases the cross.
void MDICad::draw_cross(float x, float y) {
  XorPen pen(canvas());
  canvas().Line(x, 0.0f, x, 1.0f, QBColor(12));
  canvas().Line(0.0f, y, 1.0f, y, QBColor(12));
  picDraw().update();
}

void MDICad::follow_cross(float X, float Y) {
  // The old cross goes first. It can be erased only at the exact point where it was drawn, so the
  // clamped values are stored below, not X and Y.
  if (Cross_On == 1) draw_cross(Cross_X, Cross_Y);
  const float x = clamped(X), y = clamped(Y);
  draw_cross(x, y);
  Cross_On = 1;
  Cross_X = x;
  Cross_Y = y;
}

void MDICad::rubber_band(float X, float Y) {
  PictureCanvas& c = canvas();
  XorPen pen(c);
  // Erases the previous box, whose far corner is the canvas's current point. The press sets that
  // point to its own position, and later moves rely on Line leaving it at the end of the last box.
  c.Line(Press_X, Press_Y, c.CurrentX(), c.CurrentY(), QBColor(12), true);
  c.Line(Press_X, Press_Y, X, Y, QBColor(12), true);
  picDraw().update();
}

void MDICad::picDraw_MouseDown(std::int16_t Button, std::int16_t, float X, float Y) {
  if (Button == 2) {
    picShade_MouseDown(2);
    return;
  }
  if (Button != 1) return;
  Network& net = the_network();
  // Without positions a left click places a node, whatever the Tag says.
  if (net.CAD_Exist == 0) {
    place_next_node(X, Y);
    return;
  }
  const std::string m = mode();
  if (m == "zoom" || m == "area") {
    Press_X = X;
    Press_Y = Y;
    canvas().Set_CurrentX(X);
    canvas().Set_CurrentY(Y);
  } else if (m == "move") {
    Move_Node = node_at(net, X, Y);
    if (Move_Node == 0) return;
    // Erased at the press, while the network still holds the old position; the release writes the
    // new one and draws the node there.
    skip_failing_step([&] { Redraw_CAD_Node(canvas(), Move_Node, net.Node_NJunc(Move_Node), "erase", false); });
    picDraw().update();
  } else if (m == "view") {
    view_pick(X, Y);
  }
}

void MDICad::picDraw_MouseMove(std::int16_t Button, std::int16_t, float X, float Y) {
  // While nodes are being placed the cross follows the pointer with no button held.
  if (the_network().CAD_Exist == 0) {
    skip_failing_step([&] { follow_cross(X, Y); });
    return;
  }
  if (Button != 1) return;
  const std::string m = mode();
  skip_failing_step([&] {
    if (m == "zoom" || m == "area")
      rubber_band(X, Y);
    else if (m == "paste")
      drag_pasted(X, Y);
    else if (m == "move")
      follow_cross(X, Y);
  });
}

void MDICad::picDraw_MouseUp(std::int16_t Button, std::int16_t, float X, float Y) {
  Network& net = the_network();
  if (Button != 1 || net.CAD_Exist == 0) return;
  const std::string m = mode();
  CadView& view = the_cad_view();
  if (m == "area") {
    skip_failing_step([&] {
      // Drawn without XorPen, in the canvas's own settings, unlike the box of the drag.
      canvas().Line(Press_X, Press_Y, X, Y, QBColor(12), true);
      picDraw().update();
    });
    view.Area_X0 = Press_X;
    view.Area_Y0 = Press_Y;
    view.Area_X1 = X;
    view.Area_Y1 = Y;
    // A drag to the left or upward gives reversed corners: from 0.7 to 0.3 the area becomes 0.3 to
    // 0.7.
    if (view.Area_X1 < view.Area_X0) Swap_Long(view.Area_X0, view.Area_X1);
    if (view.Area_Y1 < view.Area_Y0) Swap_Long(view.Area_Y0, view.Area_Y1);
  } else if (m == "paste") {
    Paste_X = Paste_Y = 0;
    zorvak60().Set_Tag("mnuCADCom", "exit");
    Set_MousePointer(0);
  } else if (m == "zoom") {
    // Set before the view changes, so that the resize raised by place_controls keeps the scroll
    // bars of the zoom.
    CAD_Redraw_Flag = -1;
    skip_failing_step([&] {
      view.CAD_Mouse_Up(Press_X, Press_Y, X, Y, inner_width(), inner_height());
      // Later scrolling starts from the zoomed window, so it is saved before the controls move.
      Save_View_Window();
      // A zoom to the present scale keeps the picture's size: only replay.
      if (!place_controls()) {
        Show_CAD(canvas());
        picDraw().update();
      }
    });
    // picDraw_Resize clears the flag too, but it does not run when the size stays the same or the
    // step fails earlier.
    CAD_Redraw_Flag = 0;
  } else if (m == "move") {
    skip_failing_step([&] {
      if (Move_Node == 0) return;
      net.CAD_X(Move_Node) = clamped(X);
      net.CAD_Y(Move_Node) = clamped(Y);
      Redraw_CAD_Node(canvas(), Move_Node, net.Node_NJunc(Move_Node), "draw", false);
    });
    // A step of its own, because the cross follows the drag even when the press picked no node.
    skip_failing_step([&] {
      if (Cross_On == 1) draw_cross(Cross_X, Cross_Y);
    });
    Cross_On = 0;
    picDraw().update();
  }
}

void MDICad::view_pick(float X, float Y) {
  const Network& net = the_network();
  // Nodes are tried before airways, so a click near a node never opens one of its airways.
  const std::int16_t i = node_at(net, X, Y);
  if (i != 0) {
    switch (net.Node_Kind(i)) {
      case 1:
        show_view_select("Inlet", i, "");
        break;
      case 2:
      case 3:
        show_view_select("mainfan", i, "");
        break;
      default:
        Show_Node_Pictures(i);
        break;
    }
    return;
  }
  std::int16_t node = 0, slot = 0;
  // A click that hits neither a node nor an airway ends with this message.
  if (!airway_at(net, X, Y, node, slot)) {
    Msg_View_File_Missing();
    return;
  }
  if (std::abs(net.Airway_Type(node, slot)) == 2) {
    show_view_select("airway", node, str(slot));
    Enable_Data_Menus();
  } else {
    Show_Airway(node, slot);
  }
}

void MDICad::place_next_node(float X, float Y) {
  Network& net = the_network();
  // Clicks are matched to nodes in number order, and a node without airways uses up a click too.
  ++Place_Count;
  const std::int16_t k = Place_Count;
  if (k > net.NNode || k > capacity::nodes) return;
  const bool last = k == net.NNode;
  if (net.Node_NJunc(k) == 0) {
    net.Node_Used(k) = 0;
  } else {
    net.CAD_X(k) = clamped(X);
    net.CAD_Y(k) = clamped(Y);
    net.Node_Used(k) = 1;
    // A fan with the same node at suction and discharge turns kind 3 into kind 2. This comes
    // before the redraw, which draws the node by its kind.
    if (net.Node_Kind(k) == 3) {
      for (std::int16_t f = 1; f <= net.NMain_Fan; ++f)
        if (net.MFan_Suction(f) == k && net.MFan_Discharge(f) == k) net.Node_Kind(k) = 2;
    }
    // A node with 4 junctions passes 3 here, and all 4 only if it is the last one.
    const std::int16_t count = last ? net.Node_NJunc(k) : static_cast<std::int16_t>(net.Node_NJunc(k) - 1);
    skip_failing_step([&] { Redraw_CAD_Node(canvas(), k, count, "draw", true); });
    picDraw().update();
  }
  // The click on the last node ends the placing, whether or not it has
  // airways.
  if (!last) return;
  message_box().beep();
  skip_failing_step([&] {
    if (net.Result_Exist != 0) zorvak60().item("mnuCADComAirway_Info")->setEnabled(true);
  });
  // The cross of the last move is still on the picture and needs its second XOR drawing.
  skip_failing_step([&] {
    if (Cross_On == 1) draw_cross(Cross_X, Cross_Y);
  });
  // From the next event on, the handlers follow the Tag of mnuCADCom.
  net.CAD_Exist = -1;
  Cross_On = 0;
}

void MDICad::drag_pasted(float X, float Y) {
  QImage& picture = drawing();
  const QImage& pasted = picTemp();
  if (pasted.isNull()) return;
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Puts back the background under the old position before the new one is saved; otherwise picSave
  // would pick up the pasted picture and leave a trail.
  painter.drawImage(QPoint(Paste_X, Paste_Y), picSave());
  // X and Y are in the whole drawing; the picture holds the part shown.
  const QSize whole = canvas_.whole();
  const QPoint origin = canvas_.origin();
  // Centres the picture on the pointer: with a drawing 1000 wide, X = 0.5, a picture 200 wide and
  // origin 300, the result is 400 - 300 = 100.
  Paste_X = static_cast<std::int32_t>(std::floor(whole.width() * X - pasted.width() * 0.5)) - origin.x();
  Paste_Y = static_cast<std::int32_t>(std::floor(whole.height() * Y - pasted.height() * 0.5)) - origin.y();
  // Must be taken before the pasted picture is drawn over this place.
  picSave() = picture.copy(QRect(QPoint(Paste_X, Paste_Y), pasted.size()));
  painter.drawImage(QPoint(Paste_X, Paste_Y), pasted);
  painter.end();
  picDraw().update();
}

}  // namespace zorvak
