/*
 * Compares two networks member by member and gathers a line of text for each differing value,
 * table or view field. The member list macro, expanded in network_differences, becomes a call of
 * compare per member, and the member's type picks the overload: plain values directly, tables
 * element by element, view structures field by field. The lines collect in one Differences object,
 * in the order of the macro. Equality of the whole networks is asked last, when that list is still
 * empty.
 */
#include "tests/support/network_diff.h"

#include <cstdint>
#include <sstream>
#include <type_traits>

#include "tests/support/network_members.h"

namespace zorvak::testing {
namespace {

// Two unequal numbers must not look alike in a message: 9 significant digits tell any two floats
// apart and 17 any two doubles, where the stream's default of 6 would show 0.1f and its nearest
// neighbour both as 0.1.
template <class T>
std::string shown(const T& value) {
  std::ostringstream s;
  if constexpr (std::is_same_v<T, std::string>) {
    s << '"' << value << '"';
  } else if constexpr (std::is_same_v<T, float>) {
    s.precision(9);
    s << value;
  } else if constexpr (std::is_same_v<T, double>) {
    s.precision(17);
    s << value;
  } else if constexpr (std::is_integral_v<T>) {
    // Without the cast a one-byte integer would be written as a character, 65 as the letter A.
    s << static_cast<long long>(value);
  } else {
    s << value;
  }
  return s.str();
}

class Differences {
 public:
  template <class T>
  void compare(const std::string& name, const T& e, const T& a) {
    // Equality decides, so a NaN counts as different even when both networks hold it, while 0.0
    // and -0.0 count as the same.
    if (!(e == a)) list_.push_back(name + ": expected " + shown(e) + ", read " + shown(a));
  }

  template <class T, Index Lo, Index Hi>
  void compare(const std::string& name, const Table1<T, Lo, Hi>& e, const Table1<T, Lo, Hi>& a) {
    // A fresh Table for each call keeps the count of one member out of the next. Both bounds, Lo
    // and Hi, are valid indexes.
    Table elements;
    for (Index i = Lo; i <= Hi; ++i) elements.note(name + "(" + std::to_string(i) + ")", e(i), a(i));
    elements.report(list_);
  }

  template <class T, Index Lo1, Index Hi1, Index Lo2, Index Hi2>
  void compare(const std::string& name, const Table2<T, Lo1, Hi1, Lo2, Hi2>& e,
               const Table2<T, Lo1, Hi1, Lo2, Hi2>& a) {
    Table elements;
    for (Index i = Lo1; i <= Hi1; ++i)
      for (Index j = Lo2; j <= Hi2; ++j)
        elements.note(name + "(" + std::to_string(i) + ", " + std::to_string(j) + ")", e(i, j), a(i, j));
    elements.report(list_);
  }

  template <class T, Index Lo1, Index Hi1, Index Lo2, Index Hi2, Index Lo3, Index Hi3>
  void compare(const std::string& name, const Table3<T, Lo1, Hi1, Lo2, Hi2, Lo3, Hi3>& e,
               const Table3<T, Lo1, Hi1, Lo2, Hi2, Lo3, Hi3>& a) {
    Table elements;
    for (Index i = Lo1; i <= Hi1; ++i)
      for (Index j = Lo2; j <= Hi2; ++j)
        for (Index k = Lo3; k <= Hi3; ++k)
          elements.note(name + "(" + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) + ")",
                        e(i, j, k), a(i, j, k));
    elements.report(list_);
  }

  void compare(const std::string& name, const GlViewProperties& e, const GlViewProperties& a) {
    // Each field goes back through compare under a dotted name, so two changed fields give two
    // lines.
    compare(name + ".TranslateX", e.TranslateX, a.TranslateX);
    compare(name + ".TranslateY", e.TranslateY, a.TranslateY);
    compare(name + ".TranslateZ", e.TranslateZ, a.TranslateZ);
    compare(name + ".RotateX", e.RotateX, a.RotateX);
    compare(name + ".RotateY", e.RotateY, a.RotateY);
    compare(name + ".RotateZ", e.RotateZ, a.RotateZ);
    compare(name + ".Zoom", e.Zoom, a.Zoom);
    compare(name + ".MaterialColor", e.MaterialColor, a.MaterialColor);
    compare(name + ".BackColor", e.BackColor, a.BackColor);
  }

  void compare(const std::string& name, const GlGraphicProperties& e, const GlGraphicProperties& a) {
    compare(name + ".GridColor", e.GridColor, a.GridColor);
  }

  std::vector<std::string>& list() { return list_; }

 private:
  // The first differing element of a table and the count of all that differ.
  class Table {
   public:
    template <class T>
    void note(const std::string& element, const T& e, const T& a) {
      if (e == a) return;
      // The count rises with each differing element, but text is built for the first alone. Five
      // differing elements are reported as the first one followed by "(and 4 more)".
      if (count_++ == 0) first_ = element + ": expected " + shown(e) + ", read " + shown(a);
    }
    void report(std::vector<std::string>& list) const {
      if (count_ == 0) return;
      list.push_back(count_ == 1 ? first_ : first_ + " (and " + std::to_string(count_ - 1) + " more)");
    }

   private:
    int count_ = 0;
    std::string first_;
  };

  std::vector<std::string> list_;
};

}  // namespace

std::vector<std::string> network_differences(const Network& expected, const Network& actual) {
  Differences d;
// The member's name in the message is made from the same token that selects the member, so the two
// cannot drift apart.
#define ZORVAK_COMPARE_MEMBER(member) d.compare(#member, expected.member, actual.member);
  ZORVAK_NETWORK_MEMBERS(ZORVAK_COMPARE_MEMBER)
#undef ZORVAK_COMPARE_MEMBER
  if (d.list().empty() && !(expected == actual))
    d.list().push_back("a member that network_differences does not list differs");
  return d.list();
}

}  // namespace zorvak::testing
