#include "shell/unsaved_changes.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "messages/calc_file_messages.h"
#include "model/kept_cad_positions.h"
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
// gives. CAD positions the file cannot keep (a file written by another
// program, read as it stands) stand as 0 in the data and follow them as their
// bits: a network opened with them is as it was read, and a move of one of
// them is a change.
std::string data_text(const Network& net) {
  try {
    if (net.CAD_Exist == 0 || first_node_not_kept(net) == 0) return ver6_data_text(net);
    const std::unique_ptr<Network> kept = net.clone();
    zero_unkept_cad_positions(*kept);
    std::string text = ver6_data_text(*kept);
    for (std::int16_t n = first_node_not_kept(net); n <= net.NNode; ++n) {
      if (cad_node_kept(net, n)) continue;
      text += "CAD position beyond the file " + std::to_string(n) + " " +
              std::to_string(std::bit_cast<std::uint32_t>(net.CAD_X(n))) + " " +
              std::to_string(std::bit_cast<std::uint32_t>(net.CAD_Y(n))) + "\n";
    }
    return text;
  } catch (const std::exception&) {
    return {};
  }
}

// The members of `from` into `to`.
template <class... Members>
void copy_members(const Network& from, Network& to, Members... members) {
  ((to.*members = from.*members), ...);
}

}  // namespace

void remember_saved_network() { current_data_file().saved_network = the_network().clone(); }

void take_derived_view(const Network& net, DerivedView part) {
  Network* saved = current_data_file().saved_network.get();
  if (saved == nullptr || &net != &the_network()) return;
  switch (part) {
    case DerivedView::FarLength:
      copy_members(net, *saved, &Network::Far_Length);
      break;
    case DerivedView::CameraRanges:
      copy_members(net, *saved, &Network::Trans_EW_Range, &Network::Trans_NS_Range, &Network::Trans_Elev_Range,
                   &Network::Rot_EW_Range, &Network::Rot_SN_Range, &Network::Rot_Ver_Range, &Network::Zoom_Range,
                   &Network::Far_Length, &Network::Airway_Dia_Times);
      break;
    case DerivedView::Camera:
      copy_members(net, *saved, &Network::Camera_TX, &Network::Camera_TY, &Network::Camera_TZ, &Network::Camera_RX,
                   &Network::Camera_RY, &Network::Camera_RZ, &Network::Camera_Zoom);
      break;
  }
}

bool network_changed_since_saved() {
  const Network* saved = current_data_file().saved_network.get();
  if (saved == nullptr) return false;
  if (shell_registry().has_unchecked_edits()) return true;
  const std::string now = data_text(the_network());
  return now.empty() || now != data_text(*saved);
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
