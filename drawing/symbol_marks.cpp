/*
 * Sizes symbols by node count: with factor 1, 84 nodes give 0.0133 unless cap is lower.
 */
#include "drawing/symbol_marks.h"

#include <algorithm>

namespace zorvak {

float SymbolMarks::base_for(std::int16_t nodes) const {
  return std::min((1.0f / static_cast<float>(nodes + 16) + 0.0033f) * factor, cap);
}

void SymbolMarks::refresh(std::int16_t nodes) {
  base = base_for(nodes);
  size = static_cast<float>(on) * base;
}

}  // namespace zorvak
