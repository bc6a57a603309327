// The program: a Qt application with the platform services installed, the
// window folders wired to the shell, and the start-up run.
#include "app/wiring.h"
#include "platform/qt/application.h"
#include "platform/qt/qt_services.h"
#include "shell/main_startup.h"
#include "shell/shell_registry.h"
#include "shell/shell_wiring.h"

int main(int argc, char** argv) {
  zorvak::Application app(argc, argv);
  QApplication::setApplicationName("ZORVAK");
  zorvak::QtServices services;
  zorvak::wire_application();
  // A command whose window this version does not have yet says so.
  zorvak::announce_unbuilt_commands(zorvak::shell_registry());
  zorvak::Main();
  return QApplication::exec();
}
