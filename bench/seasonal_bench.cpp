// The seasonal calculation's cost on the capacity mine (550 nodes) after its
// annual run: the march through the nodes for one month (one call of the
// solver), and a whole seasonal command for mid summer that also recomputes
// the flows for the month's densities. Counters: passes over the nodes,
// curves recorded, whether the run ended with valid results.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "engine/airway_climate.h"
#include "engine/annual_calc.h"
#include "engine/seasonal_calc.h"
#include "engine/seasonal_solver.h"

namespace zorvak {
namespace {

// The capacity mine after a flow run and an annual run, set for mid summer
// with a temperature difference of 20 degrees over the year.
std::unique_ptr<Network> mine_after_annual(AnalysisDisplay& display) {
  auto net = bench::capacity_mine_with_flows(testing::Numbering::RowByRow, display);
  Calc_Annual(*net, display);
  net->Month_Index = 7;
  net->Temp_Diff = 20.0f;
  return net;
}

void BM_SeasonalTemp(benchmark::State& state) {
  bench::QuietServices quiet(answer::Yes);
  bench::QuietDisplay display;
  const auto prepared = mine_after_annual(display);
  auto net = prepared->clone();
  const KindFactorTable factors = Standard_Kind_Factor();
  std::int16_t abort = 0;
  std::int16_t passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *net = *prepared;
    state.ResumeTiming();
    passes = Solve_Seasonal_Temp(*net, display, net->Month_Index, factors, abort);
  }
  state.counters["passes"] = passes;
  state.counters["curves"] = net->NTemp_Curve;
  state.counters["annual_done"] = prepared->Annual_Done != 0;
  state.counters["failed"] = abort;
}
BENCHMARK(BM_SeasonalTemp)->Unit(benchmark::kMillisecond);

void BM_SeasonalRun(benchmark::State& state) {
  bench::QuietServices quiet(answer::Yes);
  bench::QuietDisplay display;
  const auto prepared = mine_after_annual(display);
  auto net = prepared->clone();
  for (auto _ : state) {
    state.PauseTiming();
    *net = *prepared;
    state.ResumeTiming();
    Calc_Seasonal(*net, display);
  }
  state.counters["results"] = net->Result_Exist != 0 && net->Season_Mode == 1;
  state.counters["boxes"] = quiet.boxes_shown;
}
BENCHMARK(BM_SeasonalRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
