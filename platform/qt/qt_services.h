// The Qt implementations of the platform services: message and input boxes,
// the mouse pointer, the clock and the program folder.
#pragma once

#include <QTimeZone>
#include <Qt>
#include <memory>

#include "platform/core/services.h"

class QMessageBox;

namespace zorvak {

class QtMessageBox : public MessageBoxService {
 public:
  std::int16_t show(const MessageBoxRequest& request) override;
  void beep() override;
};

// Builds the box `show` runs, so that a test can look at it without running it.
std::unique_ptr<QMessageBox> make_message_box(const MessageBoxRequest& request);

class QtInputBox : public InputBoxService {
 public:
  std::string ask(const std::string& prompt, const std::string& title, const std::string& default_text) override;
};

// The cursor of a pointer shape (pointer::Default ... pointer::NoDrop).
Qt::CursorShape cursor_of(std::int16_t shape);

// The screen's pointer as one setting: an override cursor replaced, never stacked.
class QtMousePointer : public MousePointerService {
 public:
  void set(std::int16_t shape) override;
  std::int16_t get() const override { return shape_; }

 private:
  std::int16_t shape_ = pointer::Default;
};

// The local date and time. The local zone is read once, when the clock is
// made; every reading converts the universal time through the zone's rules,
// held in memory. A reading through the C library's local time instead looks
// at the zone's file each time (with TZ unset, /etc/localtime), which the
// calculations' progress text, read after every node, must not pay for. Where
// the zone cannot be named, each reading goes through the C library.
class SystemClock : public ClockService {
 public:
  SystemClock();
  LocalDateTime now() const override;

 private:
  QTimeZone zone_;
};

class ApplicationFolder : public ProgramFolderService {
 public:
  std::string program_folder() const override;
  // The program folder when the program may write there, else the user's
  // configuration folder (created when missing), so that an installation in a
  // read-only folder still keeps its settings and comments.
  std::string writable_folder() const override;
};

// One of each, installed while the object lives (the application's run).
class QtServices {
 public:
  QtServices();

 private:
  QtMessageBox message_box_;
  QtInputBox input_box_;
  QtMousePointer pointer_;
  SystemClock clock_;
  ApplicationFolder folder_;
  ScopedServices scope_;
};

}  // namespace zorvak
