#include "cad/cad_generation.h"

#include <exception>
#include <string>

#include "cad/cad_view.h"
#include "database/data_check_command.h"
#include "database/data_pages.h"
#include "messages/calc_file_messages.h"
#include "model/derived_data.h"
#include "model/network/lookup_tables.h"
#include "model/ver5/component_files.h"
#include "platform/core/error.h"
#include "platform/core/program_title.h"
#include "platform/core/services.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"

namespace zorvak {
namespace {

constexpr const char* kBackupName = "bakfile";
constexpr char CR = '\r';

bool replace_present_positions() {
  const std::string question = std::string("Clear Present CAD Data. Are you sure ?") + CR +
                               "  If you select 'Yes' button," + CR + "bleak your pre CAD data file, " + CR +
                               "and create new CAD data from graphic data.";
  return message_box().show({question, kProgramTitle, MsgButtons::YesNo, MsgIcon::Question, MsgDefault::First, true,
                             ""}) == answer::Yes;
}

// The folder of the backup: where the user keeps the data files, else the
// program's own writable folder, never whatever folder happens to be current.
std::string backup_folder() {
  const std::string& data = last_data_folder();
  return data.empty() ? program_folder().writable_folder() : data;
}

bool back_up_positions(const Network& net) {
  const std::string folder = backup_folder();
  try {
    Write_CAD_File(net, folder, kBackupName);
    return true;
  } catch (const std::exception& e) {
    mouse_pointer().set(pointer::Default);
    Msg_Failed_Command("Create CAD Data", e.what(), file_of(e, folder + kBackupName + ".cad"));
    return false;
  }
}

void mark_nodes_used(Network& net) {
  for (Index n = 1; n <= net.NNode; ++n) net.Node_Used(n) = net.Node_NJunc(n) >= 1 ? 1 : 0;
}

void set_node_kinds(Network& net) {
  for (Index i = 1; i <= net.NIntake; ++i) net.Node_Kind(net.Intake_Node(i)) = node_kind::Intake;
  for (Index f = 1; f <= net.NMain_Fan; ++f) net.Node_Kind(net.MFan_Suction(f)) = main_fan_node_kind(net, f);
}

}  // namespace

bool Generate_CAD_Data() {
  Network& net = the_network();
  if (net.CAD_Exist != 0 && !replace_present_positions()) return false;
  // The nodes in use and the element kinds change: the tables are refilled
  // from the network, so what they hold unchecked is stored first.
  if (!Check_Data_Before_Change(false)) return false;
  if (!back_up_positions(net)) return false;
  mark_nodes_used(net);
  // Metres reach beyond the positions the data file keeps; in the picture's
  // square the new plan can be saved at once.
  Lay_Out_CAD_Nodes(net);
  set_node_kinds(net);
  derive_element_kinds(net);
  net.CAD_Exist = -1;
  Show_Network_Tables();
  message_box().show(
      {"Generate CAD Data !", kProgramTitle, MsgButtons::OkOnly, MsgIcon::Exclamation, MsgDefault::First, true, ""});
  return true;
}

}  // namespace zorvak
