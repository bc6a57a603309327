// The painters of the graphic window's 2D views: the CAD plan's airway
// symbols and node marks (drawing/painting.h) drawn at the projected node
// positions Graph_X, Graph_Y in the graphic symbol size and colours, into
// the graphic lists. Where they differ from the CAD symbols: a line's ends
// move in by s (not 1.05 s) and its width is the area term plus 1; an
// airway shorter than 2s is not drawn at all; the flow chevron needs 3s (not
// 4s), sits 0.8 s off the middle (not 0.7 s) and follows the flow signs as
// they stand, with or without results; the assist fan box needs 3s; the
// regulator spreads 0.4 s / r and the stopping 0.3 s / r; plain doors show
// at every zoom; the main fan is drawn in the main-fan colour.
#pragma once

#include <array>
#include <cstdint>

#include "drawing/painting.h"
#include "model/network/network.h"

namespace zorvak {

// Pick data per (node, slot): dx, dy and L of the airway last drawn there.
extern JunctionTable<float> Graph_Airway_Mark1;
extern JunctionTable<float> Graph_Airway_Mark2;
extern JunctionTable<float> Graph_Airway_Mark3;

// The graphic views' positions, symbol size, lists and pick data, and their
// rules for the shared painters.
Painting graph_painting();

// Line and symbol of one junction; nothing when the node is not in use or
// the airway is shorter than 2s.
void Draw_Graphic_Airway(std::int16_t node, std::int16_t to, std::int16_t slot);

void Draw_Graph_Airway_Line(std::int16_t node, std::int16_t to, std::int16_t slot);
void Draw_Graph_Flow_Arrow(std::int16_t node, std::int16_t slot, std::int16_t w);
void Draw_Graph_AFan(std::int16_t node, std::int16_t to, std::int16_t slot, std::int16_t w);
void Draw_Graph_Fan_Sub(std::int16_t a, std::int16_t b, std::array<float, 5>& XA, std::array<float, 5>& YA,
                        std::array<float, 5>& XB, std::array<float, 5>& YB, float& L);
void Draw_Graph_Regulator(std::int16_t node, std::int16_t to, std::int16_t w);
void Draw_Graph_Stopping(std::int16_t node, std::int16_t to, std::int16_t w);
void Draw_Graph_Door(std::int16_t node, std::int16_t to, std::int16_t w, std::int16_t count);
void Draw_Graph_Door_Flow(std::int16_t node, std::int16_t to, std::int16_t w, std::int16_t sign, std::int16_t count);

// The mark of one node by its kind and its number; nothing while s is 0.
void Draw_Graphic_Node_Mark(std::int16_t node);
void Draw_Graph_Node_Circle(std::int16_t node, std::int16_t w);
void Draw_Graph_Intake(std::int16_t node, std::int16_t w);
void Draw_Graph_Surface_Fan(std::int16_t node, std::int16_t w);
void Draw_Graph_Main_Fan(std::int16_t suction, std::int16_t discharge, std::int16_t w);
void Draw_Graph_Node_No(std::int16_t node);

}  // namespace zorvak
