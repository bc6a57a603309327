// The CAD painters of the airways: each junction becomes a line between its
// two nodes, shortened by 1.05 symbol sizes at both ends, with a symbol of
// its element kind in the middle (flow chevron, assist fan box and arrow,
// regulator bow tie, crossed stopping, one or two door bars). The painters
// append "M"/"L" records to CAD_Lists.lines and keep, per junction, the pick
// data the view mode reads to find the airway under the pointer.
//
// Notation: a is the node whose junction is drawn, k its slot, b the node at
// the other end; dx, dy, L from a toward b (L at least 0.001); s the symbol
// size CAD_Marks.size. Widths are pen widths in pixels. The mode "draw" draws
// in the colour table's colours; any other mode draws every record in the
// background colour CAD_Color(10), erasing the junction at the next replay.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "drawing/painting.h"
#include "model/network/network.h"

namespace zorvak {

// Pick data per (node, slot): dx, dy and L of the airway last drawn there.
// An airway too short to be drawn leaves its entries as they were.
extern JunctionTable<float> CAD_Airway_Mark1;
extern JunctionTable<float> CAD_Airway_Mark2;
extern JunctionTable<float> CAD_Airway_Mark3;

// The CAD plan's positions, symbol size, lists and pick data, and its rules
// for the shared painters.
Painting cad_painting();

// dx, dy and L from node a to node b in CAD positions; L at least 0.001.
void Get_CAD_Vector(std::int16_t a, std::int16_t b, float& dx, float& dy, float& L);

// The pen width of an airway line is CAD_Line_Width (drawing/painting.h) of
// Airway_Area x 10 / (NNode + 40).

// Line and symbol of one junction; nothing when the node is not in use.
void Draw_CAD_Airway(std::int16_t node, std::int16_t to, std::int16_t slot, const std::string& mode);

// The line (and, for an airway switched off, a thin overlay in the second
// colour) and the pick data; L is the airway's length. Nothing is appended
// and the pick data stay when L < 2s.
void Draw_CAD_Airway_Line(std::int16_t node, std::int16_t to, std::int16_t slot, float& L, std::int32_t line_colour,
                          std::int32_t overlay_colour);
// The chevron at the middle of the airway pointing along the flow; only with
// results and an airway of at least 4s.
void Draw_CAD_Flow_Arrow(std::int16_t node, std::int16_t slot, std::int32_t colour);
// The assist fan: a box 1.4s long in the fan colour and an arrow toward the
// fan's discharge end in the line colour; only on an airway of at least 3s.
void Draw_CAD_AFan(std::int16_t node, std::int16_t to, std::int16_t slot, std::int16_t w, std::int32_t line_colour,
                   std::int32_t fan_colour);
// The assist fan box: corners XA, YA and side midpoints XB, YB (index 1 to
// 4; 3 the side nearer a, 4 the side nearer b). Left as they are when L < 2s.
void Draw_CAD_Fan_Sub(std::int16_t a, std::int16_t b, std::array<float, 5>& XA, std::array<float, 5>& YA,
                      std::array<float, 5>& XB, std::array<float, 5>& YB, float& L);
void Draw_CAD_Regulator(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour);
void Draw_CAD_Stopping(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour);
// One or two bars with a chevron toward the upstream node (sign: the flow
// sign of the junction).
void Draw_CAD_Door_Flow(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour, std::int16_t sign,
                        std::int16_t count);
// One or two plain bars; nothing while the bar would be shorter than 6
// pixels of the present view.
void Draw_CAD_Door(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour, std::int16_t count);

}  // namespace zorvak
