// The program: a Qt application with the platform services installed and the
// main window shown maximised.
#include <QApplication>

#include "platform/qt/qt_services.h"
#include "shell/zorvak60.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("ZORVAK");
  zorvak::QtServices services;
  zorvak::ZORVAK60 window;
  window.showMaximized();
  return QApplication::exec();
}
