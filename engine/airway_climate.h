// The rock side of the climate calculation: the virgin rock temperature and
// rock conductivity of the network, and the airway step that follows the air
// of one airway through the rock from its upstream to its downstream node.
//
// Who calls it: the annual temperature solver (Init_Rock_Props at the start of
// every call, then Airway_Climate_Step for every inflow junction of a node it
// computes, mixing the outlet states at the node) and the seasonal calculation
// (Init_Rock_Props, for the per-junction conductivities).
//
// Units: heat in kcal, time in hours, lengths in m, temperatures in degrees C,
// pressures of the flow solution in mmAq, humidity ratios in kg water per kg
// dry air, relative humidities as fractions 0..1.
//
// Nothing here shows a message. A calculation that cannot be carried out (a
// division by zero, an overflow, a value that is not finite) raises
// RuntimeError(CalculationError); a support kind outside 0..7 raises
// RuntimeError(SubscriptOutOfRange). The solver that called reports either.
#pragma once

#include <cstdint>

#include "model/network/network.h"
#include "platform/core/table.h"

namespace zorvak {

// Heat-transfer factor of the rock surface by support kind 0..7 (Kind_Factor):
// it multiplies the heat-transfer coefficient of the airway wall.
using KindFactorTable = Table1<float, 0, 7>;

// The factors the annual and seasonal drivers use: 1.1, 1.2, 1.0, 1.05, 1.0,
// 1.7, 1.7, 1.0 for "Steel Support" .. "Air Duct".
KindFactorTable Standard_Kind_Factor();

// Rock properties of every node 1..NNode and its junction slots:
// Rock_Temp_Node(n) = Rock_Temp_Datum - (Node_Elev(n) - Datum_Elev) x
// Rock_Temp_Grad; Rock_Conduct_Junc and Rock_Diffus_Junc = Rock_Conduct and
// Rock_Diffus. Then each thermal row whose two nodes are joined sets the
// conductivity of both slots of that airway (a conductivity of 0 in the row
// means the network's Rock_Conduct) and the rock temperature of both nodes;
// rows apply in order. A row of nodes that are not joined changes nothing.
// The rows' density and specific heat are not used: the rock's diffusivity is
// the network-wide Rock_Diffus everywhere.
void Init_Rock_Props(Network& net);

// Dimensionless rock heat flux K of an airway wall whose age has the Fourier
// number Fo, from five fitted bands (0.1..1.5, ..10, ..100, ..1000, above).
// A Fourier number below 0.1 counts as 0.1.
float Rock_Heat_Flux(float Fo);

// The wall of an airway as the airway step sees it.
struct AirwayWall {
  float G = 0.0f;      // flow reduced to intake density, |q| rho_ik / rho_in (m3/s)
  float Gh = 0.0f;     // the same per hour, 3600 G (m3/h)
  float v = 0.0f;      // velocity G / Airway_Area, 2.0 without an area (m/s)
  float alpha = 0.0f;  // heat-transfer coefficient of the rock surface (kcal/m2 h deg C)
  float beta = 0.0f;   // moisture-transfer coefficient alpha / (0.24 rho_ik) (m/h)
  float D = 0.0f;      // hydraulic diameter (m)
  float r = 0.0f;      // its half (m)
  float Bi = 0.0f;     // Biot number alpha r / Rock_Conduct_Junc
  float Fo = 0.0f;     // Fourier number of the airway's age (at least 0.1 year)
  float K = 0.0f;      // dimensionless rock heat flux, Rock_Heat_Flux(Fo)
};

// The wall of the airway of the inflow junction (i, k); see Airway_Climate_Step
// for what it reads.
AirwayWall Airway_Wall(const Network& net, std::int16_t i, std::int16_t k, float rho_in,
                       const KindFactorTable& Kind_Factor);

// The air at the outlet of an airway, handed back to the solver for mixing at
// the downstream node.
struct AirwayOutlet {
  float T = 0.0f;       // air temperature (deg C)
  float x = 0.0f;       // humidity ratio (kg/kg)
  float rho_s = 0.0f;   // air density (kg/m3)
  float T_s = 0.0f;     // rock surface temperature of the last segment (deg C)
  float G = 0.0f;       // flow reduced to intake density, |q| rho_ik / rho_in (m3/s)
  float T_rock = 0.0f;  // virgin rock temperature of the last segment (deg C)
};

// The airway step for the inflow junction (i, k) of node i: the air of the
// upstream node m = Junc_Node(i, k) goes through the airway in segments of
// about 10 m (at least one), exchanging heat and moisture with the partly
// wet rock surface and gaining the friction heat, the airway's heat source and
// the heat of auto-compression; air that becomes supersaturated is brought to
// saturation at constant enthalpy. A segment takes up (or gives off) no more
// water than brings the air to the wet surface's own humidity where it would
// otherwise carry it further past that humidity than it started from: so
// little air that one segment would saturate it many times over. The segment elevations step evenly from
// Node_Elev(m) to Node_Elev(i) in whole metres.
//
// Reads node m's Node_Temp, Node_Hum (relative humidity) and Node_Press, node
// i's Node_Press, both elevations, the airway data of slot (i, k) with its
// Airway_Flow (negative: air enters node i) and Airway_Density, Wet_Model
// (2 the area ratio, any other value the evaporative ratio), Rock_Temp_Node,
// Rock_Conduct_Junc (set by Init_Rock_Props), Rock_Temp_Datum, Rock_Temp_Grad
// and Rock_Diffus. x_m is the humidity ratio the solver holds for node m and
// rho_in the density of the intake air, Air_Density(Intake_Temp, 0).
//
// Writes the temperature and relative humidity of the middle segment to
// Airway_Temp and Airway_Hum of slot (i, k) and of its twin slot at node m (the
// first slot of m leading to i). An age below 0.1 year counts as 0.1;
// Airway_Time itself is left as it is.
AirwayOutlet Airway_Climate_Step(Network& net, std::int16_t i, std::int16_t k, float x_m, float rho_in,
                                 const KindFactorTable& Kind_Factor);

// Air that barely moves. Below still_air_flow (m3/s) an airway's air does not
// depend on which way a flow too small to carry heat goes: it is the mean of
// the airway step at still_air_flow from each of its two ends, so that the
// friction heat and the draught of one direction cancel those of the other
// and the air lies between the air of its ends and the rock beside it. From
// still_air_flow to moving_air_flow the airway step of the air that moves
// takes over in proportion to the flow, so that the airway's temperature, and
// with it the density that drives its natural draught, is continuous in the
// flow and the same for a small flow either way. At moving_air_flow and above
// the airway is the airway step itself.
inline constexpr float still_air_flow = 0.01f;
inline constexpr float moving_air_flow = 0.02f;

// The airway of the inflow junction (i, k) by the rule above: Airway_Climate_Step
// for air that moves; otherwise the still air, from the air of node m =
// Junc_Node(i, k) (humidity ratio x_m) and of node i (x_i), blended with the
// airway step of the flow below moving_air_flow. Writes Airway_Temp and
// Airway_Hum of both slots; the outlet is the air the airway hands node i,
// weighed by the airway's own flow (G). A slot without flow is still air.
AirwayOutlet Airway_Air_Step(Network& net, std::int16_t i, std::int16_t k, float x_m, float x_i, float rho_in,
                             const KindFactorTable& Kind_Factor);

}  // namespace zorvak
