// The lock states of the keyboard as the display server keeps them.
#pragma once

#include <optional>

namespace zorvak {

struct KeyLocks {
  bool caps = false;
  bool num = false;
};

// Caps Lock and Num Lock as the X server has them locked, when the program
// runs on X11 (the xcb platform); nothing on other platforms, where Qt offers
// no way to ask.
std::optional<KeyLocks> read_key_locks();

}  // namespace zorvak
