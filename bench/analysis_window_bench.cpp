// What the analysis window's progress display costs a calculation: the flow
// calculation and the annual calculation on the capacity mine (550 nodes),
// once through the open analysis window of the shown main window, as the
// Analysis menu runs them, and once with a display that shows nothing. The
// window's run ends when the event loop has painted its last state. Both
// run with the main window and the analysis window open, so that the process
// is in the same state (its memory, its locale, its connection to the
// display) and only the display differs.
// Counters: iterations of the last flow run, boxes shown, the milliseconds of
// a run in the calculation and after it.
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <memory>

#include "analysis/mdi_ana.h"
#include "bench/bench_support.h"
#include "bench/window_bench_support.h"
#include "engine/annual_calc.h"
#include "engine/flow_calc.h"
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

// Runs `calculation` on a fresh copy of `prepared` each iteration, on the
// analysis window of the shown main window (in_window) or on a display that
// shows nothing. Every other run has the first main fan turn 3 % slower, so
// that each run ends with other values than the window shows from the run
// before, and the window paints them.
template <class Calculation>
void calculation_runs(benchmark::State& state, const Network& prepared, Calculation calculation, bool in_window) {
  const auto slower = prepared.clone();
  slower->MFan_Rev_Ratio(1) *= 0.97f;
  const Network* starts[2] = {&prepared, slower.get()};
  int run = 0;
  double calculating = 0.0, last_state = 0.0;  // nanoseconds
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
  AnalysisDisplay& display = in_window ? static_cast<AnalysisDisplay&>(*ana) : quiet;
  // The same network object both ways: where a network lies in memory
  // alone changes the engine's time by a factor of two on this machine.
  Network& net = the_network();
  for (auto _ : state) {
    state.PauseTiming();
    net = *starts[run++ % 2];
    bench::process_events();
    bench::clear_vector_state();
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    calculation(net, display);
    calculating += static_cast<double>(clock.nsecsElapsed());
    clock.restart();
    bench::process_events();  // the last state painted
    last_state += static_cast<double>(clock.nsecsElapsed());
  }
  // Milliseconds a run: in the calculation, and after it until its last
  // state is painted (while the program's own box says the run is done).
  state.counters["calculation_ms"] = benchmark::Counter(calculating * 1e-6, benchmark::Counter::kAvgIterations);
  state.counters["last_state_ms"] = benchmark::Counter(last_state * 1e-6, benchmark::Counter::kAvgIterations);
  state.counters["iterations"] = net.Iter_No;
  state.counters["boxes"] = windows.services().boxes_shown;
}

void BM_FlowCalcEngineAlone(benchmark::State& state) {
  calculation_runs(state, *mine_without_results(), Calc_Flow, false);
}
void BM_FlowCalcInAnalysisWindow(benchmark::State& state) {
  calculation_runs(state, *mine_without_results(), Calc_Flow, true);
}
void BM_AnnualCalcEngineAlone(benchmark::State& state) {
  calculation_runs(state, *mine_with_flows(), Calc_Annual, false);
}
void BM_AnnualCalcInAnalysisWindow(benchmark::State& state) {
  calculation_runs(state, *mine_with_flows(), Calc_Annual, true);
}

BENCHMARK(BM_FlowCalcEngineAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowCalcInAnalysisWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnualCalcEngineAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnualCalcInAnalysisWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
