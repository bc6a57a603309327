/*
 * Words an exception for the user, either as a whole failure message or as the text of its error
 * number.
 */
#include "printing/print_failure.h"

#include "messages/calc_file_messages.h"
#include "platform/core/error.h"

namespace zorvak {

void Msg_Print_Failed(const std::string& command, const std::exception& e) {
  Msg_Failed_Command(command, reason_of(e), file_of(e, ""));
}

std::string error_number_text(const std::exception& e) {
  // The cast gives null for an exception of another type, which has no code to look up.
  const auto* error = dynamic_cast<const RuntimeError*>(&e);
  return error != nullptr ? error_text(error->code()) : e.what();
}

}  // namespace zorvak
