#include "cad/node_marks.h"

#include <cmath>

#include "cad/cad_geometry.h"
#include "cad/cad_lists.h"
#include "cad/symbol_size.h"
#include "model/conversions/number_text.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

CadPoint node_point(std::int16_t n) { return cad_position(the_network(), n); }

float sign_of(float v) { return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f; }

void polyline(const CadPoint* points, std::size_t count, std::int16_t w, std::int32_t colour) {
  Add_CAD_Line("M", points[0].x, points[0].y, colour, 1);
  for (std::size_t i = 1; i < count; ++i) Add_CAD_Line("L", points[i].x, points[i].y, colour, w);
}

// Which way a mark at the end of an airway faces: along x (i = -Sgn(dx),
// j = 0) when |1.5 dy| <= |dx|, otherwise along y (i = 0, j = -Sgn(dy)),
// dx and dy from the node's first neighbour toward the node.
struct Facing {
  float i = 0.0f, j = 0.0f;
};
Facing facing(std::int16_t node) {
  const std::int16_t b = the_network().Junc_Node(node, 1);
  const CadPoint p = node_point(node), q = node_point(b);
  const float dx = p.x - q.x, dy = p.y - q.y;
  if (std::fabs(1.5f * dy) <= std::fabs(dx)) return {-sign_of(dx), 0.0f};
  return {0.0f, -sign_of(dy)};
}

}  // namespace

void Draw_CAD_Node(std::int16_t node, const std::string& mode) {
  const Network& net = the_network();
  const bool draw = mode == "draw";
  const std::int32_t back = net.CAD_Color(10);
  const std::int32_t circle_colour = draw ? net.CAD_Color(1) : back;
  const std::int32_t number_colour = draw ? net.CAD_Color(3) : back;
  const std::int32_t intake_colour = draw ? net.CAD_Color(4) : back;
  const std::int32_t fan_colour = draw ? net.CAD_Color(5) : back;
  const std::int16_t w = 1;
  switch (net.Node_Kind(node)) {
    case 0:
      Draw_CAD_Node_Circle(node, w, circle_colour);
      break;
    case 1:
      Draw_CAD_Intake(node, w, intake_colour);
      break;
    case 2:
      Draw_CAD_Surface_Fan(node, w, fan_colour);
      break;
    case 3:
      for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
        if (net.MFan_Suction(f) == node) {
          Draw_CAD_Main_Fan(node, net.MFan_Discharge(f), w, number_colour);
          break;
        }
      }
      break;
    default:  // a kind the program does not know gets its number only
      break;
  }
  if (CAD_Mark_Size <= 0.0f) return;
  Draw_CAD_Node_No(node, number_colour);
}

void Draw_CAD_Node_Circle(std::int16_t node, std::int16_t w, std::int32_t colour) {
  const CadPoint p = node_point(node);
  Add_CAD_Circle("C", p.x, p.y, colour, w, CAD_Mark_Size, 0.0f, 0.0f);
}

void Draw_CAD_Node_No(std::int16_t node, std::int32_t colour) {
  const std::string t = plain_text(node);
  const float n = static_cast<float>(t.size());
  const float cw = 0.4f * CAD_Mark_Size;
  const float ch = 2.5f * cw;
  const CadPoint p = node_point(node);
  Add_CAD_Text(p.x - (n + 0.75f) * cw / 2.0f, p.y - 0.15f * ch, colour, static_cast<std::int16_t>(t.size()), 0.0f, cw,
               ch, t);
}

void Draw_CAD_Intake(std::int16_t node, std::int16_t w, std::int32_t colour) {
  const float s = CAD_Mark_Size;
  const CadPoint p = node_point(node);
  const Facing f = facing(node);
  CadPoint P[7];
  if (f.j == 0.0f) {
    const float i = f.i;
    P[1] = {p.x - 0.5f * i * s, p.y - 1.5f * s};
    P[2] = {p.x - 0.5f * i * s, p.y - 0.7f * s};
    P[3] = {p.x + i * s, p.y - 0.7f * s};
    P[4] = {p.x + i * s, p.y + 0.7f * s};
    P[5] = {p.x - 0.5f * i * s, p.y + 0.7f * s};
    P[6] = {p.x - 0.5f * i * s, p.y + 1.5f * s};
  } else {
    const float j = f.j;
    P[1] = {p.x - 1.5f * s, p.y - 0.5f * j * s};
    P[2] = {p.x - 0.7f * s, p.y - 0.5f * j * s};
    P[3] = {p.x - 0.7f * s, p.y + j * s};
    P[4] = {p.x + 0.7f * s, p.y + j * s};
    P[5] = {p.x + 0.7f * s, p.y - 0.5f * j * s};
    P[6] = {p.x + 1.5f * s, p.y - 0.5f * j * s};
  }
  polyline(&P[1], 6, w, colour);
  if (the_network().Airway_Resist(node, 1) >= 2000.0f) {
    for (int k : {2, 4, 5, 3}) Add_CAD_Line("L", P[k].x, P[k].y, colour, w);
  }
}

void Draw_CAD_Surface_Fan(std::int16_t node, std::int16_t w, std::int32_t colour) {
  const float s = CAD_Mark_Size;
  const CadPoint p = node_point(node);
  const Facing f = facing(node);
  CadPoint P[4];
  if (f.j == 0.0f) {
    const float i = f.i;
    P[0] = {p.x, p.y - s};
    P[1] = {p.x - 3.0f * i * s, p.y - 1.5f * s};
    P[2] = {p.x - 3.0f * i * s, p.y + 1.5f * s};
    P[3] = {p.x, p.y + s};
  } else {
    const float j = f.j;
    P[0] = {p.x - s, p.y};
    P[1] = {p.x - 1.5f * s, p.y - 3.0f * j * s};
    P[2] = {p.x + 1.5f * s, p.y - 3.0f * j * s};
    P[3] = {p.x + s, p.y};
  }
  polyline(P, 4, w, colour);
  Add_CAD_Circle("C", p.x, p.y, colour, w, s, 0.0f, 0.0f);
}

void Draw_CAD_Main_Fan(std::int16_t suction, std::int16_t discharge, std::int16_t w, std::int32_t colour) {
  if (suction == discharge) return;
  const float s = CAD_Mark_Size;
  const CadPoint S = node_point(suction), D = node_point(discharge);
  const float theta = cad_direction(D.x - S.x, D.y - S.y);
  const float alpha = kCadPi / 8.0f;
  const CadPoint P[4] = {cad_point_at(S, s, theta + alpha), cad_point_at(S, 3.0f * s, theta + alpha),
                         cad_point_at(S, 3.0f * s, theta - alpha), cad_point_at(S, s, theta - alpha)};
  polyline(P, 4, w, colour);
  Add_CAD_Circle("C", S.x, S.y, colour, w, s, 0.0f, 0.0f);
}

void Draw_CAD_Grid() {
  const std::int32_t colour = the_network().CAD_Color(9);
  for (int i = 1; i <= 11; ++i) {
    const float x = 0.04f + static_cast<float>(i - 1) * 0.92f / 10.0f;
    Add_CAD_Line("M", x, 0.05f, colour, 1);
    Add_CAD_Line("L", x, 0.95f, colour, 1);
  }
  for (int i = 1; i <= 11; ++i) {
    const float y = 0.05f + static_cast<float>(i - 1) * 0.9f / 10.0f;
    Add_CAD_Line("M", 0.04f, y, colour, 1);
    Add_CAD_Line("L", 0.96f, y, colour, 1);
  }
}

}  // namespace zorvak
