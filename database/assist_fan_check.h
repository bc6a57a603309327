// The check of the assist-fan table of the database window. It reads the
// rows, asks whether to drop a row that holds too little, packs the assist
// fans to the top of the table with their own pictures, sets NAssist_Fan and
// then checks each assist fan against the network. It follows
// database/check_conventions.h; the assist-fan arrays are stored afterwards
// from the table (Store_Assist_Fans).
//
// Callers: the data check command, the graphic window's data check.
#pragma once

#include <cstdint>

namespace zorvak {

// Flag 1 after the first failure's message or a Cancel to the delete
// question; never set back to 0. Negative heads and flows are taken as
// positive. On success the table's cell editor is hidden.
void Check_Assist_Fan(std::int16_t& flag);

}  // namespace zorvak
