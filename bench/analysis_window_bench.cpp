// What the analysis window's progress display costs a calculation: the flow
// calculation and the annual calculation on the capacity mine (550 nodes),
// once through the open analysis window of the shown main window by the
// Analysis menu's command, and once by the engine alone with a display that
// shows nothing. The window's run ends when the event loop has painted its
// last state. Every run starts in the same process state: the main window
// and the analysis window open, the same network object, and the analysis
// window just painted, which leaves the vector registers as Qt's fills leave
// them. The menu command marks them clean where it enters the engine
// (platform/qt/vector_state.h); the engine alone is measured once from clean
// registers, as in a program that never painted, and once from the state
// the paint left (what the engine paid before the windows cleaned it).
// Counters: iterations of the last run, boxes shown, the milliseconds of a
// run in the calculation and after it until the event loop is idle, and the
// turns of the loop that took after the last run.
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <memory>

#include "analysis/analysis_commands.h"
#include "analysis/mdi_ana.h"
#include "bench/bench_support.h"
#include "bench/window_bench_support.h"
#include "engine/annual_calc.h"
#include "engine/flow_calc.h"
#include "platform/qt/vector_state.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/support/network_generator.h"

namespace zorvak {
namespace {

using testing::Numbering;

// The capacity mine as the flow command finds it: no results yet.
std::unique_ptr<Network> mine_without_results() {
  return testing::generate_network(bench::capacity_mine(Numbering::RowByRow));
}

// The capacity mine as the annual command finds it: with converged flows.
std::unique_ptr<Network> mine_with_flows() {
  bench::QuietServices quiet;
  bench::QuietDisplay display;
  return bench::capacity_mine_with_flows(Numbering::RowByRow, display);
}

// How a run is started: the engine called with a display that shows
// nothing, from clean vector registers or from those the window's paint left;
// or the Analysis menu's command, with the open analysis window as display.
enum class Start { EngineClean, EngineAfterPaint, MenuCommand };

// Runs `calculation` (or `command`) on a fresh copy of `prepared` each
// iteration. Every other run has the first main fan turn 3 % slower, so that
// each run ends with other values than the window shows from the run
// before, and the window paints them.
template <class Calculation>
void calculation_runs(benchmark::State& state, const Network& prepared, Calculation calculation, void (*command)(),
                      Start start) {
  const auto slower = prepared.clone();
  slower->MFan_Rev_Ratio(1) *= 0.97f;
  const Network* starts[2] = {&prepared, slower.get()};
  int run = 0;
  double calculating = 0.0, last_state = 0.0;  // nanoseconds
  int turns = 0;                               // of the event loop after the last run
  bench::ProgramWindows windows(answer::No);
  if (!windows.valid()) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return;
  }
  the_network() = prepared;
  windows.main().mnuWinSelCom_Click(1);
  bench::process_events();
  MDIAna* ana = MDIAna::instance();
  if (ana == nullptr) {
    state.SkipWithError("no analysis window");
    return;
  }
  bench::QuietDisplay quiet;
  // The same network object every way: where a network lies in memory
  // alone changes the engine's time by a factor of two on this machine.
  Network& net = the_network();
  for (auto _ : state) {
    state.PauseTiming();
    net = *starts[run++ % 2];
    bench::settle();
    static_cast<QWidget*>(ana)->repaint();
    if (start == Start::EngineClean) leave_vector_state_clean();
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    if (start == Start::MenuCommand) {
      command();
    } else {
      calculation(net, quiet);
    }
    calculating += static_cast<double>(clock.nsecsElapsed());
    clock.restart();
    turns = bench::settle();  // the last state laid out and painted
    last_state += static_cast<double>(clock.nsecsElapsed());
  }
  // Milliseconds a run: in the calculation, and after it until its last
  // state is painted (while the program's own box says the run is done).
  state.counters["calculation_ms"] = benchmark::Counter(calculating * 1e-6, benchmark::Counter::kAvgIterations);
  state.counters["last_state_ms"] = benchmark::Counter(last_state * 1e-6, benchmark::Counter::kAvgIterations);
  state.counters["iterations"] = net.Iter_No;
  state.counters["turns"] = turns;
  state.counters["boxes"] = windows.services().boxes_shown;
}

void BM_FlowCalcEngineAlone(benchmark::State& state) {
  calculation_runs(state, *mine_without_results(), Calc_Flow, mnuAnalysisComPress_Click, Start::EngineClean);
}
void BM_FlowCalcEngineAfterPaint(benchmark::State& state) {
  calculation_runs(state, *mine_without_results(), Calc_Flow, mnuAnalysisComPress_Click, Start::EngineAfterPaint);
}
void BM_FlowCalcInAnalysisWindow(benchmark::State& state) {
  calculation_runs(state, *mine_without_results(), Calc_Flow, mnuAnalysisComPress_Click, Start::MenuCommand);
}
void BM_AnnualCalcEngineAlone(benchmark::State& state) {
  calculation_runs(state, *mine_with_flows(), Calc_Annual, mnuAnalysisComAnnual_Click, Start::EngineClean);
}
void BM_AnnualCalcEngineAfterPaint(benchmark::State& state) {
  calculation_runs(state, *mine_with_flows(), Calc_Annual, mnuAnalysisComAnnual_Click, Start::EngineAfterPaint);
}
void BM_AnnualCalcInAnalysisWindow(benchmark::State& state) {
  calculation_runs(state, *mine_with_flows(), Calc_Annual, mnuAnalysisComAnnual_Click, Start::MenuCommand);
}

BENCHMARK(BM_FlowCalcEngineAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowCalcEngineAfterPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowCalcInAnalysisWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnualCalcEngineAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnualCalcEngineAfterPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnualCalcInAnalysisWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
