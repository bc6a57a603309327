// The annual climate calculation's cost on the capacity mine (550 nodes):
// one temperature pass over the network (one call of the solver) for the
// flows of a converged flow run, a whole annual run of temperature passes and
// flow runs from those flows, and a whole run on a mine of that size that
// never settles. Counters: passes over the nodes of a call, turns of a run.
//
// The run's progress text shows the time since its start after every node;
// the whole run is measured on the benchmark's clock, which does nothing, and
// (built with Qt) on the program's own clock as the program runs: TZ unset,
// as on most desktops, so that the local zone is /etc/localtime.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <string>

#include "bench/bench_support.h"
#include "engine/airway_climate.h"
#include "engine/annual_calc.h"
#include "engine/annual_solver.h"

#ifdef ZORVAK_BENCH_PROGRAM_CLOCK
#include <QByteArray>
#include <QtGlobal>

#include "platform/qt/qt_services.h"
#endif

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

enum class RunClock { Quiet = 0, Program = 1 };

#ifdef ZORVAK_BENCH_PROGRAM_CLOCK
// The program's own clock, installed while it lives, made and read with TZ
// unset; TZ is put back afterwards.
class ProgramClock {
 public:
  ProgramClock() : tz_(unset_tz()) {}
  ~ProgramClock() {
    if (!tz_.isNull()) qputenv("TZ", tz_);
  }

 private:
  static QByteArray unset_tz() {
    QByteArray tz = qgetenv("TZ");
    qunsetenv("TZ");
    return tz;
  }

  QByteArray tz_;
  SystemClock clock_;
  ScopedServices installed_{Services{nullptr, nullptr, nullptr, &clock_, nullptr}};
};
#endif

// Whole annual runs from the network `prepared`, each from a copy of it;
// counters: the turns and the end of the last run, the boxes of all.
void measure_runs(benchmark::State& state, const Network& prepared, bench::QuietDisplay& display,
                  const bench::QuietServices& quiet) {
  auto net = prepared.clone();
  for (auto _ : state) {
    state.PauseTiming();
    *net = prepared;
    display.temperature_progress_writes = 0;
    state.ResumeTiming();
    Calc_Annual(*net, display);
  }
  state.counters["turns"] = display.temperature_progress_writes;
  state.counters["done"] = net->Annual_Done != 0;
  state.counters["boxes"] = quiet.boxes_shown;
}

// A whole annual run: temperature passes and flow runs until the
// temperatures settle (the largest change of a pass at most
// annual_settled_change), its progress text on the clock asked for.
void BM_AnnualRun(benchmark::State& state) {
  bench::QuietServices quiet;
#ifdef ZORVAK_BENCH_PROGRAM_CLOCK
  std::optional<ProgramClock> program;
  if (static_cast<RunClock>(state.range(1)) == RunClock::Program) program.emplace();
#endif
  bench::QuietDisplay display;
  measure_runs(state, *bench::capacity_mine_with_flows(static_cast<Numbering>(state.range(0)), display), display,
               quiet);
}
BENCHMARK(BM_AnnualRun)
    ->ArgNames({"numbering", "clock"})  // clock 0 the benchmark's, 1 the program's
    ->Args({static_cast<int>(Numbering::RowByRow), static_cast<int>(RunClock::Quiet)})
#ifdef ZORVAK_BENCH_PROGRAM_CLOCK
    ->Args({static_cast<int>(Numbering::RowByRow), static_cast<int>(RunClock::Program)})
#endif
    ->Args({static_cast<int>(Numbering::Given), static_cast<int>(RunClock::Quiet)})
#ifdef ZORVAK_BENCH_PROGRAM_CLOCK
    ->Args({static_cast<int>(Numbering::Given), static_cast<int>(RunClock::Program)})
#endif
    ->Unit(benchmark::kMillisecond);

// A whole annual run on the capacity mine of another seed, whose junctions
// lie up to 40 m apart in height as the capacity mine's: temperatures and
// flows that drive each other round and never settle. The run ends, without
// results, once it has stopped settling any further (the turns it made are
// the counter).
void BM_AnnualRunNotSettling(benchmark::State& state) {
  bench::QuietServices quiet;
  bench::QuietDisplay display;
  testing::MineLayout layout = bench::capacity_mine();
  layout.seed = 4;
  measure_runs(state, *bench::mine_with_flows(layout, display), display, quiet);
}
BENCHMARK(BM_AnnualRunNotSettling)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
