// The program's error object.
//
// Every failure below the window layer is raised as a RuntimeError carrying
// an error number and a text, which reach the failure handler that catches
// it. The procedure that owns the failure catches it and shows the
// matching message; nothing below the message catalogue shows a box itself.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace zorvak {

// Error numbers of the program. Each number names one kind of failure, so a
// handler may test for one of them.
enum class ErrorCode : int {
  ReturnWithoutGosub = 3,
  InvalidCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  FileAlreadyOpen = 55,
  DeviceIoError = 57,
  InputPastEndOfFile = 62,
  DiskFull = 61,
  PermissionDenied = 70,
  PathFileAccessError = 75,
  PathNotFound = 76,
  CalculationError = 1000,  // a non-finite value or an impossible step in a computation
  CancelError = 32755,      // a file or font dialog the user cancelled
};

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(ErrorCode code, std::string text, std::string file = std::string());
  explicit RuntimeError(ErrorCode code);

  ErrorCode code() const noexcept { return code_; }
  int number() const noexcept { return static_cast<int>(code_); }
  const std::string& text() const noexcept { return text_; }
  // The path of the file the failure concerns, when the failing code knew it
  // (the text files name themselves); empty otherwise.
  const std::string& file() const noexcept { return file_; }

 private:
  ErrorCode code_;
  std::string text_;
  std::string file_;
};

// The file that the failure `e` concerns: the one it names (a RuntimeError
// raised by a text file), else `fallback`.
std::string file_of(const std::exception& e, const std::string& fallback);

// The standard text of an error number ("Overflow", "Subscript out of range" ...).
std::string error_text(ErrorCode code);

// Why the failure `e` happened, in words for the user: the text of a
// RuntimeError when it says more than its number's standard text; empty
// otherwise (a library's own texts say nothing to a user).
std::string reason_of(const std::exception& e);

[[noreturn]] void raise(ErrorCode code);
[[noreturn]] void raise(ErrorCode code, const std::string& text);
// Raises the error naming the file it concerns.
[[noreturn]] void raise_for_file(ErrorCode code, const std::string& text, const std::string& file);

}  // namespace zorvak
