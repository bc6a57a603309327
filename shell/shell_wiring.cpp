#include "shell/shell_wiring.h"

#include <exception>
#include <string>

#include "messages/calc_file_messages.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

using Handler = void (ZORVAK60::*)();

struct Registration {
  const char* name;
  Handler handler;
};

const Registration kHandlers[] = {
    {"mnuFileComNew_Click", &ZORVAK60::mnuFileComNew_Click},
    {"mnuFileComOpen_Click", &ZORVAK60::mnuFileComOpen_Click},
    {"mnuFileComSave_Click", &ZORVAK60::mnuFileComSave_Click},
    {"mnuFileComSaveAs_Click", &ZORVAK60::mnuFileComSaveAs_Click},
    {"mnuFileComImport_Click", &ZORVAK60::mnuFileComImport_Click},
    {"mnuFileComExport_Click", &ZORVAK60::mnuFileComExport_Click},
    {"mnuFileComPrint_Click", &ZORVAK60::mnuFileComPrint_Click},
    {"mnuFileComExit_Click", &ZORVAK60::mnuFileComExit_Click},
    {"mnuEditComCut_Click", &ZORVAK60::mnuEditComCut_Click},
    {"mnuEditComCopy_Click", &ZORVAK60::mnuEditComCopy_Click},
    {"mnuEditComPaste_Click", &ZORVAK60::mnuEditComPaste_Click},
    {"mnuEditComPasteIns_Click", &ZORVAK60::mnuEditComPasteIns_Click},
    {"mnuEditComInsert1_Click", &ZORVAK60::mnuEditComInsert1_Click},
    {"mnuEditComDel1_Click", &ZORVAK60::mnuEditComDel1_Click},
    {"mnuEditComInserts_Click", &ZORVAK60::mnuEditComInserts_Click},
    {"mnuEditComDels_Click", &ZORVAK60::mnuEditComDels_Click},
    {"mnuOptionComFont_Click", &ZORVAK60::mnuOptionComFont_Click},
    {"mnuHelpComZOR_Click", &ZORVAK60::mnuHelpComZOR_Click},
    {"mnuHelpComAbout_Click", &ZORVAK60::mnuHelpComAbout_Click},
};

// The caption of the menu item behind "<name>_Click" or "<name>_Click(<index>)",
// without its access key and trailing dots; empty when there is none.
std::string menu_caption(const std::string& command) {
  std::string name = command;
  std::int16_t index = kNoIndex;
  if (const std::size_t open = name.find('('); open != std::string::npos) {
    try {
      index = static_cast<std::int16_t>(std::stoi(name.substr(open + 1)));
    } catch (const std::exception&) {
      return {};
    }
    name.resize(open);
  }
  name.resize(name.size() - std::string("_Click").size());
  ZORVAK60* window = zorvak60_if_loaded();
  if (window == nullptr) return {};
  try {
    return window->item_caption(name, index);
  } catch (const std::exception&) {
    return {};
  }
}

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
    registry.set_command(r.name, [handler] { (zorvak60().*handler)(); });
  }
  registry.set_indexed_command("mnuFileComPrefile_Click",
                               [](std::int16_t index) { zorvak60().mnuFileComPrefile_Click(index); });
  registry.set_key_command("tlbZORVAK_ButtonClick",
                           [](const std::string& key) { zorvak60().tlbZORVAK_ButtonClick(key); });
}

}  // namespace zorvak
