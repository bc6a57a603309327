// The Analysis menu's commands and the calculation buttons of the analysis
// window.
//
// Who calls them: the main window's Analysis menu (and its pop-up in the
// analysis window) runs "<item>_Click" through the shell registry, the
// toolbar's "refresh" runs mnuAnalysisComDisp_Click, and the five buttons of
// the page "&Analyze" run their "<button>_Click" the same way
// (analysis/wiring.cpp registers every name). The calculations and the grid
// commands act on the open analysis window and do nothing when it is not open.
//
// Files: calc_commands.cpp (the calculations, constant temperatures and the
// parameter dialog), diagram_commands.cpp (the result diagrams),
// result_commands.cpp (refresh, find and switch on the result grids).
#pragma once

#include <cstdint>

namespace zorvak {

class ChartDisplay;

// ---- The calculations and their parameters (calc_commands.cpp) ---------------
// The flow, annual and seasonal calculations with the window as their display;
// each reports its own failures. Set Constant Temp. gives every node and
// junction the intake air (Set_Const_Temp with 1). After each, the results
// show anew wherever they are shown: the filled result grids
// (MDIAna::Show_New_Results) and the CAD and graphic pictures (the commands
// "Show_CAD_Results" and "Show_Graph_Results" their folders register).
void mnuAnalysisComPress_Click();
void mnuAnalysisComAnnual_Click();
void mnuAnalysisComMonthly_Click();
void mnuAnalysisComSetConst_Temp_Click();

// The buttons run the same operations. A failure that escapes one is
// reported with the button's caption ("Sorry !" ... "Calc Ann. Temp.
// button."), so that it never reaches the event loop.
void Com_Calc_Flow_Click();
void Com_Calc_Annu_Click();
void Com_Calc_Season_Click(std::int16_t Index);  // its index is not used
void Com_Set_Temp_Click();

// Edit Parameter and the button "Edit Para.": the calculation-parameter
// dialog DlgCPara, shown modally. A failure: "Edit Parameter menu" (the
// button: "Edit Para. button").
void mnuAnalysisComPara_Click();
void Com_EditPara_Click();

// ---- The result diagrams (diagram_commands.cpp) --------------------------------
// Each draws its diagram into the chart window DlgGraph under the hourglass
// and shows it: the convergence of the last flow run ("press", "Calculation
// Result"), the seasonal temperature fluctuation ("month", "Temp.
// Fluctuation Diagram") and temperature against length ("temp"). A failure
// is reported with "Press. Diagram menu", "Month Temp. Graph menu" or
// "Length-Temp. Graph menu"; the pointer is the default one afterwards.
void mnuAnalysisComDiagram_Click();
void mnuAnalysisComGraph_Click();
void mnuAnalysisComLeng_Click();

// ---- The result grids (result_commands.cpp) ------------------------------------
// Display/Refresh Results: refills the grid that last had the focus (the Tag
// of tabAna, "pressure" or "flow") under the hourglass; nothing on page 0.
// A failure: "Display Analysis menu", then the default pointer.
void mnuAnalysisComDisp_Click();

// Find: asks for a node number ("Please input nodal number.", "Find node");
// anything but a number (an empty answer and Cancel too) gets
// Msg_Numeric_Data. The number, to the nearest whole one, is kept to
// 1..NNode whatever its size; the focused grid scrolls its first row of that
// node to the top and makes it current, in column 1. Failures are passed over.
void mnuAnalysisComFind_Click();

// Switch: the airway of the current row of grdFlow is stopped when open and
// opened when stopped, at both of its ends, for the next calculation; its two
// rows show the new state as the refilled grid would ("Close", or the name of
// its element kind). An airway above 10000 murgue is left alone. When the
// grid no longer shows the junctions its row map names (the network changed
// since it was filled) it is refilled and nothing is switched. A failure:
// "Change Switch menu".
void mnuAnalysisComSwitch_Click();

}  // namespace zorvak
