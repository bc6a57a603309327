// Exchanging the values of two variables, for the numeric and mouse code of
// the windows (ordering the corners of a rectangle, pivoting a small matrix).
#pragma once

#include <cstdint>
#include <utility>

namespace zorvak {

inline void Swap_Double(double& a, double& b) { std::swap(a, b); }

// Two 32-bit values: whole numbers or, as most callers use it, 32-bit floats.
inline void Swap_Long(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }
inline void Swap_Long(float& a, float& b) { std::swap(a, b); }

inline void Swap_Integer(std::int16_t& a, std::int16_t& b) { std::swap(a, b); }

}  // namespace zorvak
