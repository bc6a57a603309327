// The check of the intake table of the database window: it packs the rows
// that hold anything to the top of the table, sets NIntake and checks each
// intake's set node. The data check command runs it before Store_Inlets; the
// graphic window's data check runs it too. It loads the database window when
// it is not open and follows database/check_conventions.h.
#pragma once

#include <cstdint>

namespace zorvak {

// Flag 1 when a set node is not numeric (nothing packed then) or any intake
// is wrong (each reported with its messages and Msg_Input_Wrong), else 0. A
// set node is the nearest whole number typed; one within the node range is
// shown so in its cell ("1.2" becomes "1").
void Check_Intake(std::int16_t& flag);

}  // namespace zorvak
