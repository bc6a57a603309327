/*
 * Raises the error for the table templates' failed index and bound checks.
 */
#include "platform/core/table.h"

namespace zorvak {

void raise_subscript_out_of_range() { raise(ErrorCode::SubscriptOutOfRange); }

}  // namespace zorvak
