// The checks of the airway and node tables of the database window, and of
// nodes that have a single airway. The data check command runs them before
// the network builder; the graphic window's data check runs them too. Each
// loads the database window when it is not open.
//
// They follow the conventions of database/check_conventions.h: one message
// for the first failing cell (the airway rows: one pair of messages for every
// failing row), the flag 1 on error, defaults written into blank cells, no
// focus moved.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

// Whether an airway-table label names an airway: it holds a digit. A row
// without one (a blank row added by hand) is passed over by the checks.
bool airway_label_names_nodes(const std::string& label);

// Airway_Row_Flag of every row of grdRoot: 1 when its label holds a digit,
// else 0.
void Reset_Row_Flags();

// Checks every airway row whose row flag is 1, reporting each wrong row by
// its column's message and Msg_Input_Airway_Row; flag 1 when any failed.
void Check_Airway_Rows(std::int16_t& flag);

// Checks columns 1 to 12 of one airway row, filling blank cells with their
// defaults; 1 after the first failing column, 0 for a good row or one whose
// row flag is 0.
std::int16_t Check_Airway_Row(const std::int16_t& row);

// Checks elevation, E-W and S-N of every row of grdNode and stores them with
// the row's pictures and comment under the node number of column 0; flag 1
// at the first failure, the rows before it stored. Each is stored, and shown
// in its cell, as the nearest whole number; a number other than 0 that would
// be stored as 0 is refused.
void Check_Node_Position(std::int16_t& flag);

// Flag 1, a message and the results marked invalid for the first node
// 1..NNode with a single airway that is neither an intake node nor the node
// of a surface main fan of the panel (model/single_airway_nodes.h); the flag
// is left as it is when there is none.
void Check_Single_Airway_Nodes(std::int16_t& flag);

}  // namespace zorvak
