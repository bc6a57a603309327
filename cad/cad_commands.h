// The CAD menu's commands: the mouse modes of the CAD picture, Redraw, Zoom
// Out, Mark Attach, the airway label kind, Save Picture, Delete Node and the
// colour and renumbering dialogs. Each acts on the CAD window, which it
// opens when it is not open.
#pragma once

#include <cstdint>

namespace zorvak {

void mnuCADComClear_Click();
void mnuCADComIn_Click();
void mnuCADComOut_Click();
void mnuCADComAttach_Click();
void mnuCADComArea_Click();
void mnuCADComView_Click();
void mnuCADComColor_Click();
void mnuCADAirway_Info_Click(std::int16_t Index);
void mnuCADComSave_Click();
void mnuCADComMove_Click();
void mnuCADComDel_Click();
void mnuCADComRenum_Node_Click();

// Show_CAD for the redraw of the active window: the lists replayed onto the
// open CAD window's picture.
void Show_CAD_Window();

// After a calculation: the open CAD window's picture made again from the
// network, at its zoom, so that its flow directions and its flow and
// temperature labels are those of the new results, and its Airway_Info menu
// offered once there are results. Nothing when the window is not open.
void Show_CAD_Results();

}  // namespace zorvak
