// The command surface of the main window as data: the menu tree and the
// toolbar, each one table in display order. The main window builds its menus
// and its toolbar from these tables and from nothing else.
#pragma once

#include <cstdint>
#include <span>

namespace zorvak {

// Index of an item that is not an element of a menu array.
inline constexpr std::int16_t kNoIndex = -1;

// Designed state of a menu item other than visible, enabled and unchecked.
namespace menu_flag {
inline constexpr unsigned Hidden = 1;
inline constexpr unsigned Disabled = 2;
inline constexpr unsigned Checked = 4;
inline constexpr unsigned Checkable = 8;  // shows a check mark when its handler sets one
}  // namespace menu_flag

struct MenuEntry {
  int level;             // 0 a top menu, 1 its item, 2 an item of a sub-menu
  const char* name;      // the item's name; every element of a menu array shares it
  std::int16_t index;    // element of a menu array, or kNoIndex
  const char* caption;   // as displayed, '&' before the access key; "-" a separator
  const char* shortcut;  // in QKeySequence's portable text, "" for none
  unsigned flags;        // menu_flag values
};

// An item followed by items of a deeper level is a menu of its own (a top
// menu or a sub-menu); every other item but a separator runs a command.
std::span<const MenuEntry> menu_table();

struct ToolbarEntry {
  int position;         // 1..21, left to right
  const char* key;      // the command key; "" for a separator
  const char* tooltip;  // "" for a separator
  int picture;          // number of its picture, 1..15; 0 for a separator
};

std::span<const ToolbarEntry> toolbar_table();

}  // namespace zorvak
