// Airway steps of the climate calculation per second: a dry airway, and a
// wet one whose air saturates and condenses in every segment. And wet bulbs
// per second, as the climate calculation finds one for every node of every
// pass.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/airway_climate.h"
#include "engine/formulas/moist_air.h"

namespace zorvak {
namespace {

// A level airway of 500 m (50 segments) at -500 m in rock of 32 degrees,
// 20 m3/s of air entering at temperature t and relative humidity phi.
std::unique_ptr<Network> airway(float wet_percent, float t, float phi) {
  auto net = Network::create();
  net->NNode = 2;
  net->Node_Elev(1) = -500;
  net->Node_Elev(2) = -500;
  net->Node_NJunc(1) = 1;
  net->Node_NJunc(2) = 1;
  net->Junc_Node(1, 1) = 2;
  net->Junc_Node(2, 1) = 1;
  for (Index n : {1, 2}) {
    net->Airway_Length(n, 1) = 500.0f;
    net->Airway_Area(n, 1) = 10.0f;
    net->Airway_Peri(n, 1) = 11.83f;
    net->Airway_Time(n, 1) = 1.0f;
    net->Airway_Wet(n, 1) = wet_percent;
    net->Airway_Kind(n, 1) = 1;
    net->Airway_Density(n, 1) = 1.2f;
  }
  net->Airway_Flow(1, 1) = 20.0f;
  net->Airway_Flow(2, 1) = -20.0f;
  net->Rock_Temp_Datum = 17.0f;
  net->Rock_Temp_Grad = 0.03f;
  net->Rock_Conduct = 3.0f;
  net->Rock_Diffus = 0.006f;
  net->Wet_Model = 1;
  net->Node_Temp(1) = t;
  net->Node_Hum(1) = phi;
  Init_Rock_Props(*net);
  return net;
}

void run_steps(benchmark::State& state, Network& net) {
  const KindFactorTable factor = Standard_Kind_Factor();
  const float x_sat = Humid_Ratio(Elevation_Pressure(-500), Sat_Vapor_Press(net.Node_Temp(1)));
  const float phi = net.Node_Hum(1);
  const float x_m = x_sat * phi * (phi * x_sat + 0.622f) / (x_sat + 0.622f);
  for (auto _ : state) benchmark::DoNotOptimize(Airway_Climate_Step(net, 2, 1, x_m, 1.2f, factor));
  state.SetItemsProcessed(state.iterations());
}

void BM_AirwayStepDry(benchmark::State& state) {
  auto net = airway(0.0f, 20.0f, 0.6f);
  run_steps(state, *net);
}
BENCHMARK(BM_AirwayStepDry);

void BM_AirwayStepWetSaturating(benchmark::State& state) {
  auto net = airway(10.0f, 40.0f, 0.99f);
  run_steps(state, *net);
}
BENCHMARK(BM_AirwayStepWetSaturating);

// The air of a mine's nodes at 500 m below the surface: dry bulbs from 0 to
// 40 degrees by 0.37, relative humidities from 10 to 100 percent by 10, so
// that wet bulbs near 0 (where the balance drops) are among them.
void BM_SolveWetBulb(benchmark::State& state) {
  const float P = Elevation_Pressure(-500);
  struct Air {
    float t, x;
  };
  std::vector<Air> air;
  for (float t = 0.0f; t <= 40.0f; t += 0.37f)
    for (int percent = 10; percent <= 100; percent += 10)
      air.push_back(
          {t, Humid_Ratio_Of_Relative(0.01f * static_cast<float>(percent), Humid_Ratio(P, Sat_Vapor_Press(t)))});
  for (auto _ : state)
    for (const Air& a : air) benchmark::DoNotOptimize(Solve_Wet_Bulb(P, a.t, a.x));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(air.size()));
}
BENCHMARK(BM_SolveWetBulb);

}  // namespace
}  // namespace zorvak
