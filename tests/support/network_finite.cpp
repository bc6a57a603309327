/*
 * Walks the listed members of a network and reports the floating-point ones that hold an infinity
 * or a NaN. The member list macro calls visit once per member, and the member's type picks the
 * overload. An overload notes its bad elements, then closes the member, which turns the running
 * count and first text into one line. Members of other types pass through without effect.
 */
#include "tests/support/network_finite.h"

#include <cmath>
#include <sstream>
#include <type_traits>

#include "tests/support/network_members.h"

namespace zorvak::testing {
namespace {

class Finder {
 public:
  template <class T>
  void visit(const std::string& name, const T& value) {
    // Decided at compile time: for an integer, a string or a structure without its own overload
    // the body is dropped, so std::isfinite is never instantiated for a type it does not take.
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(value)) {
        note(name, value);
        close();
      }
    }
  }

  template <class T, Index Lo, Index Hi>
  void visit(const std::string& name, const Table1<T, Lo, Hi>& t) {
    if constexpr (std::is_floating_point_v<T>) {
      for (Index i = Lo; i <= Hi; ++i)
        if (!std::isfinite(t(i))) note(name + "(" + std::to_string(i) + ")", t(i));
      // Closing here, after the last element, keeps a table to one line and starts the next member
      // at a count of 0.
      close();
    }
  }

  template <class T, Index Lo1, Index Hi1, Index Lo2, Index Hi2>
  void visit(const std::string& name, const Table2<T, Lo1, Hi1, Lo2, Hi2>& t) {
    if constexpr (std::is_floating_point_v<T>) {
      for (Index i = Lo1; i <= Hi1; ++i)
        for (Index j = Lo2; j <= Hi2; ++j)
          if (!std::isfinite(t(i, j))) note(name + "(" + std::to_string(i) + ", " + std::to_string(j) + ")", t(i, j));
      close();
    }
  }

  template <class T, Index Lo1, Index Hi1, Index Lo2, Index Hi2, Index Lo3, Index Hi3>
  void visit(const std::string& name, const Table3<T, Lo1, Hi1, Lo2, Hi2, Lo3, Hi3>& t) {
    if constexpr (std::is_floating_point_v<T>) {
      for (Index i = Lo1; i <= Hi1; ++i)
        for (Index j = Lo2; j <= Hi2; ++j)
          for (Index k = Lo3; k <= Hi3; ++k)
            if (!std::isfinite(t(i, j, k)))
              note(name + "(" + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) + ")",
                   t(i, j, k));
      close();
    }
  }

  void visit(const std::string& name, const GlViewProperties& v) {
    // The fields go through the plain visit, so each bad one gets its own line. The braced list
    // compiles only while all these fields share one type.
    for (auto [field, value] :
         {std::pair{".TranslateX", v.TranslateX}, std::pair{".TranslateY", v.TranslateY},
          std::pair{".TranslateZ", v.TranslateZ}, std::pair{".RotateX", v.RotateX}, std::pair{".RotateY", v.RotateY},
          std::pair{".RotateZ", v.RotateZ}, std::pair{".Zoom", v.Zoom}})
      visit(name + field, value);
  }

  const std::vector<std::string>& list() {
    close();
    return list_;
  }

 private:
  // The first element of a member noted in full, the others counted.
  template <class T>
  void note(const std::string& element, T value) {
    if (count_++ > 0) return;
    std::ostringstream s;
    s << element << ": " << value;
    first_ = s.str();
  }
  // Does nothing when no element was noted, so it may be called again at any time, as list() does.
  // The old first_ can stay: it is read only with a count above 0, and the next first note
  // overwrites it.
  void close() {
    if (count_ > 0) list_.push_back(count_ == 1 ? first_ : first_ + " (and " + std::to_string(count_ - 1) + " more)");
    count_ = 0;
  }

  std::vector<std::string> list_;
  std::string first_;
  int count_ = 0;
};

}  // namespace

std::vector<std::string> non_finite_values(const Network& net) {
  Finder f;
#define ZORVAK_VISIT_MEMBER(member) f.visit(#member, net.member);
  ZORVAK_NETWORK_MEMBERS(ZORVAK_VISIT_MEMBER)
#undef ZORVAK_VISIT_MEMBER
  return f.list();
}

}  // namespace zorvak::testing
