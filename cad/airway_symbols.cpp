#include "cad/airway_symbols.h"

#include <cmath>
#include <cstdlib>

#include "cad/cad_geometry.h"
#include "cad/cad_lists.h"
#include "cad/cad_view.h"
#include "cad/symbol_size.h"
#include "platform/core/numeric.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

JunctionTable<float> CAD_Airway_Mark1;
JunctionTable<float> CAD_Airway_Mark2;
JunctionTable<float> CAD_Airway_Mark3;

namespace {

CadPoint node_point(std::int16_t n) { return cad_position(the_network(), n); }

void move_to(CadPoint p, std::int32_t colour) { Add_CAD_Line("M", p.x, p.y, colour, 1); }
void line_to(CadPoint p, std::int32_t colour, std::int16_t width) { Add_CAD_Line("L", p.x, p.y, colour, width); }

std::int16_t twice(std::int16_t w) { return to_int16(2 * static_cast<std::int32_t>(w)); }

// The four corners of a bar or box across the middle of the airway from
// node to to: P1, P2 at distance r = L/2 - back s and angles theta -+ phi
// (phi = half_spread s / r) from node, P4 = P1 and P3 = P2 moved depth s
// along the airway. False (nothing to draw) when L < 2s or phi > 1.
struct CrossBox {
  CadPoint P1, P2, P3, P4;
};
bool cross_box(std::int16_t node, std::int16_t to, float back, float half_spread, float depth, CrossBox& box) {
  const float s = CAD_Mark_Size;
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  Get_CAD_Vector(node, to, dx, dy, L);
  if (L < 2.0f * s) return false;
  const float r = L / 2.0f - back * s;
  const float phi = half_spread * s / r;
  if (phi > 1.0f) return false;
  const float theta = cad_direction(dx, dy);
  const CadPoint a = node_point(node);
  box.P1 = cad_point_at(a, r, theta - phi);
  box.P2 = cad_point_at(a, r, theta + phi);
  const float e = depth * s / L;
  box.P4 = cad_offset(box.P1, dx * e, dy * e);
  box.P3 = cad_offset(box.P2, dx * e, dy * e);
  return true;
}

}  // namespace

void Get_CAD_Vector(std::int16_t a, std::int16_t b, float& dx, float& dy, float& L) {
  const Network& net = the_network();
  airway_vector(net.CAD_X, net.CAD_Y, a, b, dx, dy, L);
}

std::int16_t CAD_Line_Width(double term) {
  if (!(term < 100.5)) return term > 0.0 ? 100 : 1;  // beyond the widest pen, or not a number
  const double rounded = std::nearbyint(term);       // halves to the even neighbour
  return rounded < 1.0 ? std::int16_t{1} : static_cast<std::int16_t>(rounded);
}

void Draw_CAD_Airway(std::int16_t node, std::int16_t to, std::int16_t slot, const std::string& mode) {
  const Network& net = the_network();
  if (net.Node_Used(node) == 0) return;
  const bool draw = mode == "draw";
  const std::int32_t back = net.CAD_Color(10);
  const std::int32_t line_colour = draw ? net.CAD_Color(2) : back;
  const std::int32_t fan_colour = draw ? net.CAD_Color(6) : back;
  const std::int32_t arrow_colour = draw ? net.CAD_Color(3) : back;
  const std::int32_t door_colour = draw ? net.CAD_Color(7) : back;
  const std::int16_t w = 1;

  float L = 0.0f;
  Draw_CAD_Airway_Line(node, to, slot, L, line_colour, fan_colour);
  if (L < 2.0f * CAD_Mark_Size || net.Airway_Stop(node, slot) == 1) return;

  const bool results = net.Result_Exist != 0;
  switch (std::abs(net.Airway_Type(node, slot))) {
    case 0:
      if (results) {
        if (ZORVAK60* main = zorvak60_if_loaded()) main->item("mnuCADComAirway_Info")->setEnabled(true);
        Draw_CAD_Flow_Arrow(node, slot, arrow_colour);
      }
      break;
    case 1:
    case 4: {
      const std::int16_t count = std::abs(net.Airway_Type(node, slot)) == 4 ? 2 : 1;
      if (results)
        Draw_CAD_Door_Flow(node, to, w, door_colour, net.Airway_Flow_Sign(node, slot), count);
      else
        Draw_CAD_Door(node, to, w, door_colour, count);
      break;
    }
    case 2:
      Draw_CAD_AFan(node, to, slot, w, line_colour, fan_colour);
      break;
    case 3:
      Draw_CAD_Regulator(node, to, w, door_colour);
      Draw_CAD_Flow_Arrow(node, slot, arrow_colour);
      break;
    case 5:
      Draw_CAD_Stopping(node, to, w, door_colour);
      break;
    default:  // closed airways have no symbol
      break;
  }
}

void Draw_CAD_Airway_Line(std::int16_t node, std::int16_t to, std::int16_t slot, float& L, std::int32_t line_colour,
                          std::int32_t overlay_colour) {
  const Network& net = the_network();
  const float s = CAD_Mark_Size;
  float dx = 0.0f, dy = 0.0f;
  Get_CAD_Vector(node, to, dx, dy, L);
  if (L < 2.0f * s) return;
  const float r = 1.05f * s;
  const CadPoint a = node_point(node), b = node_point(to);
  const CadPoint P0 = cad_offset(a, r * dx / L, r * dy / L);
  const CadPoint P1 = cad_offset(b, -r * dx / L, -r * dy / L);
  CAD_Airway_Mark1(node, slot) = dx;
  CAD_Airway_Mark2(node, slot) = dy;
  CAD_Airway_Mark3(node, slot) = L;
  const double term = static_cast<double>(net.Airway_Area(node, slot)) * (10.0 / (net.NNode + 40));
  move_to(P0, line_colour);
  line_to(P1, line_colour, CAD_Line_Width(term));
  if (net.Airway_Stop(node, slot) != 0) {
    move_to(P0, overlay_colour);
    line_to(P1, overlay_colour, 1);
  }
}

void Draw_CAD_Flow_Arrow(std::int16_t node, std::int16_t slot, std::int32_t colour) {
  const Network& net = the_network();
  if (net.Result_Exist == 0) return;
  const float s = CAD_Mark_Size;
  const std::int16_t c = net.Junc_Node(node, slot);
  std::int16_t m = 0;
  for (std::int16_t k = 1; k <= capacity::junction_slots; ++k) {
    if (net.Junc_Node(c, k) == node) {
      m = k;
      break;
    }
  }
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  Get_CAD_Vector(c, node, dx, dy, L);
  if (L < 4.0f * s) return;
  const float theta = cad_direction(dx, dy);
  const float sigma = static_cast<float>(net.Airway_Flow_Sign(c, m));
  const float r = L / 2.0f - sigma * 0.7f * s;
  const float delta = 0.2f * s / r;
  const CadPoint from = node_point(c);
  move_to(cad_point_at(from, r, theta - delta), colour);
  line_to(cad_mid(node_point(node), from), colour, 1);
  line_to(cad_point_at(from, r, theta + delta), colour, 1);
}

void Draw_CAD_Fan_Sub(std::int16_t a, std::int16_t b, std::array<float, 5>& XA, std::array<float, 5>& YA,
                      std::array<float, 5>& XB, std::array<float, 5>& YB, float& L) {
  const float s = CAD_Mark_Size;
  float dx = 0.0f, dy = 0.0f;
  Get_CAD_Vector(a, b, dx, dy, L);
  if (L < 2.0f * s) return;
  if (dx != 0.0f && std::fabs(dx) < 0.00001f) dx = std::copysign(0.00001f, dx);
  const float theta = cad_direction(dx, dy);
  const float r = L / 2.0f - 0.7f * s;
  const float phi = static_cast<float>(std::atan(static_cast<double>(0.4f * s / r)));
  const CadPoint from = node_point(a);
  const CadPoint c1 = cad_point_at(from, r, theta - phi);
  const CadPoint c2 = cad_point_at(from, r, theta + phi);
  const float e = 1.4f * s / L;
  const CadPoint c4 = cad_offset(c1, dx * e, dy * e);
  const CadPoint c3 = cad_offset(c2, dx * e, dy * e);
  const CadPoint corners[5] = {{}, c1, c2, c3, c4};
  const CadPoint sides[5] = {{}, cad_mid(c1, c4), cad_mid(c2, c3), cad_mid(c1, c2), cad_mid(c3, c4)};
  for (std::size_t i = 1; i <= 4; ++i) {
    XA[i] = corners[i].x;
    YA[i] = corners[i].y;
    XB[i] = sides[i].x;
    YB[i] = sides[i].y;
  }
}

void Draw_CAD_AFan(std::int16_t node, std::int16_t to, std::int16_t slot, std::int16_t w, std::int32_t line_colour,
                   std::int32_t fan_colour) {
  std::array<float, 5> XA{}, YA{}, XB{}, YB{};
  float L = 0.0f;
  Draw_CAD_Fan_Sub(node, to, XA, YA, XB, YB, L);
  if (L < 3.0f * CAD_Mark_Size) return;
  const auto corner = [&](std::size_t i) { return CadPoint{XA[i], YA[i]}; };
  const auto side = [&](std::size_t i) { return CadPoint{XB[i], YB[i]}; };
  const std::int16_t w2 = twice(w);
  move_to(corner(4), fan_colour);
  for (std::size_t i : {1, 2, 3, 4}) line_to(corner(i), fan_colour, w2);
  // The arrow points to the discharge end: toward node when node is it.
  const bool at_discharge = the_network().Airway_Type(node, slot) < 1;
  const std::size_t tip = at_discharge ? 3 : 4, tail = at_discharge ? 4 : 3;
  move_to(side(1), line_colour);
  line_to(side(tip), line_colour, w2);
  line_to(side(2), line_colour, w2);
  move_to(side(tip), line_colour);
  line_to(side(tail), line_colour, w2);
}

void Draw_CAD_Regulator(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour) {
  CrossBox box;
  if (!cross_box(node, to, 0.6f, 0.3f, 1.2f, box)) return;
  const std::int16_t w2 = twice(w);
  move_to(box.P1, colour);
  line_to(box.P2, colour, w);
  line_to(box.P4, colour, w2);
  line_to(box.P3, colour, w);
  line_to(box.P1, colour, w2);
}

void Draw_CAD_Stopping(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour) {
  CrossBox box;
  if (!cross_box(node, to, 0.6f, 0.25f, 1.2f, box)) return;
  const std::int16_t w2 = twice(w);
  move_to(box.P1, colour);
  line_to(box.P2, colour, w);
  line_to(box.P3, colour, w2);
  line_to(box.P4, colour, w);
  line_to(box.P1, colour, w2);
  line_to(box.P3, colour, w);
  line_to(box.P4, colour, w);
  line_to(box.P2, colour, w);
}

void Draw_CAD_Door_Flow(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour, std::int16_t sign,
                        std::int16_t count) {
  const float s = CAD_Mark_Size;
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  Get_CAD_Vector(node, to, dx, dy, L);
  if (L < 2.0f * s) return;
  const float h = L / 2.0f;
  const float sigma = static_cast<float>(sign);
  const float r1 = h + sigma * s;
  if (r1 < 0.0f) return;
  const float phi1 = 0.6f * s / r1;
  if (phi1 > 1.0f) return;
  const float r2 = h + 0.8f * s;
  const float phi2 = 0.6f * s / r2;
  if (phi2 > 1.0f) return;
  const float theta = cad_direction(dx, dy);
  const CadPoint a = node_point(node);
  const CadPoint D1 = cad_point_at(a, r1, theta - phi1), D2 = cad_point_at(a, r1, theta + phi1);
  const CadPoint E1 = cad_point_at(a, r2, theta - phi2), E2 = cad_point_at(a, r2, theta + phi2);
  CadPoint F1 = cad_mid(D1, E1), F2 = cad_mid(D2, E2);
  CadPoint G1{(3.0f * F1.x + F2.x) / 4.0f, (3.0f * F1.y + F2.y) / 4.0f};
  CadPoint G2{(3.0f * F2.x + F1.x) / 4.0f, (3.0f * F2.y + F1.y) / 4.0f};
  const CadPoint C = cad_mid(F1, F2);
  const float back = 0.5f * s / L;
  CadPoint H = cad_offset(C, -sigma * dx * back, -sigma * dy * back);
  for (std::int16_t door = 1; door <= count && door <= 2; ++door) {
    if (door == 2) {
      for (CadPoint* p : {&F1, &F2, &G1, &G2, &H}) *p = cad_offset(*p, -dx * back, -dy * back);
    }
    move_to(F1, colour);
    line_to(F2, colour, w);
    move_to(G1, colour);
    line_to(H, colour, w);
    line_to(G2, colour, w);
  }
}

void Draw_CAD_Door(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour, std::int16_t count) {
  const float s = CAD_Mark_Size;
  const CadView& view = the_cad_view();
  const double p = static_cast<double>(view.picDraw.width);
  const double bar_twips = 0.4 * s / (view.View_X1 - view.View_X0) * p;
  if (!(std::floor(bar_twips) >= 6.0)) return;
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  Get_CAD_Vector(node, to, dx, dy, L);
  if (L < 2.0f * s) return;
  const float r = L / 2.0f + 0.5f * s;
  const float phi = 0.5f * s / r;
  if (phi > 1.0f) return;
  const float theta = cad_direction(dx, dy);
  const CadPoint a = node_point(node);
  CadPoint Q1 = cad_point_at(a, r, theta - phi), Q2 = cad_point_at(a, r, theta + phi);
  move_to(Q1, colour);
  line_to(Q2, colour, w);
  if (count >= 2) {
    const float back = 0.5f * s / L;
    Q1 = cad_offset(Q1, -dx * back, -dy * back);
    Q2 = cad_offset(Q2, -dx * back, -dy * back);
    move_to(Q1, colour);
    line_to(Q2, colour, w);
  }
}

}  // namespace zorvak
