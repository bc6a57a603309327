/*
 * Builds the node labels of the 2D picture from projected positions. Draw_Graphic_Node_Info walks
 * the junctions and Make_Graph_Node_Label decides, places and appends each label to Graph_Lists,
 * so positions must be projected beforehand.
 */
#include "graphic/graph_node_labels.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "drawing/cad_geometry.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_symbol_size.h"
#include "model/conversions/number_text.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// Any other choice, 0 included, gives an empty text.
std::string label_text(const Network& net, std::int16_t node) {
  switch (net.Graph_Node_Info) {
    case 1:
      return plain_text(net.Node_Elev(node));
    case 2:
      return plain_text(net.Node_SN(node));
    case 3:
      return plain_text(net.Node_EW(node));
    default:
      return {};
  }
}

}  // namespace

void Graphic_Airway_Vector(std::int16_t a, std::int16_t b, float& dx, float& dy, float& L) {
  const Network& net = the_network();
  airway_vector(net.Graph_X, net.Graph_Y, a, b, dx, dy, L);
}

void Draw_Graphic_Node_Info() {
  const Network& net = the_network();
  Graph_Lists.labels.clear();
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    // The product is 0 for an unused node as well as for one without junctions.
    if (net.Node_Used(n) * net.Node_NJunc(n) <= 0) continue;
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) Make_Graph_Node_Label(n, net.Junc_Node(n, k), k);
  }
}

void Make_Graph_Node_Label(std::int16_t node, std::int16_t to, std::int16_t slot) {
  const Network& net = the_network();
  // The sign of the type is ignored, so -3 is labelled like 3.
  const int kind = std::abs(net.Airway_Type(node, slot));
  if (kind != 0 && kind != 2 && kind != 3) return;
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  Graphic_Airway_Vector(node, to, dx, dy, L);
  // Along every airway of a dead end; otherwise only up the picture, or
  // right when level.
  if (net.Node_NJunc(node) > 1 && (dy > 0.0f || (dy == 0.0f && dx <= 0.0f))) return;
  float A = 0.0f;
  // Nearly upright airways get a quarter turn by the sign of -dy, which keeps a tiny dx out of the
  // division. Elsewhere a slope of 0.5 has atan 0.4636, times 16 is 7.42, rounded to 7, giving
  // 0.4375.
  if (std::fabs(dx) < 0.005f) {
    A = (-dy > 0.0f ? 1.0f : -dy < 0.0f ? -1.0f : 0.0f) * kCadPi / 2.0f;
  } else {
    A = static_cast<float>(std::nearbyint(std::atan(static_cast<double>(-dy / dx)) * 16.0) / 16.0);
  }
  const float B = Graph_Marks.base;
  // Shifts the label off the airway, square to it: by 1.25 B upwards when A is 0.
  const float X = 0.75f * net.Graph_X(node) + 0.25f * net.Graph_X(to) - 0.75f * std::sin(A) * B;
  const float Y = 0.75f * net.Graph_Y(node) + 0.25f * net.Graph_Y(to) - 1.25f * std::cos(A) * B;
  const std::string text = label_text(net, node);
  Add_Graphic_Label(X, Y, static_cast<std::int16_t>(text.size()), A, 0.5f * B, B, text);
}

}  // namespace zorvak
