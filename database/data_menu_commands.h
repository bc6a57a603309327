// The small commands of the Database menu: Find, Fan Diagram, the three lists that write
// a code into the current airway row (Degree of Winding, Kind of Support,
// Shape of Cross Section), Option Setting and Reset Database to Last Check.
// The shell runs them through the registry (database/wiring.cpp) after it
// has committed an open cell editor.
#pragma once

#include <cstdint>

namespace zorvak {

class FlexGrid;

// Asks for a node number and moves the node grid (node page) or the airway
// grid (airway page) to it; on other pages it only asks.
void mnuDataComFind_Click();

// The row of the node grid that lists `node` or, when none does, the node
// nearest below it; the first data row when every row lists a higher node.
std::int32_t node_grid_row(const FlexGrid& grdNode, std::int16_t node);

// The characteristic diagram of the main fan shown in the main-fan panel.
void mnuDataComGraph_Click();

// Write the winding letter, support kind or shape letter of item Index into
// the current row of the airway grid, mark the airway table edited, and
// leave the check mark on the chosen item only.
void mnuDataWend_Click(std::int16_t Index);
void mnuDataKind_Click(std::int16_t Index);
void mnuDataShape_Click(std::int16_t Index);

// Shows the data-range options (DlgData_Option), modal.
void mnuDataOption_Click();

// After a Yes, opens the database window afresh and fills every page from
// the network data: grid edits not stored by a data check are dropped. The
// edit flags stay as they are.
void mnuDataReset_Click();

}  // namespace zorvak
