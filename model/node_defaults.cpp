#include "model/node_defaults.h"

#include <cmath>

#include "engine/formulas/resistance.h"
#include "model/data_defaults.h"

namespace zorvak {

void Clear_Node(Network& net, std::int16_t node) {
  net.Node_Elev(node) = 0;
  net.Node_SN(node) = 0;
  // Formed in 32 bits: node 550 lies at 54900 m, beyond a 16-bit value.
  net.Node_EW(node) = (static_cast<std::int32_t>(node) - 1) * 100;
  net.Node_Comm(node).clear();
  clear_pictures(net.Node_Picture, node);
}

void Set_Airway_Default(Network& net, std::int16_t node, std::int16_t slot) {
  net.Airway_Area(node, slot) = 10.0f;
  // The square roots are taken of the area just stored.
  double root = std::sqrt(static_cast<double>(net.Airway_Area(node, slot)));
  net.Airway_Peri(node, slot) = static_cast<float>(3.74 * root);
  net.Airway_Length(node, slot) = 100.0f;
  net.Airway_Time(node, slot) = 0.3f;
  net.Airway_Heat(node, slot) = 0.0f;
  net.Airway_Wet(node, slot) = 1.0f;
  net.Airway_Wind(node, slot) = 0;
  net.Airway_Kind(node, slot) = 1;
  net.Airway_Fric(node, slot) = 0.001213f;
  net.Airway_Shape(node, slot) = 1;
  net.Airway_Height(node, slot) = static_cast<float>(0.8915 * root);
  net.Airway_Comm(node, slot).clear();
  // The formula may raise length, perimeter and friction in the record itself.
  net.Airway_Resist(node, slot) = Calc_Resistance(net.Airway_Area(node, slot), net.Airway_Length(node, slot),
                                                  net.Airway_Peri(node, slot), net.Airway_Fric(node, slot));
  for (Index p = 1; p <= capacity::pictures; ++p) net.Airway_Picture(node, slot, p).clear();
}

}  // namespace zorvak
