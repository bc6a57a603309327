// The annual climate calculation's cost on the capacity mine (550 nodes):
// one temperature pass over the network (one call of the solver) for the
// flows of a converged flow run, and a whole annual run of temperature passes
// and flow runs from those flows. Counters: passes over the nodes of a call,
// turns of a run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>

#include "bench/bench_support.h"
#include "engine/airway_climate.h"
#include "engine/annual_calc.h"
#include "engine/annual_solver.h"

namespace zorvak {
namespace {

using testing::Numbering;

// One call of the temperature solver: every node's inflows through the
// airway step and the mixing, in as many passes as the numbering needs.
void BM_AnnualPass(benchmark::State& state) {
  bench::QuietServices quiet;
  bench::QuietDisplay display;
  const auto prepared = bench::capacity_mine_with_flows(static_cast<Numbering>(state.range(0)), display);
  auto net = prepared->clone();
  const KindFactorTable factors = Standard_Kind_Factor();
  float dTmax = 0.0f;
  std::int16_t abort = 0;
  std::int16_t passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *net = *prepared;
    state.ResumeTiming();
    passes = Solve_Annual_Temp(*net, display, dTmax, factors, abort);
  }
  state.counters["passes"] = passes;
  state.counters["flows_converged"] = prepared->Result_Exist != 0;
  state.counters["failed"] = abort;
}
BENCHMARK(BM_AnnualPass)
    ->ArgName("numbering")  // 0 row by row, 2 column by column
    ->Arg(static_cast<int>(Numbering::RowByRow))
    ->Arg(static_cast<int>(Numbering::Given))
    ->Unit(benchmark::kMillisecond);

// A whole annual run: temperature passes and flow runs until the largest
// change is at most the threshold (10 degrees for 550 nodes).
void BM_AnnualRun(benchmark::State& state) {
  bench::QuietServices quiet;
  bench::QuietDisplay display;
  const auto prepared = bench::capacity_mine_with_flows(static_cast<Numbering>(state.range(0)), display);
  auto net = prepared->clone();
  for (auto _ : state) {
    state.PauseTiming();
    *net = *prepared;
    display.temperature_progress_writes = 0;
    state.ResumeTiming();
    Calc_Annual(*net, display);
  }
  state.counters["turns"] = display.temperature_progress_writes;
  state.counters["done"] = net->Annual_Done != 0;
  state.counters["boxes"] = quiet.boxes_shown;
}
BENCHMARK(BM_AnnualRun)
    ->ArgName("numbering")
    ->Arg(static_cast<int>(Numbering::RowByRow))
    ->Arg(static_cast<int>(Numbering::Given))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
