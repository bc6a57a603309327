// The procedures through which every window switches the main window's menus
// and toolbar. Each creates the main window when it does not exist yet.
#pragma once

namespace zorvak {

// Enables the Database, Analysis, Graphic and CAD top menus, then lets pending
// window events (not user input) run once so the menu bar is redrawn.
void Set_Main_Menus(bool data, bool analysis, bool graph, bool cad);

// Enables File > Print, Edit > Copy, Cut, Paste Overwrite, and the row group
// (Paste Insert, Insert a row, Delete a row, Insert rows, Delete rows).
void Set_Edit_Menus(bool print, bool copy, bool cut, bool paste, bool rows);

// Enables the toolbar's context buttons. graph and cad tell which picture
// window is being set up, flat that the graphic window shows a 2D view:
// "camera" needs a 3D view, "zoomin", "zoomout" and "rect" a 2D graphic view
// or the CAD window, "mark attach" either picture window. "new", "open",
// "save", "Check Data" and "help" are never disabled.
void Set_Toolbar_Buttons(bool print, bool copy, bool cut, bool paste, bool graph, bool cad, bool flat, bool refresh);

// Enables the Graphic menu's items for a 2D (flat) or 3D view and has the
// graphic window show its 2D picture or its 3D view (the command
// "Show_Graph_Picture"(flat) when registered); ready is false while the 3D
// view turns by itself, which leaves Auto Rolling enabled to stop it.
void Set_Graph_Menus(bool flat, bool ready);

// Redraws the picture of the child window activated last: the CAD lists, the
// graphic lists, or the 3D view.
void Redraw_Active_Window();

}  // namespace zorvak
