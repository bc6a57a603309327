// The seasonal calculation's cost on the capacity mine (550 nodes) after its
// annual run: the march through the nodes for one month (one call of the
// solver), and a whole seasonal command for mid summer that also recomputes
// the flows for the month's densities. Counters: passes over the nodes,
// curves recorded, whether the run ended with valid results.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/airway_climate.h"
#include "engine/annual_calc.h"
#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "engine/seasonal_calc.h"
#include "engine/seasonal_solver.h"
#include "platform/core/services.h"
#include "tests/support/network_generator.h"

namespace zorvak {
namespace {

using testing::MineLayout;

// Quiet services for runs outside a test: every question is answered Yes.
class YesBoxes : public MessageBoxService {
 public:
  std::int16_t show(const MessageBoxRequest&) override {
    ++shown;
    return answer::Yes;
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
class QuietDisplay : public AnalysisDisplay {
 protected:
  void do_set_caption(LabelArray, int, const std::string&) override {}
  void do_set_label_visible(LabelArray, int, bool) override {}
  void do_repaint(LabelArray, int) override {}
  void do_set_percent(int, std::int16_t) override {}
  void do_set_enabled(const ControlName&, bool) override {}
  void do_set_visible(const ControlName&, bool) override {}
  void do_set_tag(const std::string&) override {}
};

// The capacity mine of the flow and annual benchmarks: four levels of 9 x 15
// nodes, four intake shafts and six fan shafts, 550 nodes numbered row by row.
MineLayout capacity_mine() {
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
  m.seed = 3;
  return m;
}

// The capacity mine after a flow run and an annual run, set for mid summer
// with a temperature difference of 20 degrees over the year.
std::unique_ptr<Network> mine_after_annual(AnalysisDisplay& display) {
  auto net = testing::generate_network(capacity_mine());
  net->Wet_Method_Tag = "evaporate";
  Init_Fan_Point(*net, display, 1);
  std::int16_t status = 0;
  Solve_Flow(*net, display, net->Flow_Tolerance, status);
  net->Result_Exist = status == 1 ? -1 : 0;
  Calc_Annual(*net, display);
  net->Month_Index = 7;
  net->Temp_Diff = 20.0f;
  return net;
}

struct Quiet {
  YesBoxes boxes;
  QuietPointer pointer;
  FixedClock clock;
  ScopedServices services{Services{&boxes, nullptr, &pointer, &clock, nullptr}};
  QuietDisplay display;
};

void BM_SeasonalTemp(benchmark::State& state) {
  Quiet quiet;
  const auto prepared = mine_after_annual(quiet.display);
  auto net = prepared->clone();
  const KindFactorTable factors = Standard_Kind_Factor();
  std::int16_t abort = 0;
  std::int16_t passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *net = *prepared;
    state.ResumeTiming();
    passes = Solve_Seasonal_Temp(*net, quiet.display, net->Month_Index, factors, abort);
  }
  state.counters["passes"] = passes;
  state.counters["curves"] = net->NTemp_Curve;
  state.counters["annual_done"] = prepared->Annual_Done != 0;
  state.counters["failed"] = abort;
}
BENCHMARK(BM_SeasonalTemp)->Unit(benchmark::kMillisecond);

void BM_SeasonalRun(benchmark::State& state) {
  Quiet quiet;
  const auto prepared = mine_after_annual(quiet.display);
  auto net = prepared->clone();
  for (auto _ : state) {
    state.PauseTiming();
    *net = *prepared;
    state.ResumeTiming();
    Calc_Seasonal(*net, quiet.display);
  }
  state.counters["results"] = net->Result_Exist != 0 && net->Season_Mode == 1;
  state.counters["boxes"] = quiet.boxes.shown;
}
BENCHMARK(BM_SeasonalRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
