// The size of the symbols of a picture drawn in the unit square. Every symbol
// is measured in unit-square units, so symbols grow on the screen as the view
// is zoomed in: the base size follows the node count, and Mark Attach
// switches the symbols off and on. Each picture keeps one: CAD_Marks
// (cad/symbol_size.h) and Graph_Marks (graphic/graph_symbol_size.h), which
// differ in the factor and the cap of the base size.
#pragma once

#include <cstdint>

namespace zorvak {

struct SymbolMarks {
  float factor;  // the base term is multiplied by this
  float cap;     // and is at most this
  // The base size from the node count; refreshed by every scaling.
  float base;
  // Mark Attach: 1 when symbols are attached, 0 when they are off.
  std::int16_t on = 1;
  // The symbol size the painters use: on x base.
  float size;

  // (1/(nodes + 16) + 0.0033) x factor, at most cap.
  float base_for(std::int16_t nodes) const;
  // base from the node count, then size from base and on.
  void refresh(std::int16_t nodes);
};

}  // namespace zorvak
