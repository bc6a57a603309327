// The viewers of the database window that the CAD picture's view mode
// opens: the picture viewer with a node's pictures and the airway viewer.
// Kept apart so that the CAD files need not see the database window's
// headers.
#pragma once

#include <cstdint>

namespace zorvak {

// The picture viewer with node i's three picture files.
void Show_Node_Pictures(std::int16_t node);
// The airway viewer for the airway at junction slot of node.
void Show_Airway(std::int16_t node, std::int16_t slot);
// The Database menu's data commands enabled again after the view select.
void Enable_Data_Menus();

}  // namespace zorvak
