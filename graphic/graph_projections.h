// The three 2D views of the graphic window: the plan, the east-west section
// and the north-south section. Each projects every node with airways into
// the unit square of the graphic picture (Graph_X, Graph_Y of the network;
// X to the right, Y downward) and lays out the grid lines of its frame and a
// small direction marker. Each marks the nodes with airways in Node_Used and
// needs the frame of Set_Graphic_Frame.
#pragma once

#include <cstdint>
#include <vector>

namespace zorvak {

// The graphic dimension chosen last: 0 and 1 the 3D view (wire frame,
// surfaces), 2 plan, 3 east-west section, 4 north-south section. The grid
// reads it only for the 2D views.
extern std::int16_t Graph_Dim;

// The grid lines of the view last projected, indexed from 1: lines 1 to
// Grid_Line_Count are grid lines, the three after them the marker. As long
// as the frame needs.
extern std::vector<float> Grid_Line_X0, Grid_Line_Y0, Grid_Line_X1, Grid_Line_Y1;
extern std::int16_t Grid_Line_Count;

// Plan, north up: the exaggeration factors Times_EW and Times_NS stretch the
// two axes, the wider projected extent fills 0.8/1.1 of the square centred
// on 0.5, and a node is lifted by its elevation over five grid steps. The
// grid marks the frame's ticks with a north arrow at its top left.
void Set_Graphic_2DH();

// The sections, elevation up, at one scale on both axes that comes from the
// largest of the three frame spans, so both sections share it. The marker is
// a segment on the lowest elevation line.
void Set_Graphic_2DEW();
void Set_Graphic_2DNS();

}  // namespace zorvak
