// Database > Calculate: six commands that fill one column of the airway table
// grdRoot for the selected rows or for every row (Opt_Calc_Range), from other
// cells of the same row, from the positions of the airway's end nodes, or
// from the standard friction-factor table:
//   0 resistance (column 1) from area, perimeter, length and friction factor;
//   1 length (column 4) between the two nodes of the row's label;
//   2 perimeter (column 3) from area and shape;
//   3 friction factor (column 10) from resistance, area, perimeter, length;
//   4 standard friction factor (column 10) from winding and support kind;
//   5 height (column 12) from area and shape.
// They write table cells only and mark the airway table edited, so the next
// data check stores the values and rebuilds the network from the table.
//
// Cells are read through the database window's cell reader (data_cell), so a
// number shown rounded is used by the value behind it; a computed value is
// written through its column's pattern and keeps its exact value with the
// cell. The shell commits an open cell editor before any Database command.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorvak {

// The command of menu item Index (0 to 5). A stop inside the rows leaves the
// rows before it with their new values; an unexpected failure (a blank or
// non-numeric cell read without a check) shows Msg_Error_On("Calcurate menu").
void mnuDataCalc_Click(std::int16_t Index);

// The numerical check of one airway row before the resistance (mode 1) or
// the friction-factor calculation (mode 0): a negative area, perimeter,
// length, friction factor or resistance is made positive in its cell; a zero
// or blank one is reported by Msg_Not_Input and replaced by its default
// (area 10.0, length 100.0, friction factor 0.001213, resistance 1.00), and
// the check gives 1. A zero perimeter is computed from area and shape, a zero
// length from the node positions, without a message. A cell it does not
// change keeps its text and its value. Rows whose label names no nodes are
// not looked at (0).
std::int16_t Check_Airway_Numerical(std::int16_t mode, std::int16_t row);

// The two node numbers of the label in column 0 of row `row` of grdRoot
// (see parse_airway_label).
void Parse_Airway_Nodes(std::int16_t row, std::int16_t& node1, std::int16_t& node2, std::int16_t& error);

// The first two runs of digits of an airway label ("12 -> 34": 12 and 34).
// error 1, with both nodes 0, when there are not two runs, when a run is too
// long for a node number; error 1 also when either number is below 1 or the
// two are equal (the nodes are then handed back as read).
void parse_airway_label(std::string_view label, std::int16_t& node1, std::int16_t& node2, std::int16_t& error);

}  // namespace zorvak
