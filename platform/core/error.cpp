/*
 * Builds the RuntimeError that the raise functions throw and takes it apart again for the
 * handlers. error_text supplies the standard wording when a failure is raised by number alone, and
 * reason_of compares against that same wording to tell whether the raiser added anything. file_of
 * and reason_of accept any std::exception and fall back when it is not a RuntimeError.
 */
#include "platform/core/error.h"

namespace zorvak {

std::string error_text(ErrorCode code) {
  switch (code) {
    case ErrorCode::ReturnWithoutGosub:
      return "Return without GoSub";
    case ErrorCode::InvalidCall:
      return "Invalid procedure call or argument";
    case ErrorCode::Overflow:
      return "Overflow";
    case ErrorCode::OutOfMemory:
      return "Out of memory";
    case ErrorCode::SubscriptOutOfRange:
      return "Subscript out of range";
    case ErrorCode::DivisionByZero:
      return "Division by zero";
    case ErrorCode::TypeMismatch:
      return "Type mismatch";
    case ErrorCode::BadFileNameOrNumber:
      return "Bad file name or number";
    case ErrorCode::FileNotFound:
      return "File not found";
    case ErrorCode::BadFileMode:
      return "Bad file mode";
    case ErrorCode::FileAlreadyOpen:
      return "File already open";
    case ErrorCode::DeviceIoError:
      return "Device I/O error";
    case ErrorCode::InputPastEndOfFile:
      return "Input past end of file";
    case ErrorCode::DiskFull:
      return "Disk full";
    case ErrorCode::PermissionDenied:
      return "Permission denied";
    case ErrorCode::PathFileAccessError:
      return "Path/File access error";
    case ErrorCode::PathNotFound:
      return "Path not found";
    case ErrorCode::CalculationError:
      return "Calculation error";
    case ErrorCode::CancelError:
      return "Cancel was selected.";
  }
  // Reached by a number that has no case above, such as one cast from an integer.
  return "Application-defined or object-defined error";
}

// The base class is initialised first and copies text; only then is text moved into text_, so
// what() and text() agree.
RuntimeError::RuntimeError(ErrorCode code, std::string text, std::string file)
    : std::runtime_error(text), code_(code), text_(std::move(text)), file_(std::move(file)) {}

RuntimeError::RuntimeError(ErrorCode code) : RuntimeError(code, error_text(code)) {}

std::string file_of(const std::exception& e, const std::string& fallback) {
  const auto* error = dynamic_cast<const RuntimeError*>(&e);
  // A RuntimeError raised without a file holds an empty path, which also gives the fallback.
  return error != nullptr && !error->file().empty() ? error->file() : fallback;
}

std::string reason_of(const std::exception& e) {
  const auto* error = dynamic_cast<const RuntimeError*>(&e);
  // An Overflow raised with the text "Overflow" gives an empty reason, just as one raised by
  // number alone.
  return error != nullptr && error->text() != error_text(error->code()) ? error->text() : std::string();
}

void raise(ErrorCode code) { throw RuntimeError(code); }

void raise(ErrorCode code, const std::string& text) { throw RuntimeError(code, text); }

void raise_for_file(ErrorCode code, const std::string& text, const std::string& file) {
  throw RuntimeError(code, text, file);
}

}  // namespace zorvak
