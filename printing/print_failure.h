// A failed print said as the file commands say a failed file: the failure
// message first ("Sorry, failed <command> command."), then why the print
// failed and the file it concerns ("the file cannot be written: the folder
// does not exist", File: <path>) when the error says them.
#pragma once

#include <exception>
#include <string>

namespace zorvak {

void Msg_Print_Failed(const std::string& command, const std::exception& e);

// The standard text of the error's number ("Device I/O error"); for an error
// without a number, its own text.
std::string error_number_text(const std::exception& e);

}  // namespace zorvak
