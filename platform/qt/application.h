// The program's Qt application: it runs each piece of user input (a click, a
// key, a shortcut) as a command, so that no window it reads closes before it
// has ended (close_between_commands.h).
#pragma once

#include <QApplication>

namespace zorvak {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zorvak
