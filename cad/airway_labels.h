// The airway information labels of the CAD plan: resistance, flow rate,
// temperature, friction factor x 1000 or the comment, by CAD_Airway_Info,
// written along each Open, assist-fan or regulator airway at least 3 symbol
// sizes long. Every airway is held under both its end nodes; only one end
// writes the label: the end the air leaves when results exist (the left end
// of an airway without flow), otherwise the lower end of the picture (the
// left end of a level airway). Labels never read upside down: their angle
// lies between -pi/2 and pi/2, in steps of 1/36 radian.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

// Empties CAD_Lists.labels and makes the label of every junction of every
// node in use.
void Draw_CAD_Airway_Info();

// The label of one junction, when it qualifies.
void Make_CAD_Airway_Label(std::int16_t node, std::int16_t to, std::int16_t slot);

// The text of a label of kind 1 to 4 for the value (R, Q in m3/s, T or F):
// the rounding is done in 32 bits, so a regulator of 3276.8 murgue reads
// "3276.8"; a value beyond that range gives an empty text.
std::string CAD_Label_Text(std::int16_t kind, float value);

}  // namespace zorvak
