/*
 * Empties the network tables, lays down file defaults and derives the values that follow from what
 * was read, in that order around the reading of a data file. The clearing loops run over table
 * capacity, so leftovers beyond the current counts go too, while the intake and main-fan defaults
 * and the derivations run over the counts held in the Network. The empty_ functions are shared
 * building blocks that reset a single record and leave the network's totals alone.
 */
#include "model/clear_data.h"

#include <cmath>
#include <string>

#include "model/conversions/number_text.h"
#include "model/data_defaults.h"
#include "model/derived_data.h"
#include "model/network/lookup_tables.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"

namespace zorvak {
namespace {

const std::string twelve_blanks(12, ' ');

// ---- Clear_All_Data: the tables of the network ------------------------------

void clear_intakes_and_main_fans(Network& net) {
  for (Index i = 1; i <= capacity::main_fans; ++i) {
    net.Intake_Node(i) = 0;
    net.Intake_Comm(i).clear();

    empty_main_fan_panel(net, i);
    empty_main_fan(net, i);
    // Points 1..20: the constant term MFan_Coef(i, 0) is set by the file's
    // defaults and coefficients section, not here.
    for (Index j = 1; j <= capacity::fan_points; ++j) net.MFan_Coef(i, j) = 0.0f;
    clear_pictures(net.Intake_Picture, i);
    clear_pictures(net.Intake_Row_Picture, i);
  }
}

// Airway_Shape and Airway_Height are left: every airway line of a file sets them.
void clear_nodes_and_airways(Network& net) {
  for (Index n = 1; n <= capacity::nodes; ++n) {
    // Goes through every slot the table has, not just the node's junction count, so a slot left
    // over from a larger junction is emptied as well.
    for (Index k = 1; k <= capacity::junction_slots; ++k) {
      net.Junc_Node(n, k) = 0;
      net.Node_Row_Junc(n, k) = 0;
      net.Airway_Type(n, k) = 0;
      net.Airway_Resist(n, k) = 0.0f;
      net.Airway_Area(n, k) = 0.0f;
      net.Airway_Peri(n, k) = 0.0f;
      net.Airway_Length(n, k) = 0.0f;
      net.Airway_Time(n, k) = 0.0f;
      net.Airway_Heat(n, k) = 0.0f;
      net.Airway_Wet(n, k) = 0.0f;
      net.Airway_Kind(n, k) = 0;
      net.Airway_Wind(n, k) = 0;
      net.Airway_Fric(n, k) = 0.0f;
      net.Airway_Stop(n, k) = 0;
      net.Airway_Flow_Sign(n, k) = 0;
      net.Airway_Comm(n, k) = twelve_blanks;
      for (Index p = 1; p <= capacity::pictures; ++p) net.Airway_Picture(n, k, p).clear();
    }
    empty_node_record(net, n);
    net.Node_Kind(n) = node_kind::Ordinary;
    // Has to follow empty_node_record, which leaves the comment as an empty string; the cleared
    // network holds twelve blanks instead.
    net.Node_Comm(n) = twelve_blanks;
    clear_pictures(net.Node_Row_Picture, n);
  }
  for (Index row = 1; row <= capacity::airway_rows; ++row) {
    net.Airway_Row_Flag(row) = 0;
    clear_pictures(net.Airway_Row_Picture, row);
  }
}

void clear_thermal_rows(Network& net) {
  for (Index t = 1; t <= capacity::thermal_rows; ++t) {
    net.Thermal_Node1(t) = 0;
    net.Thermal_Node2(t) = 0;
    net.Thermal_Conduct(t) = 0.0f;
    net.Thermal_Density(t) = 0.0f;
    net.Thermal_Spec_Heat(t) = 0.0f;
    net.Thermal_Rock_Temp(t) = 0.0f;
    net.Thermal_Comm(t).clear();
  }
}

// ---- Set_Default_Data: the node records ---------------------------------------

void default_nodes(Network& net) {
  for (Index n = 1; n <= capacity::nodes; ++n) {
    empty_node_record(net, n);
    net.CAD_X(n) = 0.0f;
    net.CAD_Y(n) = 0.0f;
    // empty_node_record has just set Node_NJunc to 0, so the count can't bound this loop; it takes
    // the full slot capacity.
    for (Index k = 1; k <= capacity::junction_slots; ++k)
      for (Index p = 1; p <= capacity::pictures; ++p) net.Airway_Picture(n, k, p).clear();
  }
}

// ---- After_Read_Data ----------------------------------------------------------

// The airways, the base temperatures of the seasonal calculation, the air
// densities the seasonal calculation weighs the flows by (a file holds none)
// and the wet-bulb temperatures of the nodes.
void derive_nodes(Network& net) {
  for (Index n = 1; n <= net.NNode; ++n) {
    // Set before the junction test below, so a node without airways gets its base temperature too.
    // With Annual_Mode 1 each node keeps its own temperature as the base; otherwise all of them
    // start from the intake temperature.
    net.Node_Temp_Annual(n) = net.Annual_Mode == 1 ? net.Node_Temp(n) : net.Intake_Temp;
    if (net.Node_NJunc(n) <= 0) continue;
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      net.Airway_Type(n, k) = element_kind_by_resistance(net, net.Airway_Resist(n, k));
      // An exact zero means the perimeter is still to be derived; a nonzero value from the file is
      // kept. Area and shape must already be filled in.
      if (net.Airway_Peri(n, k) == 0.0f)
        net.Airway_Peri(n, k) = perimeter_by_shape(net.Airway_Area(n, k), net.Airway_Shape(n, k));
      net.Airway_Temp_Annual(n, k) = net.Annual_Mode == 1 ? net.Airway_Temp(n, k) : net.Intake_Temp;
      net.Airway_Density(n, k) = airway_density(net, n, k);
    }
    net.Node_Used(n) = 1;
    net.Node_WBT(n) = node_wet_bulb(net, n);
  }
}

// Node kinds, panel copy, pressures and revolution ratios of the main fans.
void derive_main_fans(Network& net) {
  for (Index f = 1; f <= net.NMain_Fan; ++f) {
    // The suction node serves as an index into the node tables, so fans 1..NMain_Fan must have
    // valid suction nodes before this runs.
    const std::int16_t suction = net.MFan_Suction(f);
    net.Node_Kind(suction) = main_fan_node_kind(net, f);
    copy_fan_set_to_panel(net, f);
    // The panel holds flow and head points as text, so the numbers pass through plain_text on the
    // way.
    copy_fan_point_texts(net, f, plain_text);
    net.MFan_Press(f) = main_fan_pressure(net, f);
    net.MFan_Rev_Ratio(f) = revolution_ratio(net, f);
    net.Node_Used(suction) = 1;
  }
}

}  // namespace

void empty_main_fan(Network& net, Index fan) {
  net.MFan_Suction(fan) = 0;
  net.MFan_Discharge(fan) = 0;
  net.MFan_Std_Rev(fan) = 0.0f;
  net.MFan_Drv_Rev(fan) = 0.0f;
  net.MFan_Rev_Ratio(fan) = 0.0f;
  net.MFan_Limit_Flow(fan) = 0.0f;
  net.MFan_Comm(fan).clear();
  clear_pictures(net.MFan_Picture, fan);
  net.MFan_NPoint(fan) = 0;
  // MFan_NPoint is already 0 here, so the loop clears all points up to the capacity rather than up
  // to the count.
  for (Index j = 1; j <= capacity::fan_points; ++j) {
    net.MFan_Q(fan, j) = 0.0f;
    net.MFan_H(fan, j) = 0.0f;
  }
}

void empty_main_fan_panel(Network& net, Index fan) {
  net.Edit_MFan_Suction(fan) = 0;
  net.Edit_MFan_Discharge(fan) = 0;
  net.Edit_MFan_Std_Rev(fan) = 0.0f;
  net.Edit_MFan_Drv_Rev(fan) = 0.0f;
  net.Edit_MFan_Limit_Flow(fan) = 0.0f;
  net.Edit_MFan_Comm(fan).clear();
  net.Edit_MFan_Surface(fan) = 0;
  net.Edit_MFan_NPoint(fan) = 0;
  for (Index j = 1; j <= capacity::fan_points; ++j) {
    net.Edit_MFan_Q_Text(fan, j).clear();
    net.Edit_MFan_H_Text(fan, j).clear();
  }
}

void empty_assist_fan(Network& net, Index fan) {
  net.AFan_Suction(fan) = 0;
  net.AFan_Discharge(fan) = 0;
  net.AFan_Head(fan) = 0.0f;
  net.AFan_Flow(fan) = 0.0f;
  net.AFan_Comm(fan).clear();
  clear_pictures(net.AFan_Picture, fan);
  clear_pictures(net.AFan_Row_Picture, fan);
}

void empty_node_record(Network& net, Index n) {
  net.Node_NJunc(n) = 0;
  net.Node_NRow(n) = 0;
  net.Node_Used(n) = 0;
  net.Node_Elev(n) = 0;
  net.Node_EW(n) = 0;
  net.Node_SN(n) = 0;
  net.Node_Comm(n).clear();
  clear_pictures(net.Node_Picture, n);
}

void Clear_All_Data(Network& net, const std::function<void()>& unload_child_windows) {
  net.CAD_Exist = 0;
  net.Result_Exist = 0;
  net.Annual_Done = 0;
  net.Thermal_Exist = 0;
  net.Opt_Calc_Range = 0;
  net.Opt_Move_Sel = 0;
  // The graphic window's picture belongs to the network it showed.
  net.Graph_Opened = 0;
  for (Index i = 1; i <= capacity::pictures; ++i) net.Network_Picture(i).clear();

  clear_intakes_and_main_fans(net);
  for (Index a = 1; a <= capacity::assist_fans; ++a) empty_assist_fan(net, a);
  clear_nodes_and_airways(net);
  clear_thermal_rows(net);

  // One intake and one main fan remain in the counts, though their entries are now empty with node
  // numbers of 0. The loops above use capacities, so they don't depend on these counts.
  net.NIntake = 1;
  net.NMain_Fan = 1;
  net.NAssist_Fan = 0;
  net.NThermal = 0;

  // Comes last, so the windows close when the tables are already empty. The test is needed because
  // calling an empty std::function throws.
  if (unload_child_windows) unload_child_windows();
}

void Set_Default_Data(Network& net) {
  net.CAD_Exist = 0;
  net.Result_Exist = 0;
  net.Annual_Done = 0;
  for (Index i = 1; i <= capacity::title_lines; ++i) net.Title_Line(i).clear();

  default_nodes(net);

  // The counts must be right before this call: straight after Clear_All_Data both NIntake and
  // NMain_Fan are 1, so only intake 1 and main fan 1 would receive defaults.
  for (Index i = 1; i <= net.NIntake; ++i) set_file_intake_defaults(net, i);
  set_file_option_defaults(net);
  for (Index f = 1; f <= net.NMain_Fan; ++f) {
    set_file_fan_curve_defaults(net, f);
    set_file_fan_point_defaults(net, f);
    set_file_fan_set_defaults(net, f);
  }
  set_default_calc_parameters(net);
  set_file_view_defaults(net);
}

void After_Read_Data(Network& net) {
  // Resets the kinds before anything is derived, so no mark from an earlier run survives. It must
  // stay ahead of mark_intake_nodes and derive_main_fans, because running it later would wipe the
  // node kinds they set.
  for (Index n = 1; n <= net.NNode; ++n) {
    net.Node_Kind(n) = node_kind::Ordinary;
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) net.Airway_Type(n, k) = element_kind::Open;
  }
  net.Max_Node_No = net.NNode;
  net.NMain_Fan_Edit = net.NMain_Fan;

  derive_nodes(net);
  set_temperature_range(net);
  mark_intake_nodes(net);
  // Follows mark_intake_nodes, so a node that is both an intake and a fan's suction node ends with
  // the kind main_fan_node_kind gives.
  derive_main_fans(net);
  mark_assist_fan_airways(net);
}

}  // namespace zorvak
