// Values the data model derives from its own data, each by the one rule that
// After_Read_Data, Init_Data and the readers and writers of both data-file
// formats share: the slot of an airway, element kinds, node kinds, the
// main-fan panel copy and the pressures of the main fans, wet-bulb
// temperatures, the air densities of the airways, the temperature colour
// range, the pressures of nodes without a result, and the two texts the
// files carry for a mode of the network (the temperature mode of the results
// and the wet-surface method).
#pragma once

#include <cstdint>
#include <string>

#include "model/network/network.h"

namespace zorvak {

// ---- Airways and nodes ------------------------------------------------------------

// The first slot 1..Node_NJunc(node) that leads to `other`, or 0.
Index slot_towards(const Network& net, std::int16_t node, std::int16_t other);

// The first such slot that `filled` does not mark, or 0: where a line of a
// file that names the two ends of an airway goes, so that two airways side by
// side between the same two nodes keep their own values.
Index unfilled_slot_towards(const Network& net, std::int16_t node, std::int16_t other,
                            const JunctionTable<bool>& filled);

// The element kind of an airway of resistance `resist` by the thresholds
// Res_Range 0..3: "Stop", "2Doors", "Door", "Regu." or "Open". A resistance
// equal to a threshold takes its kind.
std::int16_t element_kind_by_resistance(const Network& net, float resist);

// The perimeter of a cross section of `area` by its shape code: the square
// root of the area times 3.54 for a circle (0), 3.74 for a horse shoe (1),
// 4.0 for a square (2) or a rectangle (3). Any other code gives 0: a file may
// hold such a code, and a perimeter of 0 leaves the calculations to take the
// cross section from the area alone. A negative area raises InvalidCall, as
// the square root of the runtime does.
float perimeter_by_shape(float area, std::int16_t shape);

// Marks the airway of every assist fan 1..NAssist_Fan: +2 in the first slot of
// its suction node that leads to its discharge node, -2 in the first slot
// leading back; an end without such a slot is not marked.
void mark_assist_fan_airways(Network& net);

// The element kind of every airway of nodes 1..NNode by the thresholds in
// force, and the assist-fan marks over them.
void derive_element_kinds(Network& net);

// Node_Kind 1 and Node_Used 1 for the node of every intake 1..NIntake.
void mark_intake_nodes(Network& net);

// The Node_Kind of main fan f's suction node: 2 for a surface fan (suction
// node = discharge node), else 3.
std::int16_t main_fan_node_kind(const Network& net, Index fan);

// The wet-bulb temperature of node n: that of the node's own air, its dry bulb
// Node_Temp at relative humidity Node_Hum, at the pressure of its elevation,
// by Wet_Bulb_Of_Relative, the rule the annual panel's intake air follows
// too. Every place that sets a node's dry bulb or humidity (the annual and
// seasonal calculations, the given temperatures of a flow run, the readers of
// both file formats) sets its wet bulb by this one rule, so the wet bulb shown
// is always that of the dry bulb and humidity beside it and never above that
// dry bulb. Values only a file can hold are taken as far as they mean
// anything: a relative humidity below 0 or above 1 counts as dry or saturated
// air, and air at or above the boiling point of water at its pressure has
// that boiling point as its wet bulb.
float node_wet_bulb(const Network& net, Index node);

// Node_WBT = node_wet_bulb for every node 1..NNode with airways; a node
// without airways keeps its own.
void set_node_wet_bulbs(Network& net);

// The density of the air in the airway of slot k of node n: that of its
// temperature Airway_Temp at the mean elevation of its two ends, in whole
// metres rounded half to even (Air_Density). No data file stores densities;
// the seasonal calculation weighs each airway's flow by its density, so both
// file readers give every airway they read this one.
float airway_density(const Network& net, Index node, Index slot);

// Temp_Max and Temp_Min, the temperature colour range: the highest airway
// temperature of nodes 1..NNode truncated toward zero, and the lowest minus 1
// rounded down (-50 and 99 without airways).
void set_temperature_range(Network& net);

// After nodal results of nodes 1..`nodes` were read: Node_Press_Old =
// Node_Press for every node, and a node with airways but no result line
// (`has_result` false) takes both from the node of its first junction slot,
// in increasing node order.
void fill_missing_pressures(Network& net, std::int16_t nodes, const NodeTable<bool>& has_result);

// ---- Main fans ----------------------------------------------------------------------

// MFan_Drv_Rev / MFan_Std_Rev of fan f, or 1.0 when the standard revolution is 0.
// A ratio that is not a finite float (a standard revolution of 1e-45, a
// revolution that is not a number) raises InvalidCall naming the fan, so a
// reader refuses the file instead of handing the solver an infinite ratio.
float revolution_ratio(const Network& net, Index fan);

// The pressure of main fan f as the node pressures of a flow run hold it
// (MFan_Press, which no data file stores): a surface fan's is the magnitude of
// its node's pressure, which the run sets to minus the fan's; an underground
// fan's is the difference across it, its discharge node's pressure less its
// suction node's, by which the run sets the suction node below the discharge
// node. Both file readers set it by this one rule.
double main_fan_pressure(const Network& net, Index fan);

// The main-fan panel's copy of fan f's set: Edit_MFan_Suction, _Discharge,
// _Std_Rev, _Drv_Rev, _Limit_Flow, _Comm and _NPoint take the model's values;
// Edit_MFan_Surface becomes 1 for a surface fan and keeps its value otherwise.
void copy_fan_set_to_panel(Network& net, Index fan);

// The panel's text copies of fan f's points: Edit_MFan_H_Text and
// Edit_MFan_Q_Text of points 1..MFan_NPoint are the head and flow rendered by
// `text` (plain text, or text with a sign place), those of the points above
// up to 20 empty.
void copy_fan_point_texts(Network& net, Index fan, std::string (*text)(float));

// ---- Texts of the data files ------------------------------------------------------

// The temperature-mode keyword of the results: "Annual_Temp" when Annual_Mode
// is 1, "Season_Temp " and the name of Month_Index when Season_Mode is 1,
// "Given_Temp" otherwise.
std::string temperature_mode_keyword(const Network& net);

// The mode a keyword line gives by its first 11 characters: "Annual_Temp"
// sets Annual_Mode 1 and Annual_Done true, "Season_Temp" Season_Mode 1; the
// others become 0.
void set_temperature_mode(Network& net, const std::string& keyword_line);

// The wet-surface method as the Analysis menu names it.
inline constexpr const char* evaporate_word = "evaporate";
inline constexpr const char* area_word = "area";

// Wet_Model of a method text, by its first character: "a" the area ratio (2),
// anything else the evaporative ratio (1).
std::int16_t wet_model_of(const std::string& method);

// The word of a Wet_Model: "area" for 2, "evaporate" otherwise.
const char* wet_method_word(std::int16_t wet_model);

// The method a file carries: the network's Wet_Method_Tag (the Analysis
// menu's), or the word of Wet_Model when the menu never set it.
std::string wet_method_text(const Network& net);

}  // namespace zorvak
