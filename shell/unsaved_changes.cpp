#include "shell/unsaved_changes.h"

#include <exception>
#include <string>

#include "messages/calc_file_messages.h"
#include "model/ver6/ver6_file.h"
#include "platform/core/services.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The data of the network as a save would write them; empty when the network
// cannot be written (a value too wide for its field), which no saved network
// gives.
std::string data_text(const Network& net) {
  try {
    return ver6_data_text(net);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void remember_saved_network() { current_data_file().saved_data = data_text(the_network()); }

bool network_changed_since_saved() {
  const std::optional<std::string>& saved = current_data_file().saved_data;
  if (!saved) return false;
  if (shell_registry().has_unchecked_edits()) return true;
  const std::string now = data_text(the_network());
  return now.empty() || now != *saved;
}

bool save_changes_first() {
  if (!network_changed_since_saved()) return true;
  std::int16_t answer = answer::Cancel;
  Msg_Save_Changes(answer);
  if (answer == answer::No) return true;
  if (answer != answer::Yes) return false;
  zorvak60().mnuFileComSave_Click();
  // A save cancelled in its file box, or one that failed, or a data check on
  // the way that refused an edit, leaves changes unsaved: the command stops.
  return !network_changed_since_saved();
}

}  // namespace zorvak
