#include "engine/formulas/resistance.h"

#include <cmath>

#include "platform/core/numeric.h"

namespace zorvak {
namespace {

constexpr float result_cap = 99999.0f;
constexpr float min_length = 0.3f;

}  // namespace

float Calc_Resistance(float& area, float& length, float& perimeter, float& friction) {
  if (friction < 0.0001f) friction = 0.0001f;
  // The cube is formed in double; only its single-precision value is tested
  // against the floor, which keeps the division defined for a zero area.
  double a = area;
  double cube = a * a * a;
  if (static_cast<float>(cube) < 1e-9f) cube = 1e-9;
  if (perimeter < 0.001f) perimeter = 0.001f;
  if (length < min_length) length = min_length;
  float q = to_single(static_cast<double>(friction) * 1000.0 * length * perimeter / cube);
  // Two decimals, halves upward, on the single-precision quotient: 0.125
  // gives 0.13 while 1.005 (held just below it) gives 1.00.
  float r = to_single(std::floor(static_cast<double>(q) * 100.0 + 0.5) * 0.01);
  return r > result_cap ? result_cap : r;
}

float Calc_Friction_Factor(float& resistance, float& area, float& length, float& perimeter) {
  double a = area;
  double cube = a * a * a + 1e-8;
  if (perimeter < 0.01f) perimeter = 0.01f;
  if (length < min_length) length = min_length;
  float k = to_single(static_cast<double>(resistance) / 1000.0 /
                      (static_cast<double>(length) * static_cast<double>(perimeter)) * cube);
  return k > result_cap ? result_cap : k;
}

}  // namespace zorvak
