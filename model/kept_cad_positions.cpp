/*
 * Takes the range and the step of a CAD coordinate from the one field description
 * v6_cad::position, so the tests of single values and of whole nodes rest on the same field.
 */
#include "model/kept_cad_positions.h"

#include <cmath>
#include <limits>

#include "model/ver6/ver6_fields.h"

namespace zorvak {

float lowest_kept_cad_position() {
  static const float lowest = lowest_kept(v6_cad::position);
  return lowest;
}

float highest_kept_cad_position() {
  static const float highest = largest_kept(v6_cad::position);
  return highest;
}

float kept_cad_position_step() { return smallest_kept(v6_cad::position); }

bool cad_position_kept(float x) { return kept_value(x, v6_cad::position).has_value(); }

float distance_beyond_kept(float x) {
  // A NaN fails both comparisons below and would come out as 0, as if within the range.
  if (std::isnan(x)) return std::numeric_limits<float>::infinity();
  if (x < lowest_kept_cad_position()) return lowest_kept_cad_position() - x;
  if (x > highest_kept_cad_position()) return x - highest_kept_cad_position();
  return 0.0f;
}

bool cad_node_kept(const Network& net, std::int16_t n) {
  return cad_position_kept(net.CAD_X(n)) && cad_position_kept(net.CAD_Y(n));
}

std::int16_t first_node_not_kept(const Network& net) {
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    if (!cad_node_kept(net, n)) return n;
  return 0;
}

// Each axis is tested by itself: a node with only CAD_X out of range keeps its CAD_Y.
void zero_unkept_cad_positions(Network& net) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (!cad_position_kept(net.CAD_X(n))) net.CAD_X(n) = 0.0f;
    if (!cad_position_kept(net.CAD_Y(n))) net.CAD_Y(n) = 0.0f;
  }
}

}  // namespace zorvak
