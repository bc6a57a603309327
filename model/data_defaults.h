// Default values that more than one procedure puts in place: Init_Data (a new
// network), Set_Default_Data (before a version 6 file is read) and the
// readers of a version 4/5 data set (before each reads its component), each
// from one function here so that the three never drift apart.
//
//   calculation parameters, Graph_Color, camera   Init_Data, Set_Default_Data,
//                                                 the ".cpr" and ".gpr" readers
//   graphic ranges and 3D colours of a file       Set_Default_Data, ".gpr"
//   data options and Res_Range of a file          Set_Default_Data, ".opt"
//   intakes and main fans of a file               Set_Default_Data, ".ilt",
//                                                 ".fst", ".qpf", ".feq"
#pragma once

#include <string>

#include "model/network/network.h"

namespace zorvak {

// Empties the pictures 1..3 of `item`.
template <Index Items>
void clear_pictures(PictureTable<std::string, Items>& table, Index item) {
  for (Index p = 1; p <= capacity::pictures; ++p) table(item, p).clear();
}

// Flow_Tolerance 0.1, Accel_Coeff 1.4, Intake_Temp 9.0, Temp_Diff 26.6,
// Intake_Hum 60, Rock_Temp_Datum 17, Rock_Temp_Grad 0.03, Rock_Conduct 3.0,
// Rock_Diffus 0.006, Intake_WBT 5.6, Month_Index and Month_Select 10,
// Init_Press_Coeff 0.3, Datum_Elev 0 and Wet_Model 1.
void set_default_calc_parameters(Network& net);

// Graph_Color 1..10: the drawing colours of a new network.
void set_default_graph_colours(Network& net);

// The camera of a new network or file: Rot_EW_Range 90, Rot_SN_Range 90,
// Rot_Ver_Range 180; Times_EW, Times_NS, Times_Elev 1.0; Camera_TX, _TY, _RY,
// _RZ 0, Camera_RX -5, Camera_Zoom 0.3 and Camera_TZ -1.75 times the
// Trans_Elev_Range already set (it looks from above the scene);
// Airway_Dia_Times 2.
void set_default_camera(Network& net);

// The graphic parameters a file starts from: Graph_Color, Trans_EW_Range,
// Trans_NS_Range and Trans_Elev_Range 5000, Zoom_Range 12, the camera above
// (so Camera_TZ -8750), GL_Material_Color and GL_Back_Color. Far_Length keeps
// its value.
void set_file_view_defaults(Network& net);

// Opt_Grid_Sel 0, Opt_Move_Sel 0 and the thresholds Res_Range 0..3 of a file:
// 40000, 20000, 10000 and 100 (a file's own "Regu." threshold is 100, below
// the 200 of a new network).
void set_file_option_defaults(Network& net);

// Intake i at node i, with an empty comment and no pictures.
void set_file_intake_defaults(Network& net, Index intake);

// Main fan f of a file: its set (no nodes, revolutions 500, limit flow 9000
// m3/min, empty comment, no pictures), its points (a flat curve of head 100
// over the five flows 1000..5000 m3/min) and its curve coefficients (100, 0,
// 0, 0). Each part has a reader of its own in a version 4/5 data set.
void set_file_fan_set_defaults(Network& net, Index fan);
void set_file_fan_point_defaults(Network& net, Index fan);
void set_file_fan_curve_defaults(Network& net, Index fan);

}  // namespace zorvak
