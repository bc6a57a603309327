// The two chart previews of the calculation-parameter dialog: the virgin
// rock temperature and the intake air temperature drawn from the values as
// they stand in its grid, before they are checked or stored.
//
// Each preview puts the grid's values into the network for the drawing
// (Draw_Ana_Graph reads them there) and puts the stored values back when the
// chart window has closed, also when the drawing failed; the failure then
// goes on to the caller. A cell is read as its leading number, 0 when it has
// none.
#pragma once

#include "model/network/network.h"

namespace zorvak {

class ChartDisplay;
class FlexGrid;

// "gtemp" from the rock temperature at the datum (row 6), its gradient
// (row 7) and the datum elevation (row 10, the nearest whole number).
void Preview_Rock_Temp(Network& net, const FlexGrid& grid, ChartDisplay& chart);

// "intemp" from the dry bulb (row 2) and the temperature swing (row 3), one
// year from the month chosen (Month_Select).
void Preview_Intake_Temp(Network& net, const FlexGrid& grid, ChartDisplay& chart);

}  // namespace zorvak
