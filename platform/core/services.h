// The services through which code below the window layer reaches the user.
//
// The message catalogue, the data model and the engine never touch a window.
// They ask these interfaces for a message box, an input box, the mouse
// pointer, the clock and the program folder. The application installs the Qt
// implementations at start-up; tests install scripted fakes, so a test states
// every box it expects and the answer it gives.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

// Button sets of a message box, with the numbers the program gives them.
enum class MsgButtons : int {
  OkOnly = 0,
  OkCancel = 1,
  AbortRetryIgnore = 2,
  YesNoCancel = 3,
  YesNo = 4,
  RetryCancel = 5
};
enum class MsgIcon : int { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
// Which button is the default: the first, second or third of the set.
enum class MsgDefault : int { First = 0, Second = 256, Third = 512 };

// Codes of the pressed button.
namespace answer {
constexpr std::int16_t Ok = 1;
constexpr std::int16_t Cancel = 2;
constexpr std::int16_t Abort = 3;
constexpr std::int16_t Retry = 4;
constexpr std::int16_t Ignore = 5;
constexpr std::int16_t Yes = 6;
constexpr std::int16_t No = 7;
}  // namespace answer

// One message box as the program asks for it. Text and title are
// Windows-1252 bytes; a lone carriage return breaks a line.
struct MessageBoxRequest {
  std::string text;
  std::string title;
  MsgButtons buttons = MsgButtons::OkOnly;
  MsgIcon icon = MsgIcon::None;
  MsgDefault default_button = MsgDefault::First;
  bool beep = false;  // the standard beep sounds before the box
  // Lines shown below the text, as UTF-8: what went wrong in a failed command
  // and the file it concerns (a path is the file system's bytes, so it is
  // kept apart from the Windows-1252 text). Empty for most boxes.
  std::string detail;

  bool operator==(const MessageBoxRequest&) const = default;
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box (after the beep when asked) and returns the pressed button's code.
  virtual std::int16_t show(const MessageBoxRequest& request) = 0;
  // The standard beep on its own.
  virtual void beep() = 0;
};

class InputBoxService {
 public:
  virtual ~InputBoxService() = default;
  // Asks for a text; an empty text when the user cancels.
  virtual std::string ask(const std::string& prompt, const std::string& title, const std::string& default_text) = 0;
};

// The shapes of the mouse pointer the program uses, with its numbers for them.
namespace pointer {
constexpr std::int16_t Default = 0;
constexpr std::int16_t Arrow = 1;
constexpr std::int16_t Cross = 2;
constexpr std::int16_t IBeam = 3;
constexpr std::int16_t SizeAll = 5;
constexpr std::int16_t SizeNESW = 6;
constexpr std::int16_t SizeNS = 7;
constexpr std::int16_t SizeNWSE = 8;
constexpr std::int16_t SizeWE = 9;
constexpr std::int16_t UpArrow = 10;
constexpr std::int16_t Hourglass = 11;
constexpr std::int16_t NoDrop = 12;
}  // namespace pointer

// The screen's one mouse-pointer setting: setting it replaces what was set before.
class MousePointerService {
 public:
  virtual ~MousePointerService() = default;
  virtual void set(std::int16_t shape) = 0;
  virtual std::int16_t get() const = 0;
};

// A local date and time as the clock reads it.
struct LocalDateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  double fraction = 0.0;  // part of a second, 0 <= fraction < 1
};

class ClockService {
 public:
  virtual ~ClockService() = default;
  virtual LocalDateTime now() const = 0;
  // Seconds since midnight, with fractions, for elapsed times.
  double seconds_since_midnight() const;
};

class ProgramFolderService {
 public:
  virtual ~ProgramFolderService() = default;
  // The folder of the running program, ending in '/'.
  virtual std::string program_folder() const = 0;
  // The folder of the files the program writes beside itself ("zorvak.ini",
  // "UserDef.cmt"), ending in '/': the program folder when the program may
  // write there, else the user's configuration folder. Such a file is read
  // from the same folder it is written to.
  virtual std::string writable_folder() const { return program_folder(); }
};

// The services installed for this process. A service that is not installed
// fails loudly when used, so a test that did not expect a box never passes by
// accident.
struct Services {
  MessageBoxService* message_box = nullptr;
  InputBoxService* input_box = nullptr;
  MousePointerService* mouse_pointer = nullptr;
  ClockService* clock = nullptr;
  ProgramFolderService* program_folder = nullptr;
};

// The installed services. Each accessor raises std::logic_error when its
// service is missing.
MessageBoxService& message_box();
InputBoxService& input_box();
MousePointerService& mouse_pointer();
ClockService& clock();
ProgramFolderService& program_folder();

// Installs the given services for the lifetime of this object and restores
// the previous ones afterwards. Null members leave the current service as it is.
class ScopedServices {
 public:
  explicit ScopedServices(const Services& services);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Services previous_;
};

// Sets the hourglass pointer for the lifetime of this object and sets the
// default pointer again at its end, as a long command does.
class HourglassPointer {
 public:
  HourglassPointer();
  ~HourglassPointer();
  HourglassPointer(const HourglassPointer&) = delete;
  HourglassPointer& operator=(const HourglassPointer&) = delete;
};

}  // namespace zorvak
