// The small plane geometry the CAD painters share: points of the unit square
// (x to the right, y downward), directions measured with the y axis pointing
// up, and points at a distance and angle from another.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

// Pi as the painters use it: the single-precision value.
inline constexpr float kCadPi = 3.1415927f;

struct CadPoint {
  float x = 0.0f, y = 0.0f;
};

// The CAD position of node n.
inline CadPoint cad_position(const Network& net, std::int16_t n) { return {net.CAD_X(n), net.CAD_Y(n)}; }

// dx, dy and L from node a to node b at the positions (X, Y) of a picture;
// L at least 0.001, so a direction can always be taken.
inline void airway_vector(const NodeTable<float>& X, const NodeTable<float>& Y, std::int16_t a, std::int16_t b,
                          float& dx, float& dy, float& L) {
  dx = X(b) - X(a);
  dy = Y(b) - Y(a);
  L = std::sqrt(dx * dx + dy * dy);
  if (L < 0.001f) L = 0.001f;
}

// The direction of (dx, dy) with the y axis pointing up: +-pi/2 by the sign
// of -dy when dx is 0, otherwise Atn(-dy/dx), plus pi when dx < 0.
inline float cad_direction(float dx, float dy) {
  if (dx == 0.0f) {
    const float up = -dy;
    return (up > 0.0f ? 1.0f : up < 0.0f ? -1.0f : 0.0f) * kCadPi / 2.0f;
  }
  float theta = static_cast<float>(std::atan(static_cast<double>(-dy / dx)));
  if (dx < 0.0f) theta += kCadPi;
  return theta;
}

// The point at distance r and angle phi from p (the y axis pointing up).
inline CadPoint cad_point_at(CadPoint p, float r, float phi) {
  return {p.x + r * static_cast<float>(std::cos(static_cast<double>(phi))),
          p.y - r * static_cast<float>(std::sin(static_cast<double>(phi)))};
}

inline CadPoint cad_mid(CadPoint p, CadPoint q) { return {(p.x + q.x) / 2.0f, (p.y + q.y) / 2.0f}; }

inline CadPoint cad_offset(CadPoint p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

}  // namespace zorvak
