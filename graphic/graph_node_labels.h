// The node information labels of the graphic window's 2D views: a node's
// elevation, S-N or E-W coordinate (by Graph_Node_Info) written a quarter of
// the way along its Open, assist-fan and regulator airways. A dead-end node
// is labelled along its only airway; a node with more airways along each
// that leads up the picture (or, when level, to the right). Labels are
// measured in the base symbol size, so they keep their size while symbols
// are off, and their angles are multiples of 1/16 radian.
#pragma once

#include <cstdint>

namespace zorvak {

// dx, dy and L from node a to node b in the projected positions Graph_X,
// Graph_Y; L at least 0.001.
void Graphic_Airway_Vector(std::int16_t a, std::int16_t b, float& dx, float& dy, float& L);

// Empties Graph_Lists.labels and labels every junction of every node in use.
void Draw_Graphic_Node_Info();

// The label of one junction, when it qualifies.
void Make_Graph_Node_Label(std::int16_t node, std::int16_t to, std::int16_t slot);

}  // namespace zorvak
