/*
 * Turns nodes and airways of the network into line, circle and text records; nothing reaches a
 * screen or printer here. A painter takes its positions from the Painting, works out distance and
 * direction along an airway, places points by radius and angle around one end, and appends them as
 * a path. A path is one move followed by lines that each continue from the last point, so the
 * order of appending is part of the shape. Airway painters give up before appending when the
 * airway is too short for their symbol. The line painter also leaves pick data behind.
 */
#include "drawing/painting.h"

#include <cmath>
#include <cstdlib>

#include "drawing/cad_geometry.h"
#include "drawing/picture_view.h"
#include "model/conversions/number_text.h"
#include "platform/core/numeric.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

CadPoint point(const Painting& p, std::int16_t n) { return {p.X(n), p.Y(n)}; }

// The Painting is const, but its lists member is a reference, so records can still be appended
// through it.
void add_line(const Painting& p, const std::string& cmd, float x, float y, std::int32_t colour, std::int16_t width) {
  p.lists.add_line(cmd, x, y, colour, width);
}
void add_circle(const Painting& p, const std::string& cmd, float x, float y, std::int32_t colour, std::int16_t width,
                float radius, float start, float end) {
  p.lists.add_circle(cmd, x, y, colour, width, radius, start, end);
}
void add_text(const Painting& p, float x, float y, std::int32_t colour, std::int16_t length, float angle,
              float char_width, float char_height, const std::string& text) {
  p.lists.add_text(x, y, colour, length, angle, char_width, char_height, text);
}

void move_to(const Painting& p, CadPoint q, std::int32_t colour) { add_line(p, "M", q.x, q.y, colour, 1); }
void line_to(const Painting& p, CadPoint q, std::int32_t colour, std::int16_t width) {
  add_line(p, "L", q.x, q.y, colour, width);
}

// The product is formed in 32 bits, so to_int16 receives the true value: 20000 arrives as 40000
// and not as a wrapped number.
std::int16_t twice(std::int16_t w) { return to_int16(2 * static_cast<std::int32_t>(w)); }

// The four corners of a bar or box across the middle of the airway from
// node to to: P1, P2 at distance r = L/2 - back s and angles theta -+ phi
// (phi = half_spread s / r) from node, P4 = P1 and P3 = P2 moved depth s
// along the airway. False (nothing to draw) when L < 2s or phi > 1.
struct CrossBox {
  // In the order P1, P2, P3, P4 the points run round the outline: P1-P2 and P3-P4 lie across the
  // airway, P2-P3 and P4-P1 along it.
  CadPoint P1, P2, P3, P4;
};
bool cross_box(const Painting& p, std::int16_t node, std::int16_t to, float back, float half_spread, float depth,
               CrossBox& box) {
  const float s = p.s;
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  paint_airway_vector(p, node, to, dx, dy, L);
  // With back 0.6 this also keeps r at 0.4s or more, so the division below has a positive divisor.
  // At L = 2s and a half spread of 0.5, phi is 0.5 / 0.4 = 1.25 and the box is still refused.
  if (L < 2.0f * s) return false;
  const float r = L / 2.0f - back * s;
  // The angle is arc length over radius, so the half width is close to half_spread s while phi is
  // small. The limit of 1 keeps out boxes close to the node, where the corners would swing far
  // round it.
  const float phi = half_spread * s / r;
  if (phi > 1.0f) return false;
  const float theta = cad_direction(dx, dy);
  const CadPoint a = point(p, node);
  box.P1 = cad_point_at(a, r, theta - phi);
  box.P2 = cad_point_at(a, r, theta + phi);
  // dx / L and dy / L form the unit vector; folding the length into e gives a step of depth s
  // along the airway.
  const float e = depth * s / L;
  box.P4 = cad_offset(box.P1, dx * e, dy * e);
  box.P3 = cad_offset(box.P2, dx * e, dy * e);
  return true;
}

float sign_of(float v) { return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f; }

// Reads points[0] at once, so count must be at least 1. The path stays open: a closed shape has to
// repeat its first point.
void polyline(const Painting& p, const CadPoint* points, std::size_t count, std::int16_t w, std::int32_t colour) {
  add_line(p, "M", points[0].x, points[0].y, colour, 1);
  for (std::size_t i = 1; i < count; ++i) add_line(p, "L", points[i].x, points[i].y, colour, w);
}

// Which way a mark at the end of an airway faces: along x (i = -Sgn(dx),
// j = 0) when |1.5 dy| <= |dx|, otherwise along y (i = 0, j = -Sgn(dy)),
// dx and dy from the node's first neighbour toward the node.
struct Facing {
  float i = 0.0f, j = 0.0f;
};
// The result points from the node back to the neighbour in slot 1. For dx = 3, dy = 2 the test is
// 3 <= 3 and gives i = -1; for dy = 2.1 it is 3.15 <= 3 and gives j = -1. The second return is
// reached only with a nonzero dy, so callers can tell the cases apart by j == 0. If both nodes
// coincide, i and j are both zero.
Facing facing(const Painting& p, std::int16_t node) {
  const std::int16_t b = the_network().Junc_Node(node, 1);
  const CadPoint at = point(p, node), q = point(p, b);
  const float dx = at.x - q.x, dy = at.y - q.y;
  if (std::fabs(1.5f * dy) <= std::fabs(dx)) return {-sign_of(dx), 0.0f};
  return {0.0f, -sign_of(dy)};
}

}  // namespace

void paint_airway_vector(const Painting& p, std::int16_t a, std::int16_t b, float& dx, float& dy, float& L) {
  airway_vector(p.X, p.Y, a, b, dx, dy, L);
}

std::int16_t CAD_Line_Width(double term) {
  // Written as a negation so that a value that is not a number lands here too and gets width 1. It
  // also keeps huge values away from the cast to 16 bits.
  if (!(term < 100.5)) return term > 0.0 ? 100 : 1;  // beyond the widest pen, or not a number
  // 2.5 becomes 2 and 3.5 becomes 4. This relies on the default rounding mode being in force.
  const double rounded = std::nearbyint(term);       // halves to the even neighbour
  return rounded < 1.0 ? std::int16_t{1} : static_cast<std::int16_t>(rounded);
}

void paint_airway_line(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t slot, float& L,
                       std::int32_t line_colour, std::int32_t overlay_colour) {
  const Network& net = the_network();
  const float s = p.s;
  float dx = 0.0f, dy = 0.0f;
  paint_airway_vector(p, node, to, dx, dy, L);
  // L is already set for the caller at this point, but the marks are not: an airway left out keeps
  // whatever its slot held before.
  if (p.line_length_test && L < 2.0f * s) return;
  // Both ends move in by r, so with line_inset 1 an airway of length 10s shows a line of 8s.
  const float r = p.line_inset * s;
  const CadPoint a = point(p, node), b = point(p, to);
  const CadPoint P0 = cad_offset(a, r * dx / L, r * dy / L);
  const CadPoint P1 = cad_offset(b, -r * dx / L, -r * dy / L);
  p.mark1(node, slot) = dx;
  p.mark2(node, slot) = dy;
  p.mark3(node, slot) = L;
  // Lines get thinner as the network grows. With width_add 0, an area of 32 gives 32 x 10/100 =
  // 3.2, so width 3, at 60 nodes, but 32 x 10/400 = 0.8, so width 1, at 360 nodes.
  const double term = static_cast<double>(net.Airway_Area(node, slot)) * (10.0 / (net.NNode + 40)) + p.width_add;
  move_to(p, P0, line_colour);
  line_to(p, P1, line_colour, CAD_Line_Width(term));
  // Appended after the wide line, so the thin overlay is drawn on top of it and both colours stay
  // visible.
  if (net.Airway_Stop(node, slot) != 0) {
    move_to(p, P0, overlay_colour);
    line_to(p, P1, overlay_colour, 1);
  }
}

void paint_flow_arrow(const Painting& p, std::int16_t node, std::int16_t slot, std::int32_t colour) {
  const Network& net = the_network();
  if (p.arrow_needs_results && net.Result_Exist == 0) return;
  const float s = p.s;
  const std::int16_t c = net.Junc_Node(node, slot);
  std::int16_t m = 0;
  // An airway is listed at both of its ends. The flow sign is read at c, so the slot that leads
  // back to node is looked up there, and the vector below must run from c as well.
  for (std::int16_t k = 1; k <= capacity::junction_slots; ++k) {
    if (net.Junc_Node(c, k) == node) {
      m = k;
      break;
    }
  }
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  paint_airway_vector(p, c, node, dx, dy, L);
  if (L < p.arrow_min * s) return;
  const float theta = cad_direction(dx, dy);
  const float sigma = static_cast<float>(net.Airway_Flow_Sign(c, m));
  // The wings sit at r and the tip at the middle. With L = 4s and arrow_back 0.3, sign 1 puts the
  // wings at 1.7s from c, so the chevron points to node; sign -1 puts them at 2.3s and it points
  // to c. Sign 0 leaves a short bar across the middle.
  const float r = L / 2.0f - sigma * p.arrow_back * s;
  const float delta = 0.2f * s / r;
  const CadPoint from = point(p, c);
  move_to(p, cad_point_at(from, r, theta - delta), colour);
  line_to(p, cad_mid(point(p, node), from), colour, 1);
  line_to(p, cad_point_at(from, r, theta + delta), colour, 1);
}

// Fills entries 1 to 4 and leaves entry 0 alone. When the airway is too short the arrays stay
// untouched, so the caller must test L before using them.
void paint_fan_box(const Painting& p, std::int16_t a, std::int16_t b, std::array<float, 5>& XA,
                   std::array<float, 5>& YA, std::array<float, 5>& XB, std::array<float, 5>& YB, float& L) {
  const float s = p.s;
  float dx = 0.0f, dy = 0.0f;
  paint_airway_vector(p, a, b, dx, dy, L);
  if (L < p.fan_min * s) return;
  // A dx of exactly 0 is left as it is, and copysign keeps the side: -0.000001 becomes -0.00001. L
  // still belongs to the unchanged dx.
  if (p.fan_nudges_dx && dx != 0.0f && std::fabs(dx) < 0.00001f) dx = std::copysign(0.00001f, dx);
  const float theta = cad_direction(dx, dy);
  // 0.7s before the middle and 1.4s deep, so the box is centred on the airway.
  const float r = L / 2.0f - 0.7f * s;
  const float phi = static_cast<float>(std::atan(static_cast<double>(0.4f * s / r)));
  const CadPoint from = point(p, a);
  const CadPoint c1 = cad_point_at(from, r, theta - phi);
  const CadPoint c2 = cad_point_at(from, r, theta + phi);
  const float e = 1.4f * s / L;
  const CadPoint c4 = cad_offset(c1, dx * e, dy * e);
  const CadPoint c3 = cad_offset(c2, dx * e, dy * e);
  const CadPoint corners[5] = {{}, c1, c2, c3, c4};
  // Sides 1 and 2 are the middles of the long edges, side 3 of the edge nearer a, and side 4 of
  // the edge nearer b.
  const CadPoint sides[5] = {{}, cad_mid(c1, c4), cad_mid(c2, c3), cad_mid(c1, c2), cad_mid(c3, c4)};
  for (std::size_t i = 1; i <= 4; ++i) {
    XA[i] = corners[i].x;
    YA[i] = corners[i].y;
    XB[i] = sides[i].x;
    YB[i] = sides[i].y;
  }
}

void paint_assist_fan(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t slot, std::int16_t w,
                      std::int32_t line_colour, std::int32_t fan_colour) {
  std::array<float, 5> XA{}, YA{}, XB{}, YB{};
  float L = 0.0f;
  paint_fan_box(p, node, to, XA, YA, XB, YB, L);
  // This also covers a box that was not filled, as long as fan_min is not above 3; a larger
  // fan_min would let zero points through.
  if (L < 3.0f * p.s) return;
  const auto corner = [&](std::size_t i) { return CadPoint{XA[i], YA[i]}; };
  const auto side = [&](std::size_t i) { return CadPoint{XB[i], YB[i]}; };
  const std::int16_t w2 = twice(w);
  move_to(p, corner(4), fan_colour);
  // Starting at corner 4 and ending there closes the box.
  for (std::size_t i : {1, 2, 3, 4}) line_to(p, corner(i), fan_colour, w2);
  // The arrow points to the discharge end: toward node when node is it.
  const bool at_discharge = the_network().Airway_Type(node, slot) < 1;
  // Side 3 faces node and side 4 faces to. The head runs from one long edge over the tip to the
  // other, and the shaft then joins tip and tail.
  const std::size_t tip = at_discharge ? 3 : 4, tail = at_discharge ? 4 : 3;
  move_to(p, side(1), line_colour);
  line_to(p, side(tip), line_colour, w2);
  line_to(p, side(2), line_colour, w2);
  move_to(p, side(tip), line_colour);
  line_to(p, side(tail), line_colour, w2);
}

void paint_regulator(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour) {
  CrossBox box;
  if (!cross_box(p, node, to, 0.6f, p.regulator_spread, 1.2f, box)) return;
  const std::int16_t w2 = twice(w);
  // P2 goes to P4 and P3 to P1, so the path crosses itself: two diagonals at double width, closed
  // at each end by a line across the airway at width w.
  move_to(p, box.P1, colour);
  line_to(p, box.P2, colour, w);
  line_to(p, box.P4, colour, w2);
  line_to(p, box.P3, colour, w);
  line_to(p, box.P1, colour, w2);
}

void paint_stopping(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour) {
  CrossBox box;
  if (!cross_box(p, node, to, 0.6f, p.stopping_spread, 1.2f, box)) return;
  const std::int16_t w2 = twice(w);
  move_to(p, box.P1, colour);
  line_to(p, box.P2, colour, w);
  line_to(p, box.P3, colour, w2);
  line_to(p, box.P4, colour, w);
  // The outline is complete here. The path goes on without a move: diagonal to P3, back over the
  // edge to P4, then the other diagonal to P2.
  line_to(p, box.P1, colour, w2);
  line_to(p, box.P3, colour, w);
  line_to(p, box.P4, colour, w);
  line_to(p, box.P2, colour, w);
}

void paint_door_flow(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour,
                     std::int16_t sign, std::int16_t count) {
  const float s = p.s;
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  paint_airway_vector(p, node, to, dx, dy, L);
  if (p.door_flow_length_test && L < 2.0f * s) return;
  const float h = L / 2.0f;
  const float sigma = static_cast<float>(sign);
  const float r1 = h + sigma * s;
  // Only a negative sign can bring r1 below 0. An r1 of exactly 0 passes, but then phi1 is
  // infinite and the next test stops it. With sign -1 the door needs r1 >= 0.6s, that is L of at
  // least 3.2s.
  if (r1 < 0.0f) return;
  const float phi1 = 0.6f * s / r1;
  if (phi1 > 1.0f) return;
  const float r2 = h + 0.8f * s;
  const float phi2 = 0.6f * s / r2;
  if (phi2 > 1.0f) return;
  const float theta = cad_direction(dx, dy);
  const CadPoint a = point(p, node);
  const CadPoint D1 = cad_point_at(a, r1, theta - phi1), D2 = cad_point_at(a, r1, theta + phi1);
  const CadPoint E1 = cad_point_at(a, r2, theta - phi2), E2 = cad_point_at(a, r2, theta + phi2);
  CadPoint F1 = cad_mid(D1, E1), F2 = cad_mid(D2, E2);
  // G1 and G2 lie at a quarter and three quarters of the bar F1-F2. With H they form a triangle on
  // the bar, its apex toward node for sign 1 and toward the other end for sign -1.
  CadPoint G1{(3.0f * F1.x + F2.x) / 4.0f, (3.0f * F1.y + F2.y) / 4.0f};
  CadPoint G2{(3.0f * F2.x + F1.x) / 4.0f, (3.0f * F2.y + F1.y) / 4.0f};
  const CadPoint C = cad_mid(F1, F2);
  const float back = 0.5f * s / L;
  CadPoint H = cad_offset(C, -sigma * dx * back, -sigma * dy * back);
  // A count of 0 draws nothing and a count above 2 draws two doors.
  for (std::int16_t door = 1; door <= count && door <= 2; ++door) {
    if (door == 2) {
      // Inside this inner loop p is the point being moved, not the Painting. The whole door shifts
      // 0.5s toward node.
      for (CadPoint* p : {&F1, &F2, &G1, &G2, &H}) *p = cad_offset(*p, -dx * back, -dy * back);
    }
    move_to(p, F1, colour);
    line_to(p, F2, colour, w);
    move_to(p, G1, colour);
    line_to(p, H, colour, w);
    line_to(p, G2, colour, w);
  }
}

void paint_door(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour,
                std::int16_t count) {
  const float s = p.s;
  if (p.door_view != nullptr) {
    const PictureView& view = *p.door_view;
    const double width = static_cast<double>(view.picDraw.width);
    // The bar's length in view units is scaled to the width of the picture. With s = 0.02, a view
    // 1 wide and a picture of 6000, it is 48 and the door is drawn; at 600 it is 4.8 and the door
    // is left out.
    const double bar_twips = 0.4 * s / (view.View_X1 - view.View_X0) * width;
    if (!(std::floor(bar_twips) >= 6.0)) return;
  }
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  paint_airway_vector(p, node, to, dx, dy, L);
  if (L < 2.0f * s) return;
  const float r = L / 2.0f + 0.5f * s;
  const float phi = 0.5f * s / r;
  if (phi > 1.0f) return;
  const float theta = cad_direction(dx, dy);
  const CadPoint a = point(p, node);
  CadPoint Q1 = cad_point_at(a, r, theta - phi), Q2 = cad_point_at(a, r, theta + phi);
  move_to(p, Q1, colour);
  line_to(p, Q2, colour, w);
  // The first bar stands 0.5s beyond the middle, the second about at the middle. Any count below 2
  // draws one bar.
  if (count >= 2) {
    const float back = 0.5f * s / L;
    Q1 = cad_offset(Q1, -dx * back, -dy * back);
    Q2 = cad_offset(Q2, -dx * back, -dy * back);
    move_to(p, Q1, colour);
    line_to(p, Q2, colour, w);
  }
}

void paint_node_circle(const Painting& p, std::int16_t node, std::int16_t w, std::int32_t colour) {
  const CadPoint at = point(p, node);
  add_circle(p, "C", at.x, at.y, colour, w, p.s, 0.0f, 0.0f);
}

void paint_node_number(const Painting& p, std::int16_t node, std::int32_t colour) {
  const std::string t = plain_text(node);
  const float n = static_cast<float>(t.size());
  const float cw = 0.4f * p.s;
  const float ch = 2.5f * cw;
  const CadPoint at = point(p, node);
  // Moves the start left by half the text's width plus a margin: for "12" that is 2.75 x 0.4s / 2
  // = 0.55s. The character height equals s, so y drops by 0.15s.
  add_text(p, at.x - (n + 0.75f) * cw / 2.0f, at.y - 0.15f * ch, colour, static_cast<std::int16_t>(t.size()), 0.0f, cw,
           ch, t);
}

void paint_intake(const Painting& p, std::int16_t node, std::int16_t w, std::int32_t colour) {
  const float s = p.s;
  const CadPoint at = point(p, node);
  const Facing f = facing(p, node);
  CadPoint P[7];
  // The closed end of the shape lies s toward the neighbour, and the two outer arms lie 0.5s on
  // the far side. The other branch is the same shape with x and y exchanged.
  if (f.j == 0.0f) {
    const float i = f.i;
    P[1] = {at.x - 0.5f * i * s, at.y - 1.5f * s};
    P[2] = {at.x - 0.5f * i * s, at.y - 0.7f * s};
    P[3] = {at.x + i * s, at.y - 0.7f * s};
    P[4] = {at.x + i * s, at.y + 0.7f * s};
    P[5] = {at.x - 0.5f * i * s, at.y + 0.7f * s};
    P[6] = {at.x - 0.5f * i * s, at.y + 1.5f * s};
  } else {
    const float j = f.j;
    P[1] = {at.x - 1.5f * s, at.y - 0.5f * j * s};
    P[2] = {at.x - 0.7f * s, at.y - 0.5f * j * s};
    P[3] = {at.x - 0.7f * s, at.y + j * s};
    P[4] = {at.x + 0.7f * s, at.y + j * s};
    P[5] = {at.x + 0.7f * s, at.y - 0.5f * j * s};
    P[6] = {at.x + 1.5f * s, at.y - 0.5f * j * s};
  }
  polyline(p, &P[1], 6, w, colour);
  if (the_network().Airway_Resist(node, 1) >= 2000.0f) {
    // These lines have no move and continue from P[6], so they must directly follow the polyline.
    // The path closes the open side down to P[2], then crosses the box to P[4], runs back to P[5]
    // and crosses to P[3].
    for (int k : {2, 4, 5, 3}) add_line(p, "L", P[k].x, P[k].y, colour, w);
  }
}

void paint_surface_fan(const Painting& p, std::int16_t node, std::int16_t w, std::int32_t colour) {
  const float s = p.s;
  const CadPoint at = point(p, node);
  const Facing f = facing(p, node);
  CadPoint P[4];
  if (f.j == 0.0f) {
    const float i = f.i;
    P[0] = {at.x, at.y - s};
    // The duct widens from 2s at the node to 3s at its far end and points away from the neighbour.
    P[1] = {at.x - 3.0f * i * s, at.y - 1.5f * s};
    P[2] = {at.x - 3.0f * i * s, at.y + 1.5f * s};
    P[3] = {at.x, at.y + s};
  } else {
    const float j = f.j;
    P[0] = {at.x - s, at.y};
    P[1] = {at.x - 1.5f * s, at.y - 3.0f * j * s};
    P[2] = {at.x + 1.5f * s, at.y - 3.0f * j * s};
    P[3] = {at.x + s, at.y};
  }
  polyline(p, P, 4, w, colour);
  add_circle(p, "C", at.x, at.y, colour, w, s, 0.0f, 0.0f);
}

void paint_main_fan(const Painting& p, std::int16_t suction, std::int16_t discharge, std::int16_t w,
                    std::int32_t colour) {
  // Without two different nodes there is no direction for the duct.
  if (suction == discharge) return;
  const float s = p.s;
  const CadPoint S = point(p, suction), D = point(p, discharge);
  const float theta = cad_direction(D.x - S.x, D.y - S.y);
  const float alpha = kCadPi / 8.0f;
  // The first and last points are at radius s, so the legs begin on the rim of the circle added
  // below and run out to 3s, each 22.5 degrees off the line to the discharge node.
  const CadPoint P[4] = {cad_point_at(S, s, theta + alpha), cad_point_at(S, 3.0f * s, theta + alpha),
                         cad_point_at(S, 3.0f * s, theta - alpha), cad_point_at(S, s, theta - alpha)};
  polyline(p, P, 4, w, colour);
  add_circle(p, "C", S.x, S.y, colour, w, s, 0.0f, 0.0f);
}

}  // namespace zorvak
