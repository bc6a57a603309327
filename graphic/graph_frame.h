// The frame of the graphic window's drawings: from the nodes that have
// airways, the centre of the network (Graph_Mid_1..3 of the network), a grid
// step that is a power of ten, limits rounded outward to that step, the
// tables of tick values the grids of the 2D views are drawn at, the far
// clipping length of the 3D view and the elevation band shown; and the
// camera ranges the 3D view proposes from that frame.
//
// The frame values are the graphic module's own, kept for the whole run;
// Elev_Max, Elev_Min, Far_Length and the centres belong to the network
// (they travel with the data file).
#pragma once

#include <cstdint>
#include <vector>

namespace zorvak {

// The grid spacing (m), a whole power of ten and at least 1.
extern std::int32_t Grid_Step;
// E-W and S-N limits of the frame (m), rounded outward to Grid_Step: an
// upper limit is the next multiple strictly above the extent.
extern std::int32_t Frame_EW_Max, Frame_EW_Min, Frame_SN_Max, Frame_SN_Min;
// Tick values along E-W, S-N and the elevation, relative to the centre (m),
// indexed 0 to the matching ..._Hi; each table holds as many as the frame
// needs.
extern std::vector<std::int32_t> Tick_EW, Tick_NS, Tick_Elev;
extern std::int16_t Tick_EW_Lo, Tick_EW_Hi, Tick_NS_Lo, Tick_NS_Hi, Tick_Elev_Lo, Tick_Elev_Hi;
// The elevation band the 2D views and the 3D scene show (m).
extern std::int16_t Level_Low, Level_High;

// Computes the frame of the application's network from its nodes with
// airways. A network without such nodes, or a tiny one, gets a step of 1 m
// and a frame of at least one step each way, so every later division has a
// sound divisor.
void Set_Graphic_Frame();

// The camera ranges of the 3D view from the present frame: the half spans
// (at least 100 m), their slider steps, the elevation range (the largest of
// them, at most 3000 m), a far length of 2.5 x 67.5 degrees in radians x the
// elevation range (at most 6000 m) and the airway diameter factor 2.
void Set_Camera_Default(std::int32_t& ew_range, std::int16_t& ew_step, std::int32_t& ns_range, std::int16_t& ns_step,
                        std::int32_t& elev_range, std::int16_t& elev_step, double& far_length, std::int16_t& dia_times);

// The step of a camera translation slider of half span `range` (m): 10 x the
// rounded decimal logarithm of the whole span (100 m gives 20, 1000 m 30), and
// at least 10. A range of 0 or below, which the graphic parameters allow, has
// no logarithm and gets that smallest step.
std::int16_t Camera_Step(std::int32_t range);

}  // namespace zorvak
