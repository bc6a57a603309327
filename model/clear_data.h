// The three procedures that bracket the reading of a data file.
//
//   Clear_All_Data   empties the network tables before a file is read (File >
//                    Open, a recent file, Import), and has the shell close the
//                    four child windows.
//   Set_Default_Data puts the defaults of a version 6 file in place, so that a
//                    section the file lacks leaves a sensible value; the
//                    version 6 reader runs it before its first section.
//   After_Read_Data  derives what a file does not store (node kinds, element
//                    kinds, missing perimeters, wet-bulb temperatures, air
//                    densities, the temperature colour index, the main-fan
//                    panel copy ...);
//                    the version 6 reader runs it after its last section.
//
// None of them catches a failure: an overflow or an index outside a table
// raises a RuntimeError that reaches the caller's handler.
#pragma once

#include <functional>

#include "model/network/network.h"

namespace zorvak {

// One main fan's entry in the model set, emptied: nodes, revolutions,
// revolution ratio, limit flow, comment, picture files, point count and the
// 20 flow and head points. The fitted coefficients stay: a file's defaults or
// the next fit set them. Used by Clear_All_Data and by the database window
// for the entry a deleted fan leaves behind, so that nothing of the fan that
// moved down (its comment or pictures) lingers beyond the count.
void empty_main_fan(Network& net, Index fan);

// The same fan's entry in the panel copy of the database window, emptied,
// the surface-fan mark included: a fan of the next file or the next added
// fan never inherits the mark of the fan that was there before.
void empty_main_fan_panel(Network& net, Index fan);

// One assist fan emptied: nodes, head, flow, comment, its picture files and
// those of its grid row. Used by Clear_All_Data and by the starting state of
// a new network (Init_Data), so neither leaves a picture of an old fan
// behind.
void empty_assist_fan(Network& net, Index fan);

// A node's own record, emptied: junction and listing counts, the used flag,
// coordinates, elevation, an empty comment and the picture files. Its CAD
// position, kind and junction slots are the callers' business: deleting a
// node in the CAD window keeps the position at which the node number was
// drawn, a file's defaults clear it. (Clear_Node, model/node_defaults.h,
// gives a node of the sample network its defaults instead.)
void empty_node_record(Network& net, Index n);

// Empties the network tables: every airway, node, intake, main fan (model set
// and panel copy), assist fan and thermal row, and the network's pictures; CAD_Exist, Result_Exist,
// Annual_Done, Thermal_Exist, Opt_Calc_Range and Opt_Move_Sel become 0, and
// so does Graph_Opened: the graphic picture showed the network cleared, and a
// CAD generation takes no positions from it for the next one;
// NIntake and NMain_Fan become 1, NAssist_Fan and NThermal 0. NNode,
// Max_Node_No, Data_Version, the mine header, the parameters, the other
// options, the results and the view settings keep their values, and so do
// Airway_Shape and Airway_Height. Node and airway comments become twelve
// blanks.
//
// `unload_child_windows` then closes the database, CAD, graphic and analysis
// windows, in that order; the shell passes it. Without it only the data are
// cleared, as for a staged copy that a file is read into before it becomes
// current.
void Clear_All_Data(Network& net, const std::function<void()>& unload_child_windows = {});

// The defaults of a version 6 file: no CAD positions, no results, empty
// titles, node records without junctions, coordinates or comments; intake i
// at node i (i = 1..NIntake); the resistance thresholds 40000, 20000, 10000
// and 100; main fans 1..NMain_Fan with a flat curve of head 100 over the flows
// 1000..5000, revolutions 500 and limit flow 9000; the calculation
// parameters, the 2D colours, the camera and the 3D colours of a new
// network. Counts, Far_Length, Graph_Mid_1..3, Elev_Max, Elev_Min, CAD_Color,
// the mine name and date, Data_Version, Annual_Mode and Season_Mode keep
// their values.
void Set_Default_Data(Network& net);

// Derives, for nodes 1..NNode and their slots 1..Node_NJunc: the element
// kind of every airway from Res_Range, a zero perimeter from area and shape,
// Node_Used, the wet-bulb temperature of every node with airways, the base
// temperatures of the seasonal calculation, the air density of every airway
// from its temperature (airway_density, model/derived_data.h; with results or
// without, as no file holds densities) and the temperature colour index
// (Temp_Max, Temp_Min); then the node kinds of the intakes and main-fan
// suction nodes, the main-fan panel copy, MFan_Press (main_fan_pressure),
// MFan_Rev_Ratio and the +2/-2 marks of the assist fans. Max_Node_No becomes
// NNode and NMain_Fan_Edit NMain_Fan. It first resets what it derives, so it
// may run on any complete data set.
void After_Read_Data(Network& net);

}  // namespace zorvak
