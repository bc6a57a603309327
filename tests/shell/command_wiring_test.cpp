// After the program's own wiring, every command surface reaches its code:
// each menu item and toolbar button a handler, each name the windows run
// through the registry (the analysis window's buttons among them) a
// registration, each dialog name a dialog. A misspelt name is caught.
#include <gtest/gtest.h>

#include <QWidget>
#include <span>
#include <string>
#include <vector>

#include "shell/command_names.h"
#include "shell/menu_table.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::ShellTest;

class CommandWiring : public ShellTest {};

// The items of a menu table that run a command (neither a menu of their own
// nor a separator) and whose command has no handler.
std::vector<std::string> unwired_menu_items(const ZORVAK60& w, std::span<const MenuEntry> table) {
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MenuEntry& e = table[i];
    const bool opens_a_menu = i + 1 < table.size() && table[i + 1].level > e.level;
    if (opens_a_menu || std::string(e.caption) == "-") continue;
    if (!w.command_wired(e.name)) missing.emplace_back(e.name);
  }
  return missing;
}

// The toolbar keys that run no menu item whatever window is active, and the
// menu items they run that have no handler.
std::vector<std::string> unwired_toolbar_keys(const ZORVAK60& w, const std::vector<std::string>& keys) {
  std::vector<std::string> missing;
  for (const std::string& key : keys) {
    if (key == "rect") continue;  // a mouse mode of the picture, set by the toolbar itself
    bool runs_one = false;
    for (const char* kind : {"", "database", "analysis", "graphic", "cad"}) {
      const char* item = ZORVAK60::toolbar_menu_item(key, kind);
      if (item == nullptr) continue;
      runs_one = true;
      if (!w.command_wired(item)) missing.push_back(key + " -> " + item);
    }
    if (!runs_one) missing.push_back(key);
  }
  return missing;
}

std::vector<std::string> toolbar_keys() {
  std::vector<std::string> keys;
  for (const ToolbarEntry& e : toolbar_table())
    if (*e.key != '\0') keys.emplace_back(e.key);
  return keys;
}

TEST_F(CommandWiring, EveryMenuItemReachesAHandler) {
  ZORVAK60& w = zorvak60();
  EXPECT_EQ(unwired_menu_items(w, menu_table()), std::vector<std::string>{});

  std::vector<MenuEntry> misspelt(menu_table().begin(), menu_table().end());
  for (MenuEntry& e : misspelt)
    if (std::string(e.name) == "mnuDataComCheck") e.name = "mnuDataComChek";
  EXPECT_EQ(unwired_menu_items(w, misspelt), std::vector<std::string>{"mnuDataComChek"});
}

TEST_F(CommandWiring, EveryToolbarButtonReachesAHandler) {
  ZORVAK60& w = zorvak60();
  const std::vector<std::string> keys = toolbar_keys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(unwired_toolbar_keys(w, keys), std::vector<std::string>{});
  EXPECT_EQ(unwired_toolbar_keys(w, {"zoom in"}), std::vector<std::string>{"zoom in"});
}

TEST_F(CommandWiring, EveryNameRunThroughTheRegistryHasAHandler) {
  std::vector<std::string> missing;
  for (const char* name : command_name::kAll)
    if (!shell_registry().has_command(name)) missing.emplace_back(name);
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_FALSE(shell_registry().has_command("Com_Calc_Flow_click"));
}

TEST_F(CommandWiring, EveryDialogNameReachesADialog) {
  zorvak60();  // the dialogs' owner, which takes them along when it goes
  std::vector<std::string> missing;
  for (const char* name : dialog_name::kAll) {
    QWidget* dialog = shell_registry().dialog(name);
    if (dialog == nullptr) missing.emplace_back(name);
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_EQ(unhandled(), std::vector<std::string>{});

  EXPECT_EQ(shell_registry().dialog("DlgCPar"), nullptr);
  EXPECT_EQ(unhandled(), std::vector<std::string>{"DlgCPar"});
}

}  // namespace
}  // namespace zorvak
