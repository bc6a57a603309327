// Bounds-checked tables with explicit index ranges.
//
// The network data keeps tables indexed from a lower bound that is not always
// 0 (nodes 0..550, junction slots 1..5, season months 0..12). Every access is
// checked: an index outside the declared range raises "Subscript out of range"
// instead of reaching memory it should not. A hot loop may check its range once
// with check_range() and then work on data().
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/error.h"

namespace zorvak {

using Index = std::ptrdiff_t;

[[noreturn]] void raise_subscript_out_of_range();

// A one-dimensional table with indexes Lo..Hi, fixed in size.
template <class T, Index Lo, Index Hi>
class Table1 {
  static_assert(Hi >= Lo, "empty table");

 public:
  using value_type = T;
  static constexpr Index lower = Lo;
  static constexpr Index upper = Hi;
  static constexpr std::size_t size() { return static_cast<std::size_t>(Hi - Lo + 1); }

  T& operator()(Index i) { return v_[offset(i)]; }
  const T& operator()(Index i) const { return v_[offset(i)]; }

  static bool contains(Index i) { return i >= Lo && i <= Hi; }
  // Raises unless every index of first..last lies inside the table.
  static void check_range(Index first, Index last) {
    if (first <= last && (!contains(first) || !contains(last))) raise_subscript_out_of_range();
  }

  void fill(const T& value) { v_.fill(value); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  // Pointer to element i after a check_range covering it.
  T* at_unchecked(Index i) { return v_.data() + (i - Lo); }

  bool operator==(const Table1&) const = default;

 private:
  static std::size_t offset(Index i) {
    if (!contains(i)) raise_subscript_out_of_range();
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, size()> v_{};
};

// A two-dimensional table with indexes Lo1..Hi1 by Lo2..Hi2, fixed in size,
// stored row by row (the second index varies fastest).
template <class T, Index Lo1, Index Hi1, Index Lo2, Index Hi2>
class Table2 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2, "empty table");

 public:
  using value_type = T;
  static constexpr Index lower1 = Lo1, upper1 = Hi1, lower2 = Lo2, upper2 = Hi2;
  static constexpr std::size_t rows = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t cols = static_cast<std::size_t>(Hi2 - Lo2 + 1);

  T& operator()(Index i, Index j) { return v_[offset(i, j)]; }
  const T& operator()(Index i, Index j) const { return v_[offset(i, j)]; }

  static bool contains(Index i, Index j) { return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2; }

  void fill(const T& value) { v_.fill(value); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }

  bool operator==(const Table2&) const = default;

 private:
  static std::size_t offset(Index i, Index j) {
    if (!contains(i, j)) raise_subscript_out_of_range();
    return static_cast<std::size_t>(i - Lo1) * cols + static_cast<std::size_t>(j - Lo2);
  }
  std::array<T, rows * cols> v_{};
};

// A three-dimensional table with indexes Lo1..Hi1 by Lo2..Hi2 by Lo3..Hi3,
// fixed in size, stored with the last index varying fastest (the picture
// names of an airway, by node, junction slot and picture).
template <class T, Index Lo1, Index Hi1, Index Lo2, Index Hi2, Index Lo3, Index Hi3>
class Table3 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2 && Hi3 >= Lo3, "empty table");

 public:
  using value_type = T;
  static constexpr Index lower1 = Lo1, upper1 = Hi1, lower2 = Lo2, upper2 = Hi2, lower3 = Lo3, upper3 = Hi3;
  static constexpr std::size_t extent1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t extent2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
  static constexpr std::size_t extent3 = static_cast<std::size_t>(Hi3 - Lo3 + 1);

  T& operator()(Index i, Index j, Index k) { return v_[offset(i, j, k)]; }
  const T& operator()(Index i, Index j, Index k) const { return v_[offset(i, j, k)]; }

  static bool contains(Index i, Index j, Index k) {
    return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2 && k >= Lo3 && k <= Hi3;
  }

  void fill(const T& value) { v_.fill(value); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }

  bool operator==(const Table3&) const = default;

 private:
  static std::size_t offset(Index i, Index j, Index k) {
    if (!contains(i, j, k)) raise_subscript_out_of_range();
    return (static_cast<std::size_t>(i - Lo1) * extent2 + static_cast<std::size_t>(j - Lo2)) * extent3 +
           static_cast<std::size_t>(k - Lo3);
  }
  std::array<T, extent1 * extent2 * extent3> v_{};
};

// A one-dimensional table whose bounds are set at run time and may be
// redimensioned, keeping its contents or not (display lists, work arrays).
template <class T>
class VarTable {
 public:
  VarTable() = default;
  VarTable(Index lo, Index hi) { redim(lo, hi); }

  // New bounds, every element reset to its default value.
  void redim(Index lo, Index hi) {
    if (hi < lo - 1) raise_subscript_out_of_range();
    lo_ = lo;
    v_.assign(static_cast<std::size_t>(hi - lo + 1), T{});
  }
  // New upper bound, the elements that remain keep their values.
  void redim_preserve(Index hi) {
    if (hi < lo_ - 1) raise_subscript_out_of_range();
    v_.resize(static_cast<std::size_t>(hi - lo_ + 1));
  }

  Index lower() const { return lo_; }
  Index upper() const { return lo_ + static_cast<Index>(v_.size()) - 1; }
  bool contains(Index i) const { return i >= lo_ && i <= upper(); }

  T& operator()(Index i) { return v_[offset(i)]; }
  const T& operator()(Index i) const { return v_[offset(i)]; }

  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }

  bool operator==(const VarTable&) const = default;

 private:
  std::size_t offset(Index i) const {
    if (!contains(i)) raise_subscript_out_of_range();
    return static_cast<std::size_t>(i - lo_);
  }
  Index lo_ = 0;
  std::vector<T> v_;
};

}  // namespace zorvak
