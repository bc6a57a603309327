/*
 * Works out values that follow from data already held in the Network: airway kinds, node kinds,
 * wet bulbs, densities, temperature limits, fan ratios and pressures, and the texts that name
 * modes in data files. Airway data is stored by node and junction slot, so slot_towards is the
 * link from a pair of nodes to their airway. The functions keep no state of their own; they read
 * the Network and return a result or write it back, so their source fields must be filled first.
 */
#include "model/derived_data.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/formulas/moist_air.h"
#include "model/conversions/number_text.h"
#include "model/conversions/text_pieces.h"
#include "model/network/lookup_tables.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"

namespace zorvak {
namespace {

// Annual_Done stores true as -1, while the mode flags set beside it use 1.
constexpr std::int16_t is_true = -1;

// This and the season keyword are exactly 11 characters long, the length set_temperature_mode cuts
// from a line before comparing; a change of length must be made there too.
constexpr std::string_view annual_keyword = "Annual_Temp";
constexpr std::string_view season_keyword = "Season_Temp";
constexpr std::string_view given_keyword = "Given_Temp";

}  // namespace

// ---- Airways and nodes ------------------------------------------------------------

Index slot_towards(const Network& net, std::int16_t node, std::int16_t other) {
  // Slots count from 1, which leaves 0 free to mean that the nodes are not joined. Of several
  // airways between the same nodes, the first is returned.
  for (Index k = 1; k <= net.Node_NJunc(node); ++k)
    if (net.Junc_Node(node, k) == other) return k;
  return 0;
}

// Tells parallel airways apart: once the caller has marked the first slot in `filled`, the next
// call returns the second one. Nothing is marked here.
Index unfilled_slot_towards(const Network& net, std::int16_t node, std::int16_t other,
                            const JunctionTable<bool>& filled) {
  for (Index k = 1; k <= net.Node_NJunc(node); ++k)
    if (net.Junc_Node(node, k) == other && !filled(node, k)) return k;
  return 0;
}

// The first threshold reached decides, so Res_Range must descend. With a file's defaults, 15000 is
// below 20000 but not below 10000 and gives Door; 50 gives Open.
std::int16_t element_kind_by_resistance(const Network& net, float resist) {
  if (resist >= net.Res_Range(0)) return element_kind::Stop;
  if (resist >= net.Res_Range(1)) return element_kind::TwoDoors;
  if (resist >= net.Res_Range(2)) return element_kind::Door;
  if (resist >= net.Res_Range(3)) return element_kind::Regulator;
  return element_kind::Open;
}

// The perimeter is a shape factor times the square root of the area: shape 2 with area 16 gives
// 4.0 * 4 = 16. An unknown shape returns 0 before the area is looked at, so it does not raise even
// for a negative area.
float perimeter_by_shape(float area, std::int16_t shape) {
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
  if (area < 0.0f) raise(ErrorCode::InvalidCall, "an airway area below 0 has no square root");
  return to_single(factor * std::sqrt(static_cast<double>(area)));
}

void mark_assist_fan_airways(Network& net) {
  for (Index a = 1; a <= net.NAssist_Fan; ++a) {
    const std::int16_t suction = net.AFan_Suction(a);
    const std::int16_t discharge = net.AFan_Discharge(a);
    // The airway is marked from both ends, positive in the suction node's slot and negative in the
    // discharge node's, so the sign tells the fan's direction. An end with no matching slot is
    // passed over.
    if (Index k = slot_towards(net, suction, discharge)) net.Airway_Type(suction, k) = element_kind::AssistFan;
    if (Index k = slot_towards(net, discharge, suction)) net.Airway_Type(discharge, k) = -element_kind::AssistFan;
  }
}

void derive_element_kinds(Network& net) {
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k)
      net.Airway_Type(n, k) = element_kind_by_resistance(net, net.Airway_Resist(n, k));
  // Must come last, because the loop above overwrites the kind in each slot and would wipe out the
  // fan marks.
  mark_assist_fan_airways(net);
}

void mark_intake_nodes(Network& net) {
  for (Index i = 1; i <= net.NIntake; ++i) {
    net.Node_Kind(net.Intake_Node(i)) = node_kind::Intake;
    net.Node_Used(net.Intake_Node(i)) = 1;
  }
}

std::int16_t main_fan_node_kind(const Network& net, Index fan) {
  return net.MFan_Suction(fan) == net.MFan_Discharge(fan) ? node_kind::SurfaceFan : node_kind::FanSuction;
}

float node_wet_bulb(const Network& net, Index node) {
  return Wet_Bulb_Of_Relative(Elevation_Pressure(net.Node_Elev(node)), net.Node_Temp(node), net.Node_Hum(node));
}

void set_node_wet_bulbs(Network& net) {
  // Nodes without airways keep the wet bulb they had.
  for (Index n = 1; n <= net.NNode; ++n)
    if (net.Node_NJunc(n) > 0) net.Node_WBT(n) = node_wet_bulb(net, n);
}

float airway_density(const Network& net, Index node, Index slot) {
  const std::int16_t other = net.Junc_Node(node, slot);
  // The mean elevation is rounded to a whole number, an exact half going to the even one: 100 and
  // 101 give 100.
  const std::int16_t z = round_to_int16((static_cast<double>(net.Node_Elev(node)) + net.Node_Elev(other)) * 0.5);
  return Air_Density(net.Airway_Temp(node, slot), z);
}

void set_temperature_range(Network& net) {
  // Starting values for the search; with no airways they remain, giving Temp_Max -50 and Temp_Min
  // 99.
  float highest = -50.0f;
  float lowest = 100.0f;
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const float t = net.Airway_Temp(n, k);
      if (t > highest) highest = t;
      if (t < lowest) lowest = t;
    }
  }
  net.Temp_Max = round_to_int16(truncate_value(highest));
  // The lower limit goes down by a full degree before flooring: a lowest temperature of 12.7 gives
  // 11.
  net.Temp_Min = round_to_int16(floor_value(static_cast<double>(lowest) - 1.0));
}

void fill_missing_pressures(Network& net, std::int16_t nodes, const NodeTable<bool>& has_result) {
  // Saves the pressures of all nodes before the second loop changes some of them.
  for (Index n = 1; n <= nodes; ++n) net.Node_Press_Old(n) = net.Node_Press(n);
  for (Index n = 1; n <= nodes; ++n) {
    if (has_result(n) || net.Node_NJunc(n) <= 0) continue;
    // A node without a result takes the pressure of its first neighbour. Nodes are handled in
    // rising order, so a lower-numbered neighbour may itself have been filled just before. The old
    // pressure is set to match, leaving no difference between the two.
    net.Node_Press(n) = net.Node_Press(net.Junc_Node(n, 1));
    net.Node_Press_Old(n) = net.Node_Press(n);
  }
}

// ---- Main fans ----------------------------------------------------------------------

float revolution_ratio(const Network& net, Index fan) {
  // Without standard revolutions there is nothing to scale by, so the fan counts as running at its
  // standard speed. Otherwise 600 driven over 500 standard gives 1.2.
  if (net.MFan_Std_Rev(fan) == 0.0f) return 1.0f;
  const float ratio = net.MFan_Drv_Rev(fan) / net.MFan_Std_Rev(fan);
  if (!std::isfinite(ratio))
    raise(ErrorCode::InvalidCall, "main fan " + std::to_string(fan) + ": the revolutions " +
                                      plain_text(net.MFan_Drv_Rev(fan)) + " / " + plain_text(net.MFan_Std_Rev(fan)) +
                                      " give no finite ratio");
  return ratio;
}

double main_fan_pressure(const Network& net, Index fan) {
  const std::int16_t suction = net.MFan_Suction(fan);
  const std::int16_t discharge = net.MFan_Discharge(fan);
  // A fan with a single node has no pressure difference to take, so the size of that node's own
  // pressure is used.
  if (suction == discharge) return std::fabs(net.Node_Press(suction));
  return net.Node_Press(discharge) - net.Node_Press(suction);
}

void copy_fan_set_to_panel(Network& net, Index fan) {
  net.Edit_MFan_Suction(fan) = net.MFan_Suction(fan);
  net.Edit_MFan_Discharge(fan) = net.MFan_Discharge(fan);
  if (net.MFan_Suction(fan) == net.MFan_Discharge(fan)) net.Edit_MFan_Surface(fan) = 1;
  net.Edit_MFan_Std_Rev(fan) = net.MFan_Std_Rev(fan);
  net.Edit_MFan_Drv_Rev(fan) = net.MFan_Drv_Rev(fan);
  net.Edit_MFan_Limit_Flow(fan) = net.MFan_Limit_Flow(fan);
  net.Edit_MFan_Comm(fan) = net.MFan_Comm(fan);
  net.Edit_MFan_NPoint(fan) = net.MFan_NPoint(fan);
}

// `text` chooses the rendering, so one loop serves different number forms. Rows past MFan_NPoint
// are emptied, so that texts of an earlier, longer curve do not stay in the panel.
void copy_fan_point_texts(Network& net, Index fan, std::string (*text)(float)) {
  for (Index j = 1; j <= capacity::fan_points; ++j) {
    const bool used = j <= net.MFan_NPoint(fan);
    net.Edit_MFan_H_Text(fan, j) = used ? text(net.MFan_H(fan, j)) : std::string();
    net.Edit_MFan_Q_Text(fan, j) = used ? text(net.MFan_Q(fan, j)) : std::string();
  }
}

// ---- Texts of the data files ------------------------------------------------------

std::string temperature_mode_keyword(const Network& net) {
  // The annual mode wins if both flags are set. The season line also carries the season's name,
  // which set_temperature_mode does not read back.
  if (net.Annual_Mode == 1) return std::string(annual_keyword);
  if (net.Season_Mode == 1) return std::string(season_keyword) + " " + net.Season_Name(net.Month_Index);
  return std::string(given_keyword);
}

void set_temperature_mode(Network& net, const std::string& keyword_line) {
  const std::string mode = left_part(keyword_line, 11);
  // Any other line, the given-temperature keyword included, clears both modes and Annual_Done.
  net.Annual_Mode = mode == annual_keyword ? 1 : 0;
  net.Season_Mode = mode == season_keyword ? 1 : 0;
  net.Annual_Done = mode == annual_keyword ? is_true : 0;
}

// Only a lower-case "a" in first place selects model 2; other words and empty text give 1.
std::int16_t wet_model_of(const std::string& method) { return !method.empty() && method[0] == 'a' ? 2 : 1; }

const char* wet_method_word(std::int16_t wet_model) { return wet_model == 2 ? area_word : evaporate_word; }

std::string wet_method_text(const Network& net) {
  // A stored tag takes precedence over the word derived from Wet_Model.
  return net.Wet_Method_Tag.empty() ? std::string(wet_method_word(net.Wet_Model)) : net.Wet_Method_Tag;
}

}  // namespace zorvak
