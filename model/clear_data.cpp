#include "model/clear_data.h"

#include <cmath>
#include <string>

#include "engine/formulas/moist_air.h"
#include "model/conversions/number_text.h"
#include "model/network/lookup_tables.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"

namespace zorvak {
namespace {

const std::string twelve_blanks(12, ' ');

void clear_pictures(auto& table, Index item) {
  for (Index p = 1; p <= capacity::pictures; ++p) table(item, p).clear();
}

// ---- Clear_All_Data, steps 2-6 ----------------------------------------------

void clear_intakes_and_main_fans(Network& net) {
  for (Index i = 1; i <= capacity::main_fans; ++i) {
    net.Intake_Node(i) = 0;
    net.Intake_Comm(i).clear();

    net.Edit_MFan_Suction(i) = 0;
    net.Edit_MFan_Discharge(i) = 0;
    net.Edit_MFan_Std_Rev(i) = 0.0f;
    net.Edit_MFan_Drv_Rev(i) = 0.0f;
    net.Edit_MFan_Limit_Flow(i) = 0.0f;
    net.Edit_MFan_Comm(i).clear();
    net.Edit_MFan_NPoint(i) = 0;

    net.MFan_Suction(i) = 0;
    net.MFan_Discharge(i) = 0;
    net.MFan_Std_Rev(i) = 0.0f;
    net.MFan_Drv_Rev(i) = 0.0f;
    net.MFan_Limit_Flow(i) = 0.0f;
    net.MFan_Comm(i).clear();
    net.MFan_Rev_Ratio(i) = 0.0f;
    net.MFan_NPoint(i) = 0;

    // Points 1..20: the constant term MFan_Coef(i, 0) is set by the file's
    // defaults and coefficients section, not here.
    for (Index j = 1; j <= capacity::fan_points; ++j) {
      net.MFan_Coef(i, j) = 0.0f;
      net.MFan_Q(i, j) = 0.0f;
      net.MFan_H(i, j) = 0.0f;
      net.Edit_MFan_Q_Text(i, j).clear();
      net.Edit_MFan_H_Text(i, j).clear();
    }
    clear_pictures(net.Intake_Picture, i);
    clear_pictures(net.Intake_Row_Picture, i);
    clear_pictures(net.MFan_Picture, i);
  }
}

void clear_assist_fans(Network& net) {
  for (Index a = 1; a <= capacity::assist_fans; ++a) {
    net.AFan_Head(a) = 0.0f;
    net.AFan_Flow(a) = 0.0f;
    net.AFan_Suction(a) = 0;
    net.AFan_Discharge(a) = 0;
    net.AFan_Comm(a).clear();
    clear_pictures(net.AFan_Picture, a);
    clear_pictures(net.AFan_Row_Picture, a);
  }
}

// Airway_Shape and Airway_Height are left: every airway line of a file sets them.
void clear_nodes_and_airways(Network& net) {
  for (Index n = 1; n <= capacity::nodes; ++n) {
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
    net.Node_NJunc(n) = 0;
    net.Node_NRow(n) = 0;
    net.Node_Kind(n) = node_kind::Ordinary;
    net.Node_Used(n) = 0;
    net.Node_Elev(n) = 0;
    net.Node_EW(n) = 0;
    net.Node_SN(n) = 0;
    net.Node_Comm(n) = twelve_blanks;
    clear_pictures(net.Node_Picture, n);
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

// ---- Set_Default_Data, steps 2, 5 and 8 ---------------------------------------

void default_nodes(Network& net) {
  for (Index n = 1; n <= capacity::nodes; ++n) {
    net.Node_NRow(n) = 0;
    net.Node_NJunc(n) = 0;
    net.Node_Used(n) = 0;
    net.CAD_X(n) = 0.0f;
    net.CAD_Y(n) = 0.0f;
    net.Node_Elev(n) = 0;
    net.Node_EW(n) = 0;
    net.Node_SN(n) = 0;
    net.Node_Comm(n).clear();
    clear_pictures(net.Node_Picture, n);
    for (Index k = 1; k <= capacity::junction_slots; ++k)
      for (Index p = 1; p <= capacity::pictures; ++p) net.Airway_Picture(n, k, p).clear();
  }
}

// A flat curve of head 100 over the flows 1000..5000 m3/min.
constexpr std::int16_t default_fan_points = 5;
constexpr float default_fan_head = 100.0f;
constexpr float default_fan_flow_step = 1000.0f;
constexpr float default_fan_revolution = 500.0f;
constexpr float default_fan_limit_flow = 9000.0f;

void default_main_fans(Network& net) {
  for (Index f = 1; f <= net.NMain_Fan; ++f) {
    net.MFan_Coef(f, 0) = default_fan_head;
    net.MFan_Coef(f, 1) = 0.0f;
    net.MFan_Coef(f, 2) = 0.0f;
    net.MFan_Coef(f, 3) = 0.0f;
    net.MFan_NPoint(f) = default_fan_points;
    for (Index j = 1; j <= default_fan_points; ++j) {
      net.MFan_Q(f, j) = default_fan_flow_step * static_cast<float>(j);
      net.MFan_H(f, j) = default_fan_head;
    }
    net.MFan_Suction(f) = 0;
    net.MFan_Discharge(f) = 0;
    net.MFan_Std_Rev(f) = default_fan_revolution;
    net.MFan_Drv_Rev(f) = default_fan_revolution;
    net.MFan_Limit_Flow(f) = default_fan_limit_flow;
    net.MFan_Comm(f).clear();
    clear_pictures(net.MFan_Picture, f);
  }
}

void default_calc_parameters(Network& net) {
  net.Flow_Tolerance = calc_defaults::Flow_Tolerance;
  net.Accel_Coeff = calc_defaults::Accel_Coeff;
  net.Intake_Temp = calc_defaults::Intake_Temp;
  net.Temp_Diff = calc_defaults::Temp_Diff;
  net.Intake_Hum = calc_defaults::Intake_Hum;
  net.Rock_Temp_Datum = calc_defaults::Rock_Temp_Datum;
  net.Rock_Temp_Grad = calc_defaults::Rock_Temp_Grad;
  net.Rock_Conduct = calc_defaults::Rock_Conduct;
  net.Rock_Diffus = calc_defaults::Rock_Diffus;
  net.Intake_WBT = calc_defaults::Intake_WBT;
  net.Month_Index = calc_defaults::Month_Index;
  net.Month_Select = calc_defaults::Month_Index;
  net.Init_Press_Coeff = calc_defaults::Init_Press_Coeff;
  net.Datum_Elev = calc_defaults::Datum_Elev;
  net.Wet_Model = calc_defaults::Wet_Model;
}

// The camera of a new file looks from 1.75 times the vertical translation
// range above the scene.
void default_view(Network& net) {
  for (Index i = 1; i <= capacity::colours; ++i) net.Graph_Color(i) = lookup::default_colours[i];
  net.Trans_EW_Range = 5000;
  net.Trans_NS_Range = 5000;
  net.Trans_Elev_Range = 5000;
  net.Rot_EW_Range = 90;
  net.Rot_SN_Range = 90;
  net.Rot_Ver_Range = 180;
  net.Zoom_Range = 12;
  net.Times_EW = 1.0f;
  net.Times_NS = 1.0f;
  net.Times_Elev = 1.0f;
  net.Camera_TX = 0.0f;
  net.Camera_TY = 0.0f;
  net.Camera_RY = 0.0f;
  net.Camera_RZ = 0.0f;
  net.Camera_TZ = static_cast<float>(-1.75 * net.Trans_Elev_Range);
  net.Camera_Zoom = 0.3f;
  net.Airway_Dia_Times = 2;
  net.Camera_RX = -5.0f;
  net.GL_Material_Color = lookup::default_gl_material_colour;
  net.GL_Back_Color = lookup::default_gl_back_colour;
}

// ---- After_Read_Data ----------------------------------------------------------

// Element kind of an airway of resistance `r` by the thresholds of "Stop",
// "2Doors", "Door" and "Regu."; a resistance equal to a threshold takes its kind.
std::int16_t element_kind_of(const Network& net, float r) {
  if (r >= net.Res_Range(0)) return element_kind::Stop;
  if (r >= net.Res_Range(1)) return element_kind::TwoDoors;
  if (r >= net.Res_Range(2)) return element_kind::Door;
  if (r >= net.Res_Range(3)) return element_kind::Regulator;
  return element_kind::Open;
}

// Perimeter of a cross section of `area` by its shape: circle, horse shoe,
// square, rectangle. Another shape code gives 0.
float perimeter_of(float area, std::int16_t shape) {
  double factor = 0.0;
  switch (shape) {
    case 0:
      factor = 3.54;
      break;
    case 1:
      factor = 3.74;
      break;
    case 2:
    case 3:
      factor = 4.0;
      break;
    default:
      return 0.0f;
  }
  // The square root of a negative area is an invalid call, as in the runtime.
  if (area < 0.0f) raise(ErrorCode::InvalidCall);
  return to_single(factor * std::sqrt(static_cast<double>(area)));
}

// Step 3: the airways and node temperatures. Returns the running extremes of
// the airway temperatures through `highest` and `lowest`.
void derive_nodes(Network& net, float& highest, float& lowest) {
  for (Index n = 1; n <= net.NNode; ++n) {
    net.Node_Temp_Annual(n) = net.Annual_Mode == 1 ? net.Node_Temp(n) : net.Intake_Temp;
    if (net.Node_NJunc(n) <= 0) continue;
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      net.Airway_Type(n, k) = element_kind_of(net, net.Airway_Resist(n, k));
      if (net.Airway_Peri(n, k) == 0.0f)
        net.Airway_Peri(n, k) = perimeter_of(net.Airway_Area(n, k), net.Airway_Shape(n, k));
      float t = net.Airway_Temp(n, k);
      if (t > highest) highest = t;
      if (t < lowest) lowest = t;
      net.Airway_Temp_Annual(n, k) = net.Annual_Mode == 1 ? t : net.Intake_Temp;
    }
    net.Node_Used(n) = 1;
    // The wet-bulb temperature, at the intake's dry bulb, of air holding the
    // saturation moisture of the node's temperature.
    float P = Elevation_Pressure(net.Node_Elev(n));
    float x = Humid_Ratio(P, Sat_Vapor_Press(net.Node_Temp(n)));
    net.Node_WBT(n) = Solve_Wet_Bulb(P, net.Intake_Temp, x);
  }
}

// Step 6: node kinds, panel copy, pressures and revolution ratios of the main fans.
void derive_main_fans(Network& net) {
  for (Index f = 1; f <= net.NMain_Fan; ++f) {
    const std::int16_t suction = net.MFan_Suction(f);
    const bool surface = suction == net.MFan_Discharge(f);
    net.Node_Kind(suction) = surface ? node_kind::SurfaceFan : node_kind::FanSuction;

    net.Edit_MFan_Suction(f) = suction;
    net.Edit_MFan_Discharge(f) = net.MFan_Discharge(f);
    if (surface) net.Edit_MFan_Surface(f) = 1;
    net.Edit_MFan_Std_Rev(f) = net.MFan_Std_Rev(f);
    net.Edit_MFan_Drv_Rev(f) = net.MFan_Drv_Rev(f);
    net.Edit_MFan_Limit_Flow(f) = net.MFan_Limit_Flow(f);
    net.Edit_MFan_Comm(f) = net.MFan_Comm(f);
    net.Edit_MFan_NPoint(f) = net.MFan_NPoint(f);
    for (Index j = 1; j <= capacity::fan_points; ++j) {
      const bool used = j <= net.MFan_NPoint(f);
      net.Edit_MFan_H_Text(f, j) = used ? plain_text(net.MFan_H(f, j)) : std::string();
      net.Edit_MFan_Q_Text(f, j) = used ? plain_text(net.MFan_Q(f, j)) : std::string();
    }

    net.MFan_Press(f) = std::fabs(net.Node_Press(suction));
    net.MFan_Rev_Ratio(f) = net.MFan_Std_Rev(f) == 0.0f ? 1.0f : net.MFan_Drv_Rev(f) / net.MFan_Std_Rev(f);
    net.Node_Used(suction) = 1;
  }
}

// The first slot 1..Node_NJunc(node) that leads to `other`, or 0.
Index slot_towards(const Network& net, std::int16_t node, std::int16_t other) {
  for (Index k = 1; k <= net.Node_NJunc(node); ++k)
    if (net.Junc_Node(node, k) == other) return k;
  return 0;
}

// Step 7: +2 at the suction end of every assist fan's airway, -2 at its
// discharge end; an end without such an airway is not marked.
void mark_assist_fans(Network& net) {
  for (Index a = 1; a <= net.NAssist_Fan; ++a) {
    const std::int16_t suction = net.AFan_Suction(a);
    const std::int16_t discharge = net.AFan_Discharge(a);
    if (Index k = slot_towards(net, suction, discharge)) net.Airway_Type(suction, k) = element_kind::AssistFan;
    if (Index k = slot_towards(net, discharge, suction)) net.Airway_Type(discharge, k) = -element_kind::AssistFan;
  }
}

}  // namespace

void Clear_All_Data(Network& net, const std::function<void()>& unload_child_windows) {
  net.CAD_Exist = 0;
  net.Result_Exist = 0;
  net.Annual_Done = 0;
  net.Thermal_Exist = 0;
  net.Opt_Calc_Range = 0;
  net.Opt_Move_Sel = 0;

  clear_intakes_and_main_fans(net);
  clear_assist_fans(net);
  clear_nodes_and_airways(net);
  clear_thermal_rows(net);

  net.NIntake = 1;
  net.NMain_Fan = 1;
  net.NAssist_Fan = 0;
  net.NThermal = 0;

  if (unload_child_windows) unload_child_windows();
}

void Set_Default_Data(Network& net) {
  net.CAD_Exist = 0;
  net.Result_Exist = 0;
  net.Annual_Done = 0;
  for (Index i = 1; i <= capacity::title_lines; ++i) net.Title_Line(i).clear();

  default_nodes(net);

  for (Index i = 1; i <= net.NIntake; ++i) {
    net.Intake_Node(i) = static_cast<std::int16_t>(i);
    net.Intake_Comm(i).clear();
    clear_pictures(net.Intake_Picture, i);
  }

  net.Opt_Grid_Sel = 0;
  net.Opt_Move_Sel = 0;
  // A file's own threshold of "Regu." is 100, below the 200 of a new network.
  net.Res_Range(0) = 40000.0f;
  net.Res_Range(1) = 20000.0f;
  net.Res_Range(2) = 10000.0f;
  net.Res_Range(3) = 100.0f;

  default_main_fans(net);
  default_calc_parameters(net);
  default_view(net);
}

void After_Read_Data(Network& net) {
  for (Index n = 1; n <= net.NNode; ++n) {
    net.Node_Kind(n) = node_kind::Ordinary;
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) net.Airway_Type(n, k) = element_kind::Open;
  }
  net.Max_Node_No = net.NNode;
  net.NMain_Fan_Edit = net.NMain_Fan;

  float highest = -50.0f;
  float lowest = 100.0f;
  derive_nodes(net, highest, lowest);
  net.Temp_Max = round_to_int16(truncate_value(highest));
  net.Temp_Min = round_to_int16(floor_value(static_cast<double>(lowest) - 1.0));

  for (Index i = 1; i <= net.NIntake; ++i) {
    net.Node_Kind(net.Intake_Node(i)) = node_kind::Intake;
    net.Node_Used(net.Intake_Node(i)) = 1;
  }
  derive_main_fans(net);
  mark_assist_fans(net);
}

}  // namespace zorvak
