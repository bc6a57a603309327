// The check of the thermal-conditions table of the database window: it packs
// the filled rows to the top, deletes a row holding a single value after
// asking, writes the defaults of properties given as 0, checks each row's
// airway and values and sets NThermal. The data check command runs it and
// then stores the table. It loads the database window when it is not open
// and follows database/check_conventions.h.
#pragma once

#include <cstdint>

namespace zorvak {

// Sets the flag to 1 at the first failure, after one message; never clears
// it (the caller sets it to 0 beforehand).
void Check_Thermal(std::int16_t& flag);

}  // namespace zorvak
