// A four-node ring on the CAD plan for the painter tests: nodes 1 (0.1, 0.3),
// 2 (0.9, 0.3), 3 (0.9, 0.7), 4 (0.1, 0.7), airways 1-2, 2-3, 3-4 and 4-1,
// each of area 1 m2, listed under their lower node; slot 1 of node 1 is the
// airway 1->2. Colour item k is k x 0x10101, so a record's colour names its
// item. The symbol size is 0.025 (Mark Attach on, the base's cap).
#pragma once

#include <cstdint>

#include "cad/cad_lists.h"
#include "cad/cad_view.h"
#include "cad/symbol_size.h"
#include "shell/app_state.h"

namespace zorvak::testing {

inline std::int32_t colour_item(int k) { return k * 0x10101; }

inline void set_up_ring_plan() {
  Network& net = the_network();
  net = *Network::create();
  net.NNode = 4;
  net.CAD_Exist = -1;
  const float xs[] = {0.0f, 0.1f, 0.9f, 0.9f, 0.1f};
  const float ys[] = {0.0f, 0.3f, 0.3f, 0.7f, 0.7f};
  for (std::int16_t n = 1; n <= 4; ++n) {
    net.Node_Used(n) = 1;
    net.Node_NJunc(n) = 2;
    net.Node_Kind(n) = 0;
    net.CAD_X(n) = xs[n];
    net.CAD_Y(n) = ys[n];
    const std::int16_t next = static_cast<std::int16_t>(n % 4 + 1);
    const std::int16_t previous = static_cast<std::int16_t>((n + 2) % 4 + 1);
    // Slot 1 leads to the next node round the ring, slot 2 to the previous.
    net.Junc_Node(n, 1) = next;
    net.Junc_Node(n, 2) = previous;
    for (std::int16_t k = 1; k <= 2; ++k) {
      net.Airway_Area(n, k) = 1.0f;
      net.Airway_Resist(n, k) = 1.0f;
    }
  }
  // Each airway listed once: 1-2 and 1-4 under node 1, 2-3 under 2, 3-4 under 3.
  net.Node_NRow(1) = 2;
  net.Node_Row_Junc(1, 1) = 1;
  net.Node_Row_Junc(1, 2) = 2;
  net.Node_NRow(2) = 1;
  net.Node_Row_Junc(2, 1) = 1;
  net.Node_NRow(3) = 1;
  net.Node_Row_Junc(3, 1) = 1;
  for (int k = 1; k <= 10; ++k) net.CAD_Color(k) = colour_item(k);
  CAD_Marks.on = 1;
  Get_CAD_Mark_Base(CAD_Marks.base);
  CAD_Marks.size = CAD_Marks.base;
  the_cad_view() = CadView();
  the_cad_view().picDraw.width = 6000;
  Empty_CAD_Lists();
}

// The flows of the ring: air from node 1 toward 2 and on round the ring at
// `q` m3/s, with their signs, and the results marked valid.
inline void set_ring_flows(float q) {
  Network& net = the_network();
  for (std::int16_t n = 1; n <= 4; ++n) {
    net.Airway_Flow(n, 1) = q;
    net.Airway_Flow(n, 2) = -q;
    net.Airway_Flow_Sign(n, 1) = q > 0 ? 1 : q < 0 ? -1 : 0;
    net.Airway_Flow_Sign(n, 2) = static_cast<std::int16_t>(-net.Airway_Flow_Sign(n, 1));
  }
  net.Result_Exist = -1;
}

}  // namespace zorvak::testing
