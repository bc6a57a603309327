/*
 * Fills a Network with the fixed values that a new network or a data file starts from. The
 * constants above the functions hold the values peculiar to files, while the calculation defaults
 * and colours come from shared tables. Each function overwrites just its own group of fields, so a
 * caller can reset one component without touching the others. The view defaults build on the
 * camera defaults, which in turn read a range from the network.
 */
#include "model/data_defaults.h"

#include "model/network/lookup_tables.h"

namespace zorvak {
namespace {

// The graphic ranges of a file.
constexpr std::int32_t file_trans_range = 5000;
constexpr std::int16_t file_zoom_range = 12;

// A file's thresholds of "Stop", "2Doors", "Door" and "Regu.".
constexpr float file_res_range[4] = {40000.0f, 20000.0f, 10000.0f, 100.0f};

// The main fan of a file: a flat curve of head 100 over the flows 1000..5000.
constexpr std::int16_t fan_points = 5;
// Used both for the heads of the points and for the constant coefficient, so that points and curve
// describe the same flat fan.
constexpr float fan_head = 100.0f;
constexpr float fan_flow_step = 1000.0f;
constexpr float fan_revolution = 500.0f;
constexpr float fan_limit_flow = 9000.0f;

}  // namespace

void set_default_calc_parameters(Network& net) {
  net.Flow_Tolerance = calc_defaults::Flow_Tolerance;
  net.Init_Press_Coeff = calc_defaults::Init_Press_Coeff;
  net.Accel_Coeff = calc_defaults::Accel_Coeff;
  net.Intake_Temp = calc_defaults::Intake_Temp;
  net.Temp_Diff = calc_defaults::Temp_Diff;
  net.Intake_Hum = calc_defaults::Intake_Hum;
  net.Intake_WBT = calc_defaults::Intake_WBT;
  net.Rock_Temp_Datum = calc_defaults::Rock_Temp_Datum;
  net.Rock_Temp_Grad = calc_defaults::Rock_Temp_Grad;
  net.Rock_Conduct = calc_defaults::Rock_Conduct;
  net.Rock_Diffus = calc_defaults::Rock_Diffus;
  net.Datum_Elev = calc_defaults::Datum_Elev;
  net.Month_Index = calc_defaults::Month_Index;
  net.Month_Select = calc_defaults::Month_Index;
  net.Wet_Model = calc_defaults::Wet_Model;
}

// Both tables are read from index 1, so entry 0 of the lookup table is not used.
void set_default_graph_colours(Network& net) {
  for (Index c = 1; c <= capacity::colours; ++c) net.Graph_Color(c) = lookup::default_colours[c];
}

void set_default_camera(Network& net) {
  net.Rot_EW_Range = 90;
  net.Rot_SN_Range = 90;
  net.Rot_Ver_Range = 180;
  net.Times_EW = 1.0f;
  net.Times_NS = 1.0f;
  net.Times_Elev = 1.0f;
  net.Camera_TX = 0.0f;
  net.Camera_TY = 0.0f;
  // Read from the network, not from a constant, so Trans_Elev_Range must hold its final value
  // before this call.
  net.Camera_TZ = static_cast<float>(-1.75 * net.Trans_Elev_Range);
  net.Camera_RX = -5.0f;
  net.Camera_RY = 0.0f;
  net.Camera_RZ = 0.0f;
  net.Camera_Zoom = 0.3f;
  net.Airway_Dia_Times = 2;
}

void set_file_view_defaults(Network& net) {
  set_default_graph_colours(net);
  net.Trans_EW_Range = file_trans_range;
  net.Trans_NS_Range = file_trans_range;
  net.Trans_Elev_Range = file_trans_range;
  net.Zoom_Range = file_zoom_range;
  // Has to follow the ranges: with an elevation range of 2000 left from earlier data, the camera
  // would stand at -3500 instead of -8750.
  set_default_camera(net);
  net.GL_Material_Color = lookup::default_gl_material_colour;
  net.GL_Back_Color = lookup::default_gl_back_colour;
}

void set_file_option_defaults(Network& net) {
  net.Opt_Grid_Sel = 0;
  net.Opt_Move_Sel = 0;
  // The thresholds run from high to low, the order in which element_kind_by_resistance tests them.
  for (Index i = 0; i <= 3; ++i) net.Res_Range(i) = file_res_range[i];
}

void set_file_intake_defaults(Network& net, Index intake) {
  net.Intake_Node(intake) = static_cast<std::int16_t>(intake);
  net.Intake_Comm(intake).clear();
  clear_pictures(net.Intake_Picture, intake);
}

// With both nodes 0, suction equals discharge, which main_fan_node_kind takes for a surface fan
// until real nodes are set. Equal revolutions make revolution_ratio give 1.
void set_file_fan_set_defaults(Network& net, Index fan) {
  net.MFan_Suction(fan) = 0;
  net.MFan_Discharge(fan) = 0;
  net.MFan_Std_Rev(fan) = fan_revolution;
  net.MFan_Drv_Rev(fan) = fan_revolution;
  net.MFan_Limit_Flow(fan) = fan_limit_flow;
  net.MFan_Comm(fan).clear();
  clear_pictures(net.MFan_Picture, fan);
}

void set_file_fan_point_defaults(Network& net, Index fan) {
  net.MFan_NPoint(fan) = fan_points;
  // Point j lies at j times the step, so the third has flow 3000. Points after the fifth keep
  // their old contents and are shut out by MFan_NPoint.
  for (Index j = 1; j <= fan_points; ++j) {
    net.MFan_Q(fan, j) = fan_flow_step * static_cast<float>(j);
    net.MFan_H(fan, j) = fan_head;
  }
}

void set_file_fan_curve_defaults(Network& net, Index fan) {
  // With the other coefficients 0, only the constant term is left and the head is 100 at any flow,
  // as in the points.
  net.MFan_Coef(fan, 0) = fan_head;
  for (Index c = 1; c <= 3; ++c) net.MFan_Coef(fan, c) = 0.0f;
}

}  // namespace zorvak
