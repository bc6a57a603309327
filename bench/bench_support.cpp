/*
 * Builds the generated mines that the benchmarks measure and brings them to a solved state. A
 * layout function fills in a MineLayout, mine_with_flows generates the network from it and runs
 * the flow solver once, and the plan function then adds drawing positions. Benchmarks copy the
 * result for each run, so this preparation stays outside their timed loops.
 */
#include "bench/bench_support.h"

#include <numeric>

#include "engine/flow_solver.h"
#include "engine/flow_start.h"

namespace zorvak::bench {

// scope_ is the last member, so the answer and pointer shape are set before this object is
// installed, and it is uninstalled before they go.
QuietServices::QuietServices(std::int16_t answer_code)
    : answer_(answer_code), scope_(Services{this, nullptr, this, this, nullptr}) {}

std::int16_t QuietServices::show(const MessageBoxRequest&) {
  ++boxes_shown;
  return answer_;
}

namespace {

// Numbering::Given: column by column inside each level, the surface nodes
// last.
void number_by_columns(testing::MineLayout& m) {
  const int per_level = m.rows * m.columns;
  m.order.resize(static_cast<std::size_t>(testing::node_count(m)));
  std::iota(m.order.begin(), m.order.end(), 1);
  // With 9 rows and 15 columns, row 1, column 2 of level 0 is entry 17 and gets 2 * 9 + 1 + 1 =
  // 20. Entries past the levels keep the number iota gave them.
  for (int l = 0; l < m.levels; ++l)
    for (int r = 0; r < m.rows; ++r)
      for (int c = 0; c < m.columns; ++c)
        m.order[static_cast<std::size_t>(l * per_level + r * m.columns + c)] = l * per_level + c * m.rows + r + 1;
}

}  // namespace

testing::MineLayout capacity_mine(testing::Numbering numbering) {
  testing::MineLayout m;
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
  // Must follow the dimensions and shaft counts, which size the order.
  if (numbering == testing::Numbering::Given) number_by_columns(m);
  return m;
}

testing::MineLayout mine_364(testing::Numbering numbering) {
  testing::MineLayout m;
  m.levels = 4;
  m.rows = 6;
  m.columns = 15;
  m.intake_shafts = 2;
  m.fan_shafts = 2;
  m.doors = 3;
  m.regulators = 4;
  m.closed_airways = 2;
  m.assist_fans = 1;
  m.elevation_jitter = 20;
  m.temp_gradient = 0.03f;
  m.shaft_resistance = 4.0f;
  m.numbering = numbering;
  m.seed = 5;
  if (numbering == testing::Numbering::Given) number_by_columns(m);
  return m;
}

testing::MineLayout badly_numbered_mine() {
  // Resizing afterwards is possible because Random leaves no order filled in for the old size: 3 *
  // 6 * 16 + 4 shafts = 292 nodes.
  testing::MineLayout m = mine_364(testing::Numbering::Random);
  m.levels = 3;
  m.columns = 16;
  return m;
}

std::unique_ptr<Network> capacity_mine_with_flows(testing::Numbering numbering, AnalysisDisplay& display) {
  return mine_with_flows(capacity_mine(numbering), display);
}

std::unique_ptr<Network> mine_with_flows(const testing::MineLayout& layout, AnalysisDisplay& display) {
  auto net = testing::generate_network(layout);
  net->Wet_Method_Tag = "evaporate";
  Init_Fan_Point(*net, display, 1);
  std::int16_t status = 0;
  Solve_Flow(*net, display, net->Flow_Tolerance, status);
  // The network is returned even if the run fails; only Result_Exist, then 0, tells the caller.
  net->Result_Exist = status == 1 ? -1 : 0;
  return net;
}

void lay_out_capacity_plan(Network& net) { testing::lay_out_oblique_plan(net); }

std::unique_ptr<Network> capacity_plan_with_flows() {
  QuietDisplay display;
  auto net = capacity_mine_with_flows(testing::Numbering::RowByRow, display);
  lay_out_capacity_plan(*net);
  return net;
}

}  // namespace zorvak::bench
