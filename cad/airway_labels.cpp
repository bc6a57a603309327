/*
 * Rebuilds the list of information labels of the CAD plan. Draw_CAD_Airway_Info empties the shared
 * list and offers each junction of the nodes in use to Make_CAD_Airway_Label, which drops airways
 * by kind, length and end before it works out angle, place and text. The loop meets an airway from
 * both its nodes, so the end test keeps its label from being written twice.
 */
#include "cad/airway_labels.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "cad/airway_symbols.h"
#include "cad/cad_lists.h"
#include "cad/symbol_size.h"
#include "drawing/cad_geometry.h"
#include "model/conversions/number_text.h"
#include "platform/core/numeric.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// The angle of a label: +-pi/2 for a vertical airway, otherwise Atn(-dy/dx)
// to the nearest 1/36 radian (halves to even), never turned by pi.
float label_angle(float dx, float dy) {
  if (dx == 0.0f) return cad_direction(dx, dy);
  // Seen from the other end, dx and dy both change sign, so the angle stays the same. With dx = 1
  // and dy = -1, atan gives 0.7854, times 36 is 28.27, rounded 28, and the label stands at 0.7778.
  const double atn = std::atan(static_cast<double>(-dy / dx));
  return static_cast<float>(std::nearbyint(static_cast<double>(static_cast<float>(atn)) * 36.0) / 36.0);
}

// Whether this end of the airway writes its label.
bool writes_label(const Network& net, std::int16_t node, std::int16_t slot, float dx, float dy) {
  if (net.Result_Exist != 0) {
    const std::int16_t sign = net.Airway_Flow_Sign(node, slot);
    return !(sign < 0 || (sign == 0 && dx <= 0.0f));
  }
  return !(dy > 0.0f || (dy == 0.0f && dx <= 0.0f));
}

}  // namespace

std::string CAD_Label_Text(std::int16_t kind, float value) {
  try {
    const double v = static_cast<double>(value);
    // Kind 2 turns m3/s into a whole number per minute without its sign, so -12.5 reads 750; kind
    // 4 scales by 1000 and keeps one decimal, so 0.0123 reads 12.3.
    switch (kind) {
      case 1:
      case 3:
        return plain_text(static_cast<double>(round_to_int32(v * 10.0)) * 0.1);
      case 2:
        return plain_text(round_to_int32(std::fabs(v * 60.0)));
      case 4:
        return plain_text(static_cast<double>(round_to_int32(v * 10000.0)) * 0.1);
      default:
        return {};
    }
  } catch (const std::exception&) {
    return {};  // a value beyond the 32-bit range has no label
  }
}

void Draw_CAD_Airway_Info() {
  const Network& net = the_network();
  CAD_Lists.labels.clear();
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_Used(n) * net.Node_NJunc(n) <= 0) continue;
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) Make_CAD_Airway_Label(n, net.Junc_Node(n, k), k);
  }
}

void Make_CAD_Airway_Label(std::int16_t node, std::int16_t to, std::int16_t slot) {
  const Network& net = the_network();
  const int type = std::abs(net.Airway_Type(node, slot));
  if (type != 0 && type != 2 && type != 3) return;
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  Get_CAD_Vector(node, to, dx, dy, L);
  if (L < 3.0f * CAD_Marks.size) return;
  if (!writes_label(net, node, slot, dx, dy)) return;

  const float A = label_angle(dx, dy);
  const float B = CAD_Marks.base;
  const float sinA = static_cast<float>(std::sin(static_cast<double>(A)));
  const float cosA = static_cast<float>(std::cos(static_cast<double>(A)));
  // The offset from the midpoint turns with the label: a level one (A = 0) moves by 0.2B and
  // -1.15B, one at pi/2 by -0.7B and -0.15B.
  const float X = (net.CAD_X(node) + net.CAD_X(to)) / 2.0f - (0.9f * sinA - 0.2f) * B;
  const float Y = (net.CAD_Y(node) + net.CAD_Y(to)) / 2.0f - (std::fabs(cosA) + 0.15f) * B;

  std::string text;
  switch (net.CAD_Airway_Info) {
    case 1:
      text = CAD_Label_Text(1, net.Airway_Resist(node, slot));
      break;
    case 2:
      text = CAD_Label_Text(2, net.Airway_Flow(node, slot));
      break;
    case 3:
      text = CAD_Label_Text(3, net.Airway_Temp(node, slot));
      break;
    case 4:
      text = CAD_Label_Text(4, net.Airway_Fric(node, slot));
      break;
    case 5:
      text = net.Airway_Comm(node, slot);
      break;
    default:
      break;
  }
  // An unlisted kind or an out-of-range value still gets here, with an empty text of length 0.
  Add_CAD_Label(X, Y, to_int16(static_cast<std::int64_t>(text.size())), A, 0.5f * B, B, text);
}

}  // namespace zorvak
