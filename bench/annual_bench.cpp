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

#include "engine/airway_climate.h"
#include "engine/annual_calc.h"
#include "engine/annual_solver.h"
#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "platform/core/services.h"
#include "tests/support/network_generator.h"

namespace zorvak {
namespace {

using testing::MineLayout;
using testing::Numbering;

// Quiet services for runs outside a test: boxes are counted and answered OK.
class QuietBoxes : public MessageBoxService {
 public:
  std::int16_t show(const MessageBoxRequest&) override {
    ++shown;
    return answer::Ok;
  }
  void beep() override {}
  int shown = 0;
};
class QuietPointer : public MousePointerService {
 public:
  void set(std::int16_t shape) override { shape_ = shape; }
  std::int16_t get() const override { return shape_; }

 private:
  std::int16_t shape_ = pointer::Default;
};
class FixedClock : public ClockService {
 public:
  LocalDateTime now() const override { return {}; }
};

// An analysis window that shows nothing, counting the temperature turns.
class QuietDisplay : public AnalysisDisplay {
 public:
  int turns = 0;

 protected:
  void do_set_caption(LabelArray, int, const std::string&) override {}
  void do_set_label_visible(LabelArray, int, bool) override {}
  void do_repaint(LabelArray, int) override {}
  void do_set_percent(int bar, std::int16_t) override {
    if (bar == 1) ++turns;
  }
  void do_set_enabled(const ControlName&, bool) override {}
  void do_set_visible(const ControlName&, bool) override {}
  void do_set_tag(const std::string&) override {}
};

// The capacity mine of the flow benchmarks: four levels of 9 x 15 nodes,
// four intake shafts and six fan shafts, 550 nodes; numbered row by row or
// column by column inside each level.
MineLayout capacity_mine(Numbering numbering) {
  MineLayout m;
  m.levels = 4;
  m.rows = 9;
  m.columns = 15;
  m.intake_shafts = 4;
  m.fan_shafts = 6;
  m.doors = 4;
  m.regulators = 6;
  m.closed_airways = 4;
  m.assist_fans = 2;
  m.elevation_jitter = 20;
  m.temp_gradient = 0.03f;
  m.shaft_resistance = 4.0f;
  m.numbering = numbering;
  m.seed = 3;
  if (numbering == Numbering::Given) {
    const int per_level = m.rows * m.columns;
    m.order.resize(static_cast<std::size_t>(testing::node_count(m)));
    std::iota(m.order.begin(), m.order.end(), 1);
    for (int l = 0; l < m.levels; ++l)
      for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.columns; ++c)
          m.order[static_cast<std::size_t>(l * per_level + r * m.columns + c)] = l * per_level + c * m.rows + r + 1;
  }
  return m;
}

// The capacity mine with the flows of a converged flow run at its starting
// temperatures, and the results marked valid, as the annual command finds it.
std::unique_ptr<Network> mine_with_flows(Numbering numbering, AnalysisDisplay& display) {
  auto net = testing::generate_network(capacity_mine(numbering));
  net->Wet_Method_Tag = "evaporate";
  Init_Fan_Point(*net, display, 1);
  std::int16_t status = 0;
  Solve_Flow(*net, display, net->Flow_Tolerance, status);
  net->Result_Exist = status == 1 ? -1 : 0;
  return net;
}

// One call of the temperature solver: every node's inflows through the
// airway step and the mixing, in as many passes as the numbering needs.
void BM_AnnualPass(benchmark::State& state) {
  QuietBoxes boxes;
  QuietPointer pointer;
  FixedClock clock;
  ScopedServices services(Services{&boxes, nullptr, &pointer, &clock, nullptr});
  QuietDisplay display;
  const auto prepared = mine_with_flows(static_cast<Numbering>(state.range(0)), display);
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
  QuietBoxes boxes;
  QuietPointer pointer;
  FixedClock clock;
  ScopedServices services(Services{&boxes, nullptr, &pointer, &clock, nullptr});
  QuietDisplay display;
  const auto prepared = mine_with_flows(static_cast<Numbering>(state.range(0)), display);
  auto net = prepared->clone();
  for (auto _ : state) {
    state.PauseTiming();
    *net = *prepared;
    display.turns = 0;
    state.ResumeTiming();
    Calc_Annual(*net, display);
  }
  state.counters["turns"] = display.turns;
  state.counters["done"] = net->Annual_Done != 0;
  state.counters["boxes"] = boxes.shown;
}
BENCHMARK(BM_AnnualRun)
    ->ArgName("numbering")
    ->Arg(static_cast<int>(Numbering::RowByRow))
    ->Arg(static_cast<int>(Numbering::Given))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
