// What a click of the "view" mouse mode hits on the graphic window's 2D
// picture: a node mark (the lowest node number whose mark square holds the
// click strictly) or else the airway nearest the click within twice the mark
// size, from the pick values the airway painters stored; and what the pick
// opens.
#pragma once

#include <cstdint>

namespace zorvak {

struct Network;

struct GraphPick {
  std::int16_t node = 0;  // the node of the mark, or the node the airway is listed under
  std::int16_t slot = 0;  // the airway's junction slot; 0 for a node mark
  bool found() const { return node != 0; }
};

// (X, Y) in the unit square; M the mark size (Graph_Marks.size).
GraphPick Pick_Graph_Item(const Network& net, float X, float Y, float M);

// The pick of the application's network at (X, Y) with the marks of
// Graph_Marks.size, and what it opens: for an intake node the view-select
// dialog "Inlet", for a main-fan node "mainfan", for any other node its
// pictures; for an airway with an assist fan the view-select dialog
// "airway", for any other the airway viewer; for nothing the message
// "Not found view file.".
void View_Graph_Item(float X, float Y);

}  // namespace zorvak
