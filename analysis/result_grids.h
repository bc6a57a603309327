// The two result grids of the analysis window: grdPress, one row per node
// that has airways, and grdFlow, one row per junction (an airway seen from
// one of its end nodes), with the map from airway-grid rows to junctions.
//
// Who calls it: the analysis window, which lays both grids out when it opens
// and fills one when its page is first shown with results present; the
// Analysis commands (refresh, find, switch) through the window.
//
// Each filler sizes its grid, and the airway filler rebuilds the row map,
// from the network as it is at that moment, so that a network changed after
// the window opened is shown whole. A failure in the middle of a filling
// stops it at the failing cell and passes to the caller; the grid is redrawn
// all the same.
#pragma once

#include <cstdint>
#include <string>

#include "model/network/network.h"

namespace zorvak {

class FlexGrid;

// Airway-grid row r (1..count) shows the junction (Flow_Row_Node(r),
// Flow_Row_Junc(r)); rows run in ascending node order and, within a node, in
// ascending slot order, so every airway has two rows, one under each end.
struct FlowRowMap {
  Table1<std::int16_t, 0, capacity::airway_rows> Flow_Row_Node{};
  Table1<std::int16_t, 0, capacity::airway_rows> Flow_Row_Junc{};
};

// Fills the row map for every junction of nodes 1..NNode; count is the
// number of rows (0 without nodes).
void Make_Node_Junction_List(const Network& net, FlowRowMap& map, std::int16_t& count);

// The number of nodes 1..NNode marked as used (Node_Used > 0).
std::int16_t Count_Nodes(const Network& net);

// Columns, widths, alignments, titles and row numbers of the two grids, with
// one row for each used node and one for each junction; data cells empty.
void Init_Grid_Press(FlexGrid& grdPress, const Network& net);
void Init_Grid_Flow(FlexGrid& grdFlow, const Network& net, FlowRowMap& map);

// The result values of every node with junctions, and of every junction.
void Display_Data_Press(FlexGrid& grdPress, const Network& net);
void Display_Data_Flow(FlexGrid& grdFlow, const Network& net, FlowRowMap& map);

// What the "Switch Airway" column shows for junction (n, k): "Close" while
// the airway is stopped, else the name of its element kind.
std::string Airway_Element_Name(const Network& net, Index n, Index k);

// Whether row r of grdFlow still shows the junction its map entry names: the
// entry is a junction of the network as it is now, and the row's airway
// column names its node and the node at the other end (with either arrow).
// False for an empty row, as for a grid not filled since the network changed.
bool Flow_Row_Shows_Junction(const FlexGrid& grdFlow, const Network& net, const FlowRowMap& map, std::int32_t r);

// At node b, the slot j whose other end is node a, and the airway-grid row s
// of that junction. When no slot of b leads to a, j is left as it was and s
// is the number of junction rows of nodes 1..b. Failures on the way end the
// search quietly.
void Get_Airway_Seq(const Network& net, const std::int16_t& a, const std::int16_t& b, std::int16_t& j, std::int16_t& s);

}  // namespace zorvak
