/*
 * Filters each event before delivery, then opens a scope around user input.
 */
#include "platform/qt/application.h"

#include "platform/qt/close_between_commands.h"

namespace zorvak {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  if (receiver != nullptr && hold_before_delivery(*receiver, *event)) return true;
  if (!starts_command(*event)) return QApplication::notify(receiver, event);
  // Its destructor runs after delivery, handing held closes to the event loop.
  const CommandScope command;
  return QApplication::notify(receiver, event);
}

}  // namespace zorvak
