// A four-node ring in true coordinates for the graphic tests: nodes (E-W,
// S-N, elevation) 1 (0, 0, 0), 2 (1000, 0, -100), 3 (1000, 500, -200) and
// 4 (0, 500, -300), airways 1-2, 2-3, 3-4 and 4-1 of area 1 m2, listed under
// their lower node; slot 1 leads to the next node round the ring, slot 2 to
// the previous. Colour item k is k x 0x10101, so a record's colour names its
// item. No stretch of either plan axis.
#pragma once

#include <cstdint>
#include <vector>

#include "graphic/graph_frame.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_projections.h"
#include "graphic/graph_symbol_size.h"
#include "shell/app_state.h"

namespace zorvak::testing {

inline std::int32_t graph_colour_item(int k) { return k * 0x10101; }

struct NodePlace {
  std::int32_t ew, sn;
  std::int16_t elev;
};

// Nodes 1..places.size() at the places, each joined to its neighbours round
// the ring (two nodes: one airway; one node: none).
inline void set_up_ring_mine(const std::vector<NodePlace>& places) {
  Network& net = the_network();
  net = *Network::create();
  const auto count = static_cast<std::int16_t>(places.size());
  net.NNode = count;
  net.Times_EW = 1.0f;
  net.Times_NS = 1.0f;
  for (std::int16_t n = 1; n <= count; ++n) {
    const NodePlace& p = places[static_cast<std::size_t>(n - 1)];
    net.Node_EW(n) = p.ew;
    net.Node_SN(n) = p.sn;
    net.Node_Elev(n) = p.elev;
    net.Node_Kind(n) = 0;
    if (count < 2) continue;
    const auto next = static_cast<std::int16_t>(n % count + 1);
    const auto previous = static_cast<std::int16_t>((n + count - 2) % count + 1);
    net.Junc_Node(n, 1) = next;
    net.Node_NJunc(n) = 1;
    if (previous != next) {
      net.Junc_Node(n, 2) = previous;
      net.Node_NJunc(n) = 2;
    }
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      net.Airway_Area(n, k) = 1.0f;
      net.Airway_Resist(n, k) = 1.0f;
    }
    // Each airway listed under its lower node: the one to the next node, and
    // the last node's to node 1 under node 1.
    if (n < count) {
      net.Node_NRow(n) = 1;
      net.Node_Row_Junc(n, 1) = 1;
    }
  }
  if (count > 2) {
    net.Node_NRow(1) = 2;
    net.Node_Row_Junc(1, 2) = 2;
  }
  for (int k = 1; k <= 10; ++k) net.Graph_Color(k) = graph_colour_item(k);
  Graph_Marks.on = 1;
  Graphic_Mark_Base(Graph_Marks.base);
  Graph_Marks.size = Graph_Marks.base;
  Empty_Graph_Lists();
}

inline void set_up_ring_mine() { set_up_ring_mine({{0, 0, 0}, {1000, 0, -100}, {1000, 500, -200}, {0, 500, -300}}); }

// The frame of the present network and its view `dim` (2 plan, 3 east-west,
// 4 north-south section), named in Graph_Dim.
inline void project_view(std::int16_t dim) {
  Set_Graphic_Frame();
  if (dim == 2) Set_Graphic_2DH();
  if (dim == 3) Set_Graphic_2DEW();
  if (dim == 4) Set_Graphic_2DNS();
  Graph_Dim = dim;
}

}  // namespace zorvak::testing
