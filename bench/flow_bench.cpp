// The flow solver's cost: the envelope factor-and-solve alone, at the
// network's capacity and far beyond it (the routines themselves set no size
// limit), whole flow runs on mines of 364 and 550 nodes under three numberings
// (each factored in the order of the smaller envelope), and
// whole runs on mines of 550 nodes that the nodal-pressure iteration alone
// does not solve, finished by Newton's method.
// Counters: rows, positions of the envelope store, iterations of a run (the
// Newton steps counted on after the iteration's).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "bench/bench_support.h"
#include "engine/envelope_matrix.h"
#include "engine/envelope_order.h"
#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "tests/support/network_generator.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::MineLayout;
using testing::Numbering;

// The argument "numbering": 0 row by row, 1 at random, 2 column by column.
void three_numberings(benchmark::internal::Benchmark* b) {
  b->ArgName("numbering");
  for (Numbering n : {Numbering::RowByRow, Numbering::Random, Numbering::Given}) b->Arg(static_cast<int>(n));
}

// A symmetric, diagonally dominant system on the nodal pattern of a mine.
struct EnvelopeCase {
  EnvelopeProfile profile;
  EnvelopeStore store;
};

std::unique_ptr<EnvelopeCase> envelope_case(const MineLayout& layout) {
  auto c = std::make_unique<EnvelopeCase>();
  testing::MineGraph graph = testing::generate_mine_graph(layout);
  std::vector<std::vector<std::int32_t>> neighbours = graph.adjacency();
  const auto rows = static_cast<Index>(neighbours.size()) - 1;
  make_band_profile(rows, neighbours, c->profile);
  c->store.size_for(c->profile);
  for (Index i = 1; i <= rows; ++i) {
    double diagonal = 1e-3;
    for (std::int32_t j : neighbours[static_cast<std::size_t>(i)]) {
      const float coefficient = 1.0f / static_cast<float>(1 + (i * 7 + j * 13) % 10);
      diagonal += coefficient;
      if (j < i) c->store.matrix(c->profile, i, j) = -coefficient;
    }
    c->store.Diag_Copy[static_cast<std::size_t>(i)] = static_cast<float>(diagonal);
    c->store.Node_Rhs[static_cast<std::size_t>(i)] = static_cast<float>((i % 17) - 8);
  }
  return c;
}

void envelope_benchmark(benchmark::State& state, const MineLayout& layout) {
  auto c = envelope_case(layout);
  for (auto _ : state) {
    Solve_Envelope(c->profile, c->store);
    benchmark::DoNotOptimize(c->store.Press_Correction.data());
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = static_cast<double>(c->profile.NRow);
  state.counters["positions"] = static_cast<double>(c->profile.total());
}

// Row by row, mines of about `state.range(0)` nodes: four levels, drifts of
// 25 nodes, more drifts as the mine grows.
void BM_EnvelopeSolveRowByRow(benchmark::State& state) {
  MineLayout m;
  m.levels = 4;
  m.columns = 25;
  m.rows = static_cast<int>(state.range(0)) / (m.levels * m.columns);
  m.intake_shafts = 2;
  m.fan_shafts = 3;
  envelope_benchmark(state, m);
}
BENCHMARK(BM_EnvelopeSolveRowByRow)
    ->Arg(550)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMicrosecond);

void BM_EnvelopeSolveCapacityMine(benchmark::State& state) {
  envelope_benchmark(state, bench::capacity_mine(static_cast<Numbering>(state.range(0))));
}
BENCHMARK(BM_EnvelopeSolveCapacityMine)->Apply(three_numberings)->Unit(benchmark::kMicrosecond);

// Whole flow runs on the mine of `layout` from the starting values, each on a
// fresh copy; counters: iterations of the last run, whether it converged, the
// boxes shown. Returns the prepared network.
std::unique_ptr<Network> solve_flow_runs(benchmark::State& state, const MineLayout& layout) {
  bench::QuietServices quiet;
  testing::RecordingDisplay display;
  auto prepared = testing::generate_network(layout);
  Init_Fan_Point(*prepared, display, 1);
  auto net = prepared->clone();
  std::int16_t status = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *net = *prepared;
    state.ResumeTiming();
    Solve_Flow(*net, display, net->Flow_Tolerance, status);
  }
  state.counters["iterations"] = net->Iter_No;
  state.counters["converged"] = status;
  state.counters["boxes"] = quiet.boxes_shown;
  return prepared;
}

// Whole flow runs on a mine; counters as solve_flow_runs, and the envelope
// positions of the user's numbering and of the order factored.
void solve_flow_benchmark(benchmark::State& state, const MineLayout& layout) {
  const auto prepared = solve_flow_runs(state, layout);
  EnvelopeProfile users, factored;
  std::vector<std::int32_t> row_of;
  choose_envelope_order(*prepared, EnvelopeOrder::Users, users, row_of);
  choose_envelope_order(*prepared, EnvelopeOrder::Smaller, factored, row_of);
  state.counters["positions"] = static_cast<double>(users.total());
  state.counters["factored"] = static_cast<double>(factored.total());
  if (factored.total() > max_envelope_positions) state.SetLabel("refused: more than 32700 envelope positions");
}

// A whole flow run on the capacity mine from the starting values. Numbered
// at random it is factored in its reverse Cuthill-McKee order.
void BM_SolveFlowCapacityMine(benchmark::State& state) {
  solve_flow_benchmark(state, bench::capacity_mine(static_cast<Numbering>(state.range(0))));
}
BENCHMARK(BM_SolveFlowCapacityMine)->Apply(three_numberings)->Unit(benchmark::kMillisecond);

// A whole flow run on a mine of 364 nodes: row by row, at random (a wide
// envelope in the user's numbering) and column by column.
void BM_SolveFlowMine364(benchmark::State& state) {
  solve_flow_benchmark(state, bench::mine_364(static_cast<Numbering>(state.range(0))));
}
BENCHMARK(BM_SolveFlowMine364)->Apply(three_numberings)->Unit(benchmark::kMillisecond);

void BM_SolveFlowBadlyNumbered(benchmark::State& state) { solve_flow_benchmark(state, bench::badly_numbered_mine()); }
BENCHMARK(BM_SolveFlowBadlyNumbered)->Unit(benchmark::kMillisecond);

// Whole runs at capacity that need Newton's method after the iteration: the
// capacity mine on shafts of 0.65 murgue (the iteration reaches its limit),
// and the same with four boosters entered as main fans.
void BM_SolveFlowNewtonFallback(benchmark::State& state) {
  MineLayout layout = bench::capacity_mine(Numbering::RowByRow);
  layout.shaft_resistance = 0.65f;
  layout.underground_fans = static_cast<int>(state.range(0));
  solve_flow_runs(state, layout);
}
BENCHMARK(BM_SolveFlowNewtonFallback)->ArgName("boosters")->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
