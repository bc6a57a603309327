/*
 * Forwards three CAD view-mode requests to the database window's viewers and menu state, taking a
 * node's picture names from the shared network.
 */
#include "cad/cad_viewers.h"

#include "database/data_pages.h"
#include "database/dlg_show.h"
#include "database/dlg_view.h"
#include "shell/app_state.h"

namespace zorvak {

void Show_Node_Pictures(std::int16_t node) { Show_View_File(view_file_names(the_network().Node_Picture, node)); }

void Show_Airway(std::int16_t node, std::int16_t slot) { Show_Airway_Viewer(node, slot); }

void Enable_Data_Menus() { Set_Menu_State(true); }

}  // namespace zorvak
