// The fan-diagram command: the characteristic diagram of the main fan of the
// selected tab of the main-fan page, shown in the chart window.
//
// Who calls it: the page's "Draw Graph" button (Com_Graph_Click) and the
// Database menu's fan diagram item.
#pragma once

namespace zorvak {

// When the main-fan data were edited since the last data check, the fan's
// H-Q grid goes into its panel texts and its revolutions and points are
// checked (each check shows its own message and the command ends); the
// checked speeds and points then go into the model set with the revolution
// ratio. The diagram is drawn from the model set, which the fit updates
// (coefficients and limit flow). The edit flag is left as it is: the data
// check clears it. Any other failure (no tab selected, no chart window)
// shows "Fan Diagram menu".
void Show_Fan_Diagram();

}  // namespace zorvak
