// Airway resistance by Atkinson's law, and its inverse.
//
// Calc_Resistance serves the airway defaults of the model and the database
// window's "Calculate" commands and airway viewer; Calc_Friction_Factor serves
// the same commands. Both take the airway's values by reference: a value below
// its floor is raised in the caller's variable before it is used, so a caller
// that passes the cells of an airway record gets the corrected values stored
// back. Neither shows a message; an arithmetic overflow on extreme inputs
// raises RuntimeError(Overflow) for the calling command to report.
#pragma once

namespace zorvak {

// Resistance (murgue) of an airway of the given cross-section area (m2),
// length (m), perimeter (m) and friction factor, rounded to 0.01 with halves
// upward and capped at 99999. Raises friction to 0.0001, perimeter to 0.001
// and length to 0.3 when they are below; the area is never changed, a cube of
// the area below 1e-9 is taken as 1e-9.
float Calc_Resistance(float& area, float& length, float& perimeter, float& friction);

// Friction factor that the resistance implies for the geometry, capped at
// 99999 (a negative result is not capped). Raises perimeter to 0.01 and length
// to 0.3 when they are below; resistance and area are never changed.
float Calc_Friction_Factor(float& resistance, float& area, float& length, float& perimeter);

}  // namespace zorvak
