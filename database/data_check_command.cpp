#include "database/data_check_command.h"

#include <QTabBar>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "database/airway_node_checks.h"
#include "database/assist_fan_check.h"
#include "database/cad_position_check.h"
#include "database/cell_editing.h"
#include "database/data_pages.h"
#include "database/edited_since_check.h"
#include "database/intake_check.h"
#include "database/main_fan_checks.h"
#include "database/mdi_data.h"
#include "database/network_builder.h"
#include "database/thermal_check.h"
#include "engine/fan_curve.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/derived_data.h"
#include "model/network/network.h"
#include "model/network_refusals.h"
#include "model/ver6/ver6_fields.h"
#include "platform/core/services.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// Every main fan's panel checks in turn, and its comment, which the data
// file keeps on its line; false at the first failure.
bool main_fans_accepted(const Network& net, std::int16_t& flag) {
  using FanCheck = void (*)(std::int16_t, std::int16_t&);
  constexpr FanCheck kChecks[] = {Check_Main_Fan_Suction, Check_Main_Fan_Discharge, Check_Standard_Rev,
                                  Check_Driving_Rev,      Check_Fan_Limit,          Check_Fan_HQ};
  for (std::int16_t k = 1; k <= net.NMain_Fan; ++k) {
    for (FanCheck check : kChecks) {
      check(k, flag);
      if (flag != 0) return false;
    }
    if (!text_kept_on_line(net.Edit_MFan_Comm(k))) {
      Msg_Text_Not_Kept("'Comm.' Field", "Main Fan No." + std::to_string(k), 0);
      flag = 1;
      return false;
    }
  }
  return true;
}

// The mine's name and the revision date, each a line of its own in the data
// file; false after the message naming the field the file cannot keep.
bool basic_data_kept(const Network& net) {
  if (!text_kept_as_line(net.Mine_Name)) {
    Msg_Text_Not_Kept("'Name of Mine' Field", "Basic Data", 0);
    return false;
  }
  if (!text_kept_as_line(net.Revised_Date)) {
    Msg_Text_Not_Kept("'Revised Date' Field", "Basic Data", 0);
    return false;
  }
  return true;
}

// A rebuild leaves every node of kind 0 and the stores mark only the tables
// they store: the kinds are set afresh from all intakes and main fans, so an
// untouched fan keeps its kind and a removed intake or fan leaves none.
void mark_node_kinds(Network& net) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) net.Node_Kind(n) = 0;
  mark_intake_nodes(net);
  for (std::int16_t k = 1; k <= net.NMain_Fan; ++k) {
    const std::int16_t s = net.MFan_Suction(k);
    if (s >= 1 && s <= net.NNode) net.Node_Kind(s) = main_fan_node_kind(net, k);
  }
}

// Whether any node 1..NNode holds an airway.
bool has_airway(const Network& net) {
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    if (net.Node_NJunc(n) > 0) return true;
  return false;
}

// The edit flags of the six tables, as one value.
constexpr std::int16_t Network::*kEditFlags[] = {&Network::Edit_Flag_Node,      &Network::Edit_Flag_Airway,
                                                 &Network::Edit_Flag_Inlet,     &Network::Edit_Flag_MainFan,
                                                 &Network::Edit_Flag_AssistFan, &Network::Edit_Flag_Thermal};
using EditFlags = std::array<std::int16_t, std::size(kEditFlags)>;

EditFlags edit_flags(const Network& net) {
  EditFlags flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = net.*kEditFlags[i];
  return flags;
}

void set_edit_flags(Network& net, const EditFlags& flags) {
  for (std::size_t i = 0; i < flags.size(); ++i) net.*kEditFlags[i] = flags[i];
}

void mark_edited(EditFlags& flags, std::int16_t Network::*flag) {
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (kEditFlags[i] == flag) flags[i] = 1;
}

// The steps of the command after the mine name; false when a table failed.
// `after_refusal` takes the edit flags a failure leaves: those the run found,
// with the airway table marked when a node was left with one airway, so that
// the next run rebuilds it.
bool check_tables(MDIData& window, Network& net, EditFlags& after_refusal) {
  // Taken before any step runs: a step may set the flags of others.
  const std::int16_t airway_edited = net.Edit_Flag_Airway;
  const std::int16_t stored_nodes_edited = net.Edit_Flag_Airway + net.Edit_Flag_Inlet + net.Edit_Flag_MainFan;
  std::int16_t flag = 0;

  if (net.Edit_Flag_Node == 1) {
    Check_Node_Position(flag);
    if (flag != 0) return false;
    Show_Node_Grid();
  }
  if (net.Edit_Flag_Airway == 1) {
    Reset_Row_Flags();
    Check_Airway_Rows(flag);
    if (flag != 0) return false;
    Make_Network();
    Show_Airway_Grid();
    Show_Node_Grid();
  }
  if (net.Edit_Flag_Inlet == 1) {
    Check_Intake(flag);
    if (flag != 0) return false;
    Store_Inlets();
  }
  if (net.Edit_Flag_MainFan == 1) {
    const int tab = window.tabFan->currentIndex();
    if (tab >= 0) Store_Fan_HQ(static_cast<std::int16_t>(tab + 1));
    if (!main_fans_accepted(net, flag)) return false;
    for (std::int16_t k = 1; k <= net.NMain_Fan; ++k) {
      Set_Main_Fan_Nodes(k);
      Calc_Rev_Ratio(net, k);
    }
    // The panel shows its fan's values as the checks keep them.
    if (tab >= 0) Show_Main_Fan(static_cast<std::int16_t>(tab + 1));
  }
  if (net.Edit_Flag_AssistFan + airway_edited > 0) {
    Check_Assist_Fan(flag);
    if (flag != 0) return false;
    Store_Assist_Fans();
    Show_Assist_Fan_Grid();
  }
  if (net.Edit_Flag_Thermal + airway_edited > 0) {
    Check_Thermal(flag);
    if (flag != 0) return false;
    Store_Thermal();
    Show_Thermal_Grid();
  }
  if (stored_nodes_edited > 0) {
    Check_Single_Airway_Nodes(flag);
    if (flag != 0) {
      mark_edited(after_refusal, &Network::Edit_Flag_Airway);
      return false;
    }
  }
  // A network without airways leaves the flow calculation nothing to solve.
  if (!has_airway(net)) {
    Msg_No_Airway();
    return false;
  }
  // Every part of the network must be reached from an intake or a main fan,
  // or the flow calculation could give it no pressures.
  if (refuse_unreached_node(net)) return false;
  return true;
}

}  // namespace

void mnuDataComCheck_Click() {
  if (!Commit_Edit_Box()) return;
  // A window loaded here shows empty tables: they are filled from the network
  // first, or a table flagged edited would be read as emptied.
  const bool was_open = MDIData::instance() != nullptr;
  MDIData& window = MDIData::loaded();
  if (!was_open) Show_All_Data();
  Network& net = the_network();
  // The thermal check marks every table edited when it starts. A run that
  // stops puts the flags back as it found them: a table no one edited would
  // otherwise count as edited until a check passes, and the network as
  // changed since it was read or saved.
  EditFlags after_refusal = edit_flags(net);
  {
    HourglassPointer hourglass;
    // The field's change handling cuts or pads the name to its 12 characters.
    window.txtMine_Change();
    if (!basic_data_kept(net) || !check_tables(window, net, after_refusal) || !Check_CAD_Positions(net)) {
      set_edit_flags(net, after_refusal);
      return;
    }
    mark_node_kinds(net);
  }
  Msg_Data_OK();
  net.Edit_Flag_Node = 0;
  net.Edit_Flag_Airway = 0;
  net.Edit_Flag_MainFan = 0;
  net.Edit_Flag_AssistFan = 0;
  net.Edit_Flag_Thermal = 0;
  ++net.Check_Count;
  remember_stored_tables();
}

bool Check_Data_Before_Change(bool ask_always) {
  if (!Commit_Edit_Box()) return false;
  const bool edited = tables_edited_since_check();
  if (!ask_always && !edited) return true;
  std::int16_t answer = 0;
  Msg_Do_Check_Data(answer);
  if (answer == zorvak::answer::Cancel) return false;
  if (!edited) return true;
  Network& net = the_network();
  const std::int16_t checks = net.Check_Count;
  mnuDataComCheck_Click();
  return net.Check_Count != checks;
}

}  // namespace zorvak
