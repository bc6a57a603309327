// What the analysis window's progress display costs a calculation: the flow
// calculation and the annual calculation on the capacity mine (550 nodes),
// once through the open analysis window of the shown main window, as the
// Analysis menu runs them, and once with a display that shows nothing. The
// window's run ends when the event loop has painted its last state.
// Counters: iterations of the flow run, turns of the annual run, boxes shown.
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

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

// Runs `calculation` on a fresh copy of `prepared` each iteration, through
// the analysis window of the shown main window.
template <class Calculation>
void in_analysis_window(benchmark::State& state, const Network& prepared, Calculation calculation) {
  bench::ProgramWindows windows(answer::No);
  if (!windows.valid()) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return;
  }
  Network& net = the_network();
  net = prepared;
  windows.main().mnuWinSelCom_Click(1);
  bench::process_events();
  MDIAna* ana = MDIAna::instance();
  if (ana == nullptr) {
    state.SkipWithError("no analysis window");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    net = prepared;
    bench::process_events();
    state.ResumeTiming();
    calculation(net, *ana);
    bench::process_events();  // the last state painted
  }
  state.counters["iterations"] = net.Iter_No;
  state.counters["boxes"] = windows.services().boxes_shown;
}

// The same with a display that shows nothing and no window at all.
template <class Calculation>
void engine_alone(benchmark::State& state, const Network& prepared, Calculation calculation) {
  bench::QuietServices quiet(answer::No);
  bench::QuietDisplay display;
  auto net = prepared.clone();
  for (auto _ : state) {
    state.PauseTiming();
    *net = prepared;
    state.ResumeTiming();
    calculation(*net, display);
  }
  state.counters["iterations"] = net->Iter_No;
  state.counters["boxes"] = quiet.boxes_shown;
}

void BM_FlowCalcEngineAlone(benchmark::State& state) { engine_alone(state, *mine_without_results(), Calc_Flow); }
void BM_FlowCalcInAnalysisWindow(benchmark::State& state) {
  in_analysis_window(state, *mine_without_results(), Calc_Flow);
}
void BM_AnnualCalcEngineAlone(benchmark::State& state) { engine_alone(state, *mine_with_flows(), Calc_Annual); }
void BM_AnnualCalcInAnalysisWindow(benchmark::State& state) {
  in_analysis_window(state, *mine_with_flows(), Calc_Annual);
}

BENCHMARK(BM_FlowCalcEngineAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowCalcInAnalysisWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnualCalcEngineAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnualCalcInAnalysisWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
