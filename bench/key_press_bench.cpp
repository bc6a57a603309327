// What the program's application adds to a key: a key press and release
// delivered to the focused airway grid through the program's application,
// which notes windows shown and runs each piece of user input as a command
// (platform/qt/close_between_commands.h), beside the same pair delivered by
// Qt's own QApplication::notify in the same run, on the same widgets. The
// capacity mine (550 nodes) with the four child windows open and the
// database window active. Two keys: Shift, which nothing acts on (the cost
// of the delivery itself), and Down then Up in the airway grid.
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "bench/bench_support.h"
#include "bench/window_bench_support.h"
#include "database/mdi_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {
namespace {

// The capacity mine with its flows, laid out on the CAD plan, in the main
// window with the four child windows open, the database window active on its
// airway page and its grid focused.
class Session {
 public:
  Session() {
    if (!windows_.valid()) return;
    the_network() = *bench::capacity_plan_with_flows();
    ZORVAK60& main = windows_.main();
    for (std::int16_t window : {1, 2, 3, 0}) main.mnuWinSelCom_Click(window);
    bench::process_events();
    MDIData* data = MDIData::instance();
    if (data == nullptr) return;
    data->tabData->setCurrentIndex(1);
    bench::process_events();
    grid_ = data->grdRoot;
    grid_->setFocus();
    bench::process_events();
  }

  bool valid() const { return grid_ != nullptr; }
  FlexGrid& grid() { return *grid_; }

 private:
  bench::ProgramWindows windows_{answer::Ok};
  FlexGrid* grid_ = nullptr;
};

enum class Through { ProgramApplication, QtsOwnNotify };

// Delivers `event` to `receiver` as the program's application does, or by
// Qt's own notify, which the program's application wraps.
bool deliver(Through through, QObject& receiver, QEvent& event) {
  auto* app = static_cast<QApplication*>(QCoreApplication::instance());
  return through == Through::ProgramApplication ? app->notify(&receiver, &event)
                                                : app->QApplication::notify(&receiver, &event);
}

void press_and_release(Through through, QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  deliver(through, widget, press);
  deliver(through, widget, release);
}

void BM_ShiftPressAndRelease(benchmark::State& state, Through through) {
  Session* session = bench::shared_session<Session>(state);
  if (session == nullptr) return;
  for (auto _ : state) press_and_release(through, session->grid(), Qt::Key_Shift, Qt::NoModifier);
  bench::process_events();
}

void BM_DownThenUpInTheAirwayGrid(benchmark::State& state, Through through) {
  Session* session = bench::shared_session<Session>(state);
  if (session == nullptr) return;
  for (auto _ : state) {
    press_and_release(through, session->grid(), Qt::Key_Down, Qt::NoModifier);
    press_and_release(through, session->grid(), Qt::Key_Up, Qt::NoModifier);
  }
  bench::process_events();
}

BENCHMARK_CAPTURE(BM_ShiftPressAndRelease, ProgramApplication, Through::ProgramApplication);
BENCHMARK_CAPTURE(BM_ShiftPressAndRelease, QtsOwnNotify, Through::QtsOwnNotify);
BENCHMARK_CAPTURE(BM_DownThenUpInTheAirwayGrid, ProgramApplication, Through::ProgramApplication);
BENCHMARK_CAPTURE(BM_DownThenUpInTheAirwayGrid, QtsOwnNotify, Through::QtsOwnNotify);

}  // namespace
}  // namespace zorvak
