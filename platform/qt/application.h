// The program's Qt application: it hands every event to the rule that no
// window closes under code that still uses it (close_between_commands.h),
// and runs each piece of user input (a click, a key, a shortcut) as a
// command.
#pragma once

#include <QApplication>

namespace zorvak {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zorvak
