/*
 * Keeps one process-wide set of service pointers, which the accessors dereference after a null
 * check and ScopedServices overrides for a time. The set owns nothing, so an installed service
 * must outlive its use.
 */
#include "platform/core/services.h"

#include <stdexcept>

namespace zorvak {

namespace {

Services& installed() {
  static Services s;
  return s;
}

template <class T>
T& require(T* service, const char* name) {
  if (service == nullptr) throw std::logic_error(std::string("no ") + name + " service is installed");
  return *service;
}

}  // namespace

double ClockService::seconds_since_midnight() const {
  // A single reading supplies all four parts, so they belong to one instant: 01:30:15.5 gives 3600
  // + 1800 + 15 + 0.5 = 5415.5.
  LocalDateTime t = now();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.fraction;
}

MessageBoxService& message_box() { return require(installed().message_box, "message box"); }
InputBoxService& input_box() { return require(installed().input_box, "input box"); }
MousePointerService& mouse_pointer() { return require(installed().mouse_pointer, "mouse pointer"); }
ClockService& clock() { return require(installed().clock, "clock"); }
ProgramFolderService& program_folder() { return require(installed().program_folder, "program folder"); }

// The whole set is saved before any override and restored whole, so nested scopes must end in
// reverse order.
ScopedServices::ScopedServices(const Services& services) : previous_(installed()) {
  Services& now = installed();
  if (services.message_box) now.message_box = services.message_box;
  if (services.input_box) now.input_box = services.input_box;
  if (services.mouse_pointer) now.mouse_pointer = services.mouse_pointer;
  if (services.clock) now.clock = services.clock;
  if (services.program_folder) now.program_folder = services.program_folder;
}

ScopedServices::~ScopedServices() { installed() = previous_; }

HourglassPointer::HourglassPointer() { mouse_pointer().set(pointer::Hourglass); }

HourglassPointer::~HourglassPointer() {
  // Destructors are noexcept by default, so an exception leaving this one would terminate the
  // program.
  try {
    mouse_pointer().set(pointer::Default);
  } catch (...) {
    // A pointer service removed in the meantime: nothing left to reset.
  }
}

}  // namespace zorvak
