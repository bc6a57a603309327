// The Graphic menu's commands (the handlers of the main window's items while
// the graphic window is loaded; each does nothing when it is not) and the
// data check its Redraw runs. The dimension items are graph_dimension.h's;
// Auto Rolling belongs to the camera's rotation.
#pragma once

#include <cstdint>

namespace zorvak {

// The database window's checks and builders in order, stopping at the first
// failing check (which has reported itself); the result is not handed back.
void Check_Graphic_Data();

void mnuGraphComClear_Click();
void mnuGraphComIn_Click();
void mnuGraphComOut_Click();
void mnuGraphComAttach_Click();
void mnuGraphComArea_Click();
void mnuGraphComView_Click();
void mnuGraphComColor_Click();
void mnuGraphNode_Info_Click(std::int16_t Index);
void mnuGraphComSave_Click();
void mnuGraphComCamera_Click();
void mnuGraphComTemp_Click();
void mnuGraphComPara_Click();
void mnuGraphComLvl_Click();
// Ends any mouse mode, then makes the CAD positions from the graphic view
// (cad/cad_generation.h).
void mnuGraphComCreate_Click();

}  // namespace zorvak
