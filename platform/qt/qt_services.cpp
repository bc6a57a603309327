/*
 * Carries out message boxes, text questions, the mouse pointer, the clock and the program's
 * folders with Qt, and hands them out together through one scope object. A message request becomes
 * a modal box, and the same button table that builds it later translates the clicked button back
 * into an answer code. Texts are converted to Qt strings on the way in and back on the way out.
 */
#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "platform/qt/text.h"
#include "platform/qt/vector_state.h"

namespace zorvak {

namespace {

struct ButtonSpec {
  QMessageBox::StandardButton button;
  std::int16_t code;
};

// The buttons of a set in the order that default_button counts them; the last one is also the
// answer when no clicked button matches.
std::vector<ButtonSpec> buttons_of(MsgButtons set) {
  switch (set) {
    case MsgButtons::OkOnly:
      return {{QMessageBox::Ok, answer::Ok}};
    case MsgButtons::OkCancel:
      return {{QMessageBox::Ok, answer::Ok}, {QMessageBox::Cancel, answer::Cancel}};
    case MsgButtons::AbortRetryIgnore:
      return {{QMessageBox::Abort, answer::Abort},
              {QMessageBox::Retry, answer::Retry},
              {QMessageBox::Ignore, answer::Ignore}};
    case MsgButtons::YesNoCancel:
      return {{QMessageBox::Yes, answer::Yes}, {QMessageBox::No, answer::No}, {QMessageBox::Cancel, answer::Cancel}};
    case MsgButtons::YesNo:
      return {{QMessageBox::Yes, answer::Yes}, {QMessageBox::No, answer::No}};
    case MsgButtons::RetryCancel:
      return {{QMessageBox::Retry, answer::Retry}, {QMessageBox::Cancel, answer::Cancel}};
  }
  return {{QMessageBox::Ok, answer::Ok}};
}

QMessageBox::Icon icon_of(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return QMessageBox::NoIcon;
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Qt::CursorShape cursor_of(std::int16_t shape) {
  switch (shape) {
    case pointer::Cross:
      return Qt::CrossCursor;
    case pointer::IBeam:
      return Qt::IBeamCursor;
    case pointer::SizeAll:
      return Qt::SizeAllCursor;
    case pointer::SizeNESW:
      return Qt::SizeBDiagCursor;
    case pointer::SizeNS:
      return Qt::SizeVerCursor;
    case pointer::SizeNWSE:
      return Qt::SizeFDiagCursor;
    case pointer::SizeWE:
      return Qt::SizeHorCursor;
    case pointer::UpArrow:
      return Qt::UpArrowCursor;
    case pointer::Hourglass:
      return Qt::WaitCursor;
    case pointer::NoDrop:
      return Qt::ForbiddenCursor;
    default:
      return Qt::ArrowCursor;
  }
}

std::unique_ptr<QMessageBox> make_message_box(const MessageBoxRequest& request) {
  auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
  box->setWindowTitle(to_qstring(request.title));
  QString text = to_display_text(request.text);
  if (!request.detail.empty()) text += "\n\n" + QString::fromUtf8(request.detail);
  box->setText(text);
  // Without this Qt guesses the format, and a text that looks like HTML would be shown as markup.
  box->setTextFormat(Qt::PlainText);
  box->setIcon(icon_of(request.icon));
  std::vector<ButtonSpec> specs = buttons_of(request.buttons);
  for (const ButtonSpec& spec : specs) box->addButton(spec.button);
  // The default comes in steps of 256: 0 is the first button, 256 the second, 512 the third. For a
  // YesNo set 512 gives index 2, past the end, and no default is set here.
  std::size_t default_index = static_cast<std::size_t>(request.default_button) / 256;
  if (default_index < specs.size()) box->setDefaultButton(specs[default_index].button);
  // The close box answers as a button would: Cancel where the set has one,
  // the only button of an OK box, otherwise the box cannot be closed that way.
  for (const ButtonSpec& spec : specs)
    if (spec.code == answer::Cancel || specs.size() == 1) box->setEscapeButton(box->button(spec.button));
  return box;
}

std::int16_t QtMessageBox::show(const MessageBoxRequest& request) {
  if (request.beep) beep();
  std::unique_ptr<QMessageBox> box = make_message_box(request);
  box->exec();
  // The box's event loop painted; the caller, often a calculation of the
  // engine, goes on with clean vector registers (vector_state.h).
  leave_vector_state_clean();
  QAbstractButton* clicked = box->clickedButton();
  for (const ButtonSpec& spec : buttons_of(request.buttons))
    if (clicked == box->button(spec.button)) return spec.code;
  // No button matched, so the last of the set answers: Cancel for OkCancel, No for YesNo.
  return buttons_of(request.buttons).back().code;
}

void QtMessageBox::beep() { QApplication::beep(); }

std::string QtInputBox::ask(const std::string& prompt, const std::string& title, const std::string& default_text) {
  bool ok = false;
  QString text = QInputDialog::getText(QApplication::activeWindow(), to_qstring(title), to_display_text(prompt),
                                       QLineEdit::Normal, to_qstring(default_text), &ok);
  // A cancelled box and an empty text accepted with OK both return an empty string.
  return ok ? from_qstring(text) : std::string();
}

void QtMousePointer::set(std::int16_t shape) {
  shape_ = shape;
  // Qt stacks override cursors, so the default pointer is reached by popping them all, including
  // those set elsewhere.
  if (shape == pointer::Default) {
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  } else if (QApplication::overrideCursor() != nullptr) {
    // Replaces the top cursor instead of pushing another, so repeated calls do not deepen the
    // stack.
    QApplication::changeOverrideCursor(QCursor(cursor_of(shape)));
  } else {
    QApplication::setOverrideCursor(QCursor(cursor_of(shape)));
  }
}

// The zone is read once here, so now() keeps to it if the system's zone changes later.
SystemClock::SystemClock() : zone_(QTimeZone::systemTimeZone()) {}

LocalDateTime SystemClock::now() const {
  const QDateTime t =
      zone_.isValid() ? QDateTime::currentDateTimeUtc().toTimeZone(zone_) : QDateTime::currentDateTime();
  QDate d = t.date();
  QTime h = t.time();
  return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second(), h.msec() / 1000.0};
}

std::string ApplicationFolder::program_folder() const {
  std::string folder = path_from_qstring(QCoreApplication::applicationDirPath());
  // The result ends in a slash so that a file name can be appended directly; the root folder keeps
  // its single one.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string ApplicationFolder::writable_folder() const {
  const std::string folder = program_folder();
  // The program's own folder is preferred; the user's configuration folder, made when needed,
  // serves when that one is not writable.
  if (QFileInfo(path_to_qstring(folder)).isWritable()) return folder;
  const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(config);
  return path_from_qstring(QDir(config).absolutePath()) + "/";
}

// The services are passed as addresses of this object's own members, so their users depend on this
// object staying alive.
QtServices::QtServices() : scope_(Services{&message_box_, &input_box_, &pointer_, &clock_, &folder_}) {}

}  // namespace zorvak
