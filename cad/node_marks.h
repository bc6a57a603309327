// The CAD painters of everything that is not an airway: the mark of a node
// by its kind (a circle for an ordinary node, a bar with a box for an
// intake, a circle with a funnel for a surface fan or for the suction node
// of a main fan), its number, and the background grid. They append to
// CAD_Lists.lines, CAD_Lists.circles and CAD_Lists.texts; sizes are in the symbol
// size s = CAD_Marks.size.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

// The mark of one node by its Node_Kind, then its number while s > 0; in
// any mode other than "draw" every record is in the background colour.
void Draw_CAD_Node(std::int16_t node, const std::string& mode);
void Draw_CAD_Node_Circle(std::int16_t node, std::int16_t w, std::int32_t colour);
// A bar 3s long across the intake's first airway, 0.5s behind the node, with
// a box toward the network; crossed when the airway's resistance is 2000
// murgue or more.
void Draw_CAD_Intake(std::int16_t node, std::int16_t w, std::int32_t colour);
// A circle of radius s with a funnel opening away from the first neighbour.
void Draw_CAD_Surface_Fan(std::int16_t node, std::int16_t w, std::int32_t colour);
// A circle at the suction node with a funnel of rays 22.5 degrees either
// side of the direction to the discharge node; nothing when they coincide.
void Draw_CAD_Main_Fan(std::int16_t suction, std::int16_t discharge, std::int16_t w, std::int32_t colour);
// The node number, centred a little above the node.
void Draw_CAD_Node_No(std::int16_t node, std::int32_t colour);
// Eleven vertical and eleven horizontal lines over [0.04, 0.96] x
// [0.05, 0.95] in CAD_Color(9).
void Draw_CAD_Grid();

}  // namespace zorvak
