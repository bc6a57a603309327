/*
 * Joins the main window to the registry in two ways. Each of the window's handlers is stored as a
 * closure that fetches the window when the command runs and calls the handler on it, so nothing
 * here holds a window pointer. For commands that nobody registered, a hook filters the reported
 * names and shows a message with the caption of the menu item, read from the main window if it is
 * loaded.
 */
#include "shell/shell_wiring.h"

#include <exception>
#include <string>

#include "messages/calc_file_messages.h"
#include "shell/command_names.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

using Handler = void (ZORVAK60::*)();

struct Registration {
  const char* name;
  Handler handler;
};

// Handlers without arguments; those that take an index or a key have another signature and are
// registered one by one in register_shell.
const Registration kHandlers[] = {
    {command_name::mnuFileComNew_Click, &ZORVAK60::mnuFileComNew_Click},
    {command_name::mnuFileComOpen_Click, &ZORVAK60::mnuFileComOpen_Click},
    {command_name::mnuFileComSave_Click, &ZORVAK60::mnuFileComSave_Click},
    {command_name::mnuFileComSaveAs_Click, &ZORVAK60::mnuFileComSaveAs_Click},
    {command_name::mnuFileComImport_Click, &ZORVAK60::mnuFileComImport_Click},
    {command_name::mnuFileComExport_Click, &ZORVAK60::mnuFileComExport_Click},
    {command_name::mnuFileComPrint_Click, &ZORVAK60::mnuFileComPrint_Click},
    {command_name::mnuFileComExit_Click, &ZORVAK60::mnuFileComExit_Click},
    {command_name::mnuEditComCut_Click, &ZORVAK60::mnuEditComCut_Click},
    {command_name::mnuEditComCopy_Click, &ZORVAK60::mnuEditComCopy_Click},
    {command_name::mnuEditComPaste_Click, &ZORVAK60::mnuEditComPaste_Click},
    {command_name::mnuEditComPasteIns_Click, &ZORVAK60::mnuEditComPasteIns_Click},
    {command_name::mnuEditComInsert1_Click, &ZORVAK60::mnuEditComInsert1_Click},
    {command_name::mnuEditComDel1_Click, &ZORVAK60::mnuEditComDel1_Click},
    {command_name::mnuEditComInserts_Click, &ZORVAK60::mnuEditComInserts_Click},
    {command_name::mnuEditComDels_Click, &ZORVAK60::mnuEditComDels_Click},
    {command_name::mnuOptionComFont_Click, &ZORVAK60::mnuOptionComFont_Click},
    {command_name::mnuHelpComZOR_Click, &ZORVAK60::mnuHelpComZOR_Click},
    {command_name::mnuHelpComAbout_Click, &ZORVAK60::mnuHelpComAbout_Click},
};

// The caption of the menu item behind "<name>_Click" or "<name>_Click(<index>)",
// without its access key and trailing dots; empty when there is none.
std::string menu_caption(const std::string& command) {
  std::string name = command;
  std::int16_t index = kNoIndex;
  // With "mnuDataCalc_Click(3)" the index becomes 3, since stoi stops at the closing bracket, and
  // the name ends as "mnuDataCalc". A quoted key in the brackets makes stoi throw, which gives an
  // empty caption.
  if (const std::size_t open = name.find('('); open != std::string::npos) {
    try {
      index = static_cast<std::int16_t>(std::stoi(name.substr(open + 1)));
    } catch (const std::exception&) {
      return {};
    }
    name.resize(open);
  }
  // Needs a name that ends in "_Click", or the size would wrap or the wrong letters go; the hook
  // checks this with is_user_command before it calls.
  name.resize(name.size() - std::string("_Click").size());
  ZORVAK60* window = zorvak60_if_loaded();
  if (window == nullptr) return {};
  // A failed lookup must not hide the report, so it gives an empty caption and the message is
  // still called.
  try {
    return window->item_caption(name, index);
  } catch (const std::exception&) {
    return {};
  }
}

// Without a bracket, find gives npos and substr takes the whole text. The length test wants at
// least one character before "_Click".
bool is_user_command(const std::string& what) {
  const std::size_t end = what.find('(');
  const std::string name = what.substr(0, end);
  return name.size() > 6 && name.compare(name.size() - 6, 6, "_Click") == 0;
}

}  // namespace

void announce_unbuilt_commands(ShellRegistry& registry) {
  registry.set_unhandled_hook([](const std::string& what) {
    if (is_user_command(what)) Msg_Not_Available(menu_caption(what));
  });
}

void register_shell(ShellRegistry& registry) {
  for (const Registration& r : kHandlers) {
    const Handler handler = r.handler;
    // The member pointer is captured by value, and zorvak60() is called on each run rather than at
    // registration.
    registry.set_command(r.name, [handler] { (zorvak60().*handler)(); });
  }
  registry.set_indexed_command(command_name::mnuFileComPrefile_Click,
                               [](std::int16_t index) { zorvak60().mnuFileComPrefile_Click(index); });
  registry.set_key_command(command_name::tlbZORVAK_ButtonClick,
                           [](const std::string& key) { zorvak60().tlbZORVAK_ButtonClick(key); });
}

}  // namespace zorvak
