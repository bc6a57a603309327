// Generated mine networks for tests and benchmarks.
//
// A mine is a stack of levels, each a grid of nodes: drifts join the nodes of
// a row, crosscuts join the rows. Shafts on the border of the grid run from
// the surface through every level: intake shafts start at an intake node on
// the surface, fan shafts at a surface main fan (its suction node is its
// discharge node). Chosen airways of the levels become doors, regulators,
// closed airways or carry an assist fan or an underground main fan; nodes of
// the levels may rise or fall
// at random, and the air may warm with depth so that natural ventilation acts.
//
// The same layout always gives the same mine; the numbering of its nodes is
// row by row (level by level, then the surface nodes), at random, or as given.
// generate_network fills a Network that passes the invariant checker
// (tests/support/network_invariants.h); generate_mine_graph gives the bare
// graph at any size, for the envelope benchmarks beyond the network's
// capacity.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/network/network.h"

namespace zorvak::testing {

enum class Numbering { RowByRow, Random, Given };

struct MineLayout {
  int levels = 2;              // levels, one below the other
  int rows = 3;                // drifts of a level
  int columns = 4;             // nodes along a drift
  int level_depth = 100;       // m between levels, and between the surface and level 1 unless top_depth says
  int top_depth = 0;           // m between the surface and level 1 when above 0
  int intake_shafts = 1;       // each with an intake node on the surface
  int fan_shafts = 1;          // each with a surface main fan on top
  int doors = 0;               // airways of the levels made doors
  int regulators = 0;          // airways of the levels given a regulator
  int closed_airways = 0;      // airways of the levels closed for the analysis
  int assist_fans = 0;         // airways of the levels carrying an assist fan
  int underground_fans = 0;    // airways of the levels carrying a main fan (a booster entered as one)
  int elevation_jitter = 0;    // m: each level node rises or falls at random by up to this
  float intake_temp = 9.0f;    // deg C of the air at the intakes
  float temp_gradient = 0.0f;  // deg C per m of depth of the air in the airways and nodes
  // Airway resistances (murgue) are drawn between half and one and a half
  // times these: drifts and crosscuts of the levels (crosscuts twice the
  // drifts'), and each shaft segment.
  float drift_resistance = 7.0f;
  float shaft_resistance = 0.65f;
  Numbering numbering = Numbering::RowByRow;
  std::vector<std::int32_t> order;  // Given: the node number of each node in generation order
  std::uint32_t seed = 1;
};

// Node kinds of the graph.
enum class MineNodeKind { Level, Intake, SurfaceFan };

struct MineGraph {
  struct Node {
    MineNodeKind kind = MineNodeKind::Level;
    int elevation = 0;                 // m
    std::int32_t east = 0, north = 0;  // m
  };
  struct Airway {
    int from = 0, to = 0;     // generation indexes of its nodes
    float resistance = 0.0f;  // murgue
    bool closed = false;
    bool shaft = false;
    float temperature = 0.0f;  // deg C of its air
  };
  struct MainFan {
    int node = 0;       // suction node
    int discharge = 0;  // discharge node: `node` itself for a surface fan
    float rev_ratio = 1.0f;
    float coef[4] = {0, 0, 0, 0};  // a0..a3 of the head (mmAq) against flow (m3/s)
    float max_flow = 0.0f;         // m3/min of the last curve point
  };
  struct AssistFan {
    int airway = 0;     // index into airways; it pushes from `from` toward `to`
    float head = 0.0f;  // mmAq
    float flow = 0.0f;  // m3/min
  };

  std::vector<Node> nodes;  // in generation order
  std::vector<Airway> airways;
  std::vector<MainFan> fans;
  std::vector<AssistFan> assist_fans;
  std::vector<std::int32_t> number;  // node number 1..N of each node in generation order
  float intake_temp = 0.0f;
  float temp_gradient = 0.0f;

  // Neighbours of every node by node number (element 0 unused).
  std::vector<std::vector<std::int32_t>> adjacency() const;
};

// Number of nodes the layout makes.
int node_count(const MineLayout& layout);

MineGraph generate_mine_graph(const MineLayout& layout);

// The mine as a network, with the default calculation parameters, the fan
// curves' points and coefficients, the temperatures, and every pressure and
// flow 0. Raises std::invalid_argument when it does not fit the network's
// capacities.
std::unique_ptr<Network> generate_network(const MineLayout& layout);

// A generated mine's plan in CAD positions: each level drawn obliquely below
// the one above it, with the default colours of the CAD and graphic windows
// (CAD_Exist set; the positions are not yet fitted into the unit square).
void lay_out_oblique_plan(Network& net);

}  // namespace zorvak::testing
