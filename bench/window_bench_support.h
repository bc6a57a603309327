// What the benchmarks of the program's windows share: the program's
// application on the display's xcb platform, and the program's main window shown and
// wired as the program shows it, with message boxes answered at once.
// Needs a display: run them under xvfb-run as the GUI tests are.
#pragma once

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/services.h"
#include "platform/qt/qt_services.h"

class QApplication;

namespace zorvak {
class ZORVAK60;
}

namespace zorvak::bench {

// The program's application on the xcb platform, or null without a display.
QApplication* gui_application();

// Lets posted events run: pending paints, layouts and deferred deletes.
void process_events();

// Runs the event loop until one of its turns delivers no event (at most
// `turns` turns): a layout that a change asks for climbs one parent a turn,
// and what it paints comes after it; all of that is done when it returns.
// How many turns delivered events.
int settle(int turns = 50);

// Runs the event loop until done() holds or `ms` milliseconds passed;
// whether it holds.
bool wait_until(const std::function<bool()>& done, int ms = 5000);

// The program's services for a benchmark: message boxes counted and answered
// with one code, the real mouse pointer and clock, and a temporary program
// folder; installed while the object lives.
class WindowServices : public MessageBoxService, public ProgramFolderService {
 public:
  explicit WindowServices(std::int16_t answer_code);
  WindowServices(const WindowServices&) = delete;
  WindowServices& operator=(const WindowServices&) = delete;

  std::int16_t show(const MessageBoxRequest&) override;
  void beep() override {}
  std::string program_folder() const override;

  int boxes_shown = 0;

 private:
  std::int16_t answer_;
  QTemporaryDir folder_;
  QtMousePointer pointer_;
  SystemClock clock_;
  ScopedServices scope_;
};

// The main window shown, active and wired as the program wires it, with
// quiet services; the main window and its children go with the object.
// Without a display there is none (valid() false).
class ProgramWindows {
 public:
  explicit ProgramWindows(std::int16_t answer_code);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  bool valid() const { return main_ != nullptr; }
  ZORVAK60& main() { return *main_; }
  WindowServices& services() { return services_; }

 private:
  WindowServices services_;
  ZORVAK60* main_ = nullptr;
};

// The one session of a benchmark program that several benchmarks share (the
// main window with its child windows open), made on first use and never
// destroyed, as the application is not. Null, with the benchmark skipped,
// when it could not be made (no display): Session::valid() says.
template <class Session>
Session* shared_session(benchmark::State& state) {
  static auto* session = new Session;
  if (!session->valid()) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return nullptr;
  }
  return session;
}

}  // namespace zorvak::bench
