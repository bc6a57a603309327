/*
 * Builds a mine from a layout in two stages: generate_mine_graph draws the bare graph, and
 * generate_network copies it into the fixed tables of a Network. The graph refers to nodes by
 * generation index, counted from 0, while the network uses node numbers counted from 1;
 * graph.number leads from the first to the second. One seeded engine supplies every random value,
 * so adding, dropping or moving a draw changes all that is drawn after it. A layout that cannot be
 * built ends in std::invalid_argument.
 */
#include "tests/support/network_generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>

#include "model/network/lookup_tables.h"

namespace zorvak::testing {

namespace {

// Uniform numbers from a fixed engine, the same on every standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  // The upper 24 bits of the engine's 32, divided by 2^24, so the largest result is
  // 16777215/16777216 and 1 is never reached. The standard fixes the engine's output but not that
  // of its distributions, which is why none is used here.
  double uniform() { return static_cast<double>(engine_() >> 8) / 16777216.0; }  // [0, 1)
  double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  // Since uniform() stays below 1, the cast cannot reach hi + 1: for 0..3 the product runs from 0
  // to just under 4 and is cut to 0, 1, 2 or 3.
  int integer(int lo, int hi) { return lo + static_cast<int>(uniform() * (hi - lo + 1)); }  // lo..hi
  std::mt19937& engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

// Element kind of an airway by its resistance, with the default thresholds.
std::int16_t element_kind_of(float resistance) {
  const auto& r = lookup::res_range_defaults;  // Stop, 2Doors, Door, Regu.
  // The first threshold reached wins, so this works only with thresholds that fall from r[0] to
  // r[3]. A resistance equal to a threshold belongs to the higher kind.
  if (resistance >= r[0]) return element_kind::Stop;
  if (resistance >= r[1]) return element_kind::TwoDoors;
  if (resistance >= r[2]) return element_kind::Door;
  if (resistance >= r[3]) return element_kind::Regulator;
  return element_kind::Open;
}

// Grid positions on the border of a level, clockwise from the middle of the
// west side, so that shafts spread around the mine.
std::vector<std::pair<int, int>> border_positions(int rows, int columns) {
  std::vector<std::pair<int, int>> ring;
  // With a single row or column opposite sides coincide, and the walk below would list nodes
  // twice; here every node is a border node, listed once.
  if (rows == 1 || columns == 1) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) ring.emplace_back(r, c);
    return ring;
  }
  for (int r = rows - 1; r >= 0; --r) ring.emplace_back(r, 0);            // west side, southward
  for (int c = 1; c < columns; ++c) ring.emplace_back(0, c);              // south side, eastward
  for (int r = 1; r < rows; ++r) ring.emplace_back(r, columns - 1);       // east side, northward
  for (int c = columns - 2; c >= 1; --c) ring.emplace_back(rows - 1, c);  // north side, westward
  // For 3 rows and 4 columns the ring has 10 positions starting at (2, 0); rotating by (3 - 1) / 2
  // = 1 puts (1, 0) first. Each corner is in the ring once, as each side leaves out the corners
  // already taken.
  std::rotate(ring.begin(), ring.begin() + (rows - 1) / 2, ring.end());
  return ring;
}

float air_temperature(const MineLayout& layout, double depth) {
  // A point above the surface has a negative depth and gets the plain intake temperature.
  return static_cast<float>(layout.intake_temp + layout.temp_gradient * std::max(0.0, depth));
}

// A main fan from `suction` to `discharge` with the curve
// a0 (1 + 0.3 u - 0.6 u^2 - 0.7 u^3), u the flow over its free-delivery flow,
// a0 and the free-delivery flow (m3/s) drawn from the given ranges, at a
// revolution ratio near 1.
MineGraph::MainFan main_fan(Random& random, int suction, int discharge, double a0_lo, double a0_hi, double free_lo,
                            double free_hi) {
  MineGraph::MainFan fan;
  fan.node = suction;
  fan.discharge = discharge;
  fan.rev_ratio = static_cast<float>(random.between(0.9, 1.1));
  const double a0 = random.between(a0_lo, a0_hi);
  const double free_flow = random.between(free_lo, free_hi);
  fan.coef[0] = static_cast<float>(a0);
  // The powers of u are multiplied out so that the coefficients apply to the flow itself. With a0
  // = 200 and a free-delivery flow of 200 they are 200, 0.3, -0.003 and -0.0000175. At u = 1 the
  // factors 1 + 0.3 - 0.6 - 0.7 add up to 0, so the head vanishes at max_flow, up to rounding.
  fan.coef[1] = static_cast<float>(0.3 * a0 / free_flow);
  fan.coef[2] = static_cast<float>(-0.6 * a0 / (free_flow * free_flow));
  fan.coef[3] = static_cast<float>(-0.7 * a0 / (free_flow * free_flow * free_flow));
  fan.max_flow = static_cast<float>(std::round(free_flow * 60.0));
  return fan;
}

void number_nodes(const MineLayout& layout, Random& random, MineGraph& graph) {
  const int n = static_cast<int>(graph.nodes.size());
  graph.number.resize(static_cast<std::size_t>(n));
  switch (layout.numbering) {
    case Numbering::RowByRow:
      std::iota(graph.number.begin(), graph.number.end(), 1);
      break;
    case Numbering::Random:
      std::iota(graph.number.begin(), graph.number.end(), 1);
      // Fisher-Yates shuffle: position i swaps with one of 0..i, itself included, so the numbers
      // stay a permutation of 1..n.
      for (int i = n - 1; i > 0; --i)
        std::swap(graph.number[static_cast<std::size_t>(i)],
                  graph.number[static_cast<std::size_t>(random.integer(0, i))]);
      break;
    case Numbering::Given: {
      std::vector<std::int32_t> sorted = layout.order;
      std::sort(sorted.begin(), sorted.end());
      std::vector<std::int32_t> expected(static_cast<std::size_t>(n));
      std::iota(expected.begin(), expected.end(), 1);
      // One comparison catches a wrong length, a gap, a duplicate and a number out of range: for
      // three nodes, 2, 3, 2 sorts to 2, 2, 3 and is not 1, 2, 3.
      if (sorted != expected) throw std::invalid_argument("the given order is not a numbering of the nodes");
      graph.number = layout.order;
      break;
    }
  }
}

}  // namespace

int node_count(const MineLayout& layout) {
  return layout.levels * layout.rows * layout.columns + layout.intake_shafts + layout.fan_shafts;
}

// Needs the numbering to be filled in. An airway enters the lists of both its ends, and closed
// airways count as well.
std::vector<std::vector<std::int32_t>> MineGraph::adjacency() const {
  std::vector<std::vector<std::int32_t>> result(nodes.size() + 1);
  for (const Airway& a : airways) {
    std::int32_t p = number[static_cast<std::size_t>(a.from)];
    std::int32_t q = number[static_cast<std::size_t>(a.to)];
    result[static_cast<std::size_t>(p)].push_back(q);
    result[static_cast<std::size_t>(q)].push_back(p);
  }
  return result;
}

MineGraph generate_mine_graph(const MineLayout& layout) {
  if (layout.levels < 1 || layout.rows < 1 || layout.columns < 1) throw std::invalid_argument("empty mine");
  Random random(layout.seed);
  MineGraph graph;
  graph.intake_temp = layout.intake_temp;
  graph.temp_gradient = layout.temp_gradient;

  const int per_level = layout.rows * layout.columns;
  // Valid only because the loop below appends the nodes in this very order, before any surface
  // node. With 3 rows and 4 columns, level 1, row 2, column 3 is node 12 + 8 + 3 = 23.
  auto level_node = [&](int level, int row, int column) { return level * per_level + row * layout.columns + column; };
  const double spacing = 100.0;  // m between neighbouring nodes of a level
  const int top = layout.top_depth > 0 ? layout.top_depth : layout.level_depth;

  // Level nodes, level by level and row by row.
  for (int l = 0; l < layout.levels; ++l) {
    for (int r = 0; r < layout.rows; ++r) {
      for (int c = 0; c < layout.columns; ++c) {
        MineGraph::Node node;
        int jitter =
            layout.elevation_jitter > 0 ? random.integer(-layout.elevation_jitter, layout.elevation_jitter) : 0;
        // Elevations are negative below the surface: with 100 m for both depths the levels lie at
        // -100, -200 and so on, before the jitter.
        node.elevation = -(top + l * layout.level_depth) + jitter;
        node.east = static_cast<std::int32_t>(c * spacing);
        node.north = static_cast<std::int32_t>(r * spacing);
        graph.nodes.push_back(node);
      }
    }
  }

  auto add_airway = [&](int from, int to, float resistance, bool shaft) {
    MineGraph::Airway a;
    a.from = from;
    a.to = to;
    a.resistance = resistance;
    a.shaft = shaft;
    // Mean depth of the two ends, so the nodes must exist before their airway. A shaft segment
    // from 0 to -100 m takes the temperature of 50 m depth, with up to half a degree of scatter
    // when the gradient is above 0.
    double depth = -0.5 * (graph.nodes[static_cast<std::size_t>(from)].elevation +
                           graph.nodes[static_cast<std::size_t>(to)].elevation);
    a.temperature = static_cast<float>(air_temperature(layout, depth) +
                                       (layout.temp_gradient > 0 ? random.between(-0.5, 0.5) : 0.0));
    graph.airways.push_back(a);
    return static_cast<int>(graph.airways.size()) - 1;
  };

  // Drifts and crosscuts.
  std::vector<int> level_airways;
  for (int l = 0; l < layout.levels; ++l) {
    for (int r = 0; r < layout.rows; ++r) {
      for (int c = 0; c < layout.columns; ++c) {
        if (c + 1 < layout.columns)
          level_airways.push_back(add_airway(level_node(l, r, c), level_node(l, r, c + 1),
                                             static_cast<float>(random.between(0.5, 1.5) * layout.drift_resistance),
                                             false));
        if (r + 1 < layout.rows)
          level_airways.push_back(add_airway(level_node(l, r, c), level_node(l, r + 1, c),
                                             static_cast<float>(random.between(1.0, 3.0) * layout.drift_resistance),
                                             false));
      }
    }
  }

  // Shafts: surface node, then down through every level.
  const int shafts = layout.intake_shafts + layout.fan_shafts;
  std::vector<std::pair<int, int>> border = border_positions(layout.rows, layout.columns);
  if (shafts > static_cast<int>(border.size())) throw std::invalid_argument("more shafts than border positions");
  for (int j = 0; j < shafts; ++j) {
    // Spreads the shafts evenly, intakes first: two shafts on 10 positions take 0 and 5. As there
    // are no more shafts than positions, no two share one, and without shafts the loop never
    // divides by 0.
    auto [row, column] = border[static_cast<std::size_t>(j * static_cast<int>(border.size()) / shafts)];
    MineGraph::Node top;
    bool intake = j < layout.intake_shafts;
    top.kind = intake ? MineNodeKind::Intake : MineNodeKind::SurfaceFan;
    // A surface node can only rise, never sink below 0.
    top.elevation = layout.elevation_jitter > 0 ? random.integer(0, layout.elevation_jitter) : 0;
    top.east = static_cast<std::int32_t>(column * spacing);
    top.north = static_cast<std::int32_t>(row * spacing);
    graph.nodes.push_back(top);
    int surface = static_cast<int>(graph.nodes.size()) - 1;
    auto shaft = [&] { return static_cast<float>(random.between(0.5, 1.5) * layout.shaft_resistance); };
    add_airway(surface, level_node(0, row, column), shaft(), true);
    // Each call of shaft() draws anew, so the segments of one shaft differ in resistance.
    for (int l = 0; l + 1 < layout.levels; ++l)
      add_airway(level_node(l, row, column), level_node(l + 1, row, column), shaft(), true);

    if (!intake) {
      graph.fans.push_back(main_fan(random, surface, surface, 150.0, 300.0, 120.0, 250.0));
    }
  }

  // Doors, regulators, closed airways and assist fans on distinct level airways.
  std::shuffle(level_airways.begin(), level_airways.end(), random.engine());
  std::size_t next = 0;
  auto take = [&]() {
    if (next >= level_airways.size()) throw std::invalid_argument("more special airways than airways");
    return level_airways[next++];
  };
  // Only the resistance changes here; the element kind follows from it later, in generate_network.
  for (int i = 0; i < layout.doors; ++i)
    graph.airways[static_cast<std::size_t>(take())].resistance = static_cast<float>(random.between(10000.0, 19000.0));
  for (int i = 0; i < layout.regulators; ++i)
    graph.airways[static_cast<std::size_t>(take())].resistance = static_cast<float>(random.between(200.0, 3000.0));
  for (int i = 0; i < layout.closed_airways; ++i) graph.airways[static_cast<std::size_t>(take())].closed = true;
  for (int i = 0; i < layout.assist_fans; ++i) {
    MineGraph::AssistFan fan;
    fan.airway = take();
    fan.head = static_cast<float>(random.between(10.0, 60.0));
    fan.flow = static_cast<float>(std::round(random.between(600.0, 3000.0)));
    graph.assist_fans.push_back(fan);
  }
  // Boosters: a weaker curve on an airway of a level, pushing from its first
  // node toward its second.
  for (int i = 0; i < layout.underground_fans; ++i) {
    const MineGraph::Airway& a = graph.airways[static_cast<std::size_t>(take())];
    graph.fans.push_back(main_fan(random, a.from, a.to, 30.0, 80.0, 40.0, 100.0));
  }

  // Numbering comes last so that its draws disturb nothing else: the same layout and seed give the
  // same mine whichever numbering is chosen.
  number_nodes(layout, random, graph);
  return graph;
}

std::unique_ptr<Network> generate_network(const MineLayout& layout) {
  const MineGraph graph = generate_mine_graph(layout);
  const int n_nodes = static_cast<int>(graph.nodes.size());
  // The capacities are checked before any table is written, as the table indexes below run up to
  // these counts.
  if (n_nodes > capacity::nodes) throw std::invalid_argument("more nodes than the network holds");
  if (static_cast<int>(graph.fans.size()) > capacity::main_fans || layout.intake_shafts > capacity::intakes ||
      static_cast<int>(graph.assist_fans.size()) > capacity::assist_fans)
    throw std::invalid_argument("more fans or intakes than the network holds");

  auto net = Network::create();
  Network& w = *net;
  // From generation index to node number. Every index taken from the graph must pass through this
  // before it is used in the network.
  auto num = [&](int index) { return static_cast<std::int16_t>(graph.number[static_cast<std::size_t>(index)]); };

  w.NNode = static_cast<std::int16_t>(n_nodes);
  w.Max_Node_No = w.NNode;
  w.Mine_Name = "Generated   ";
  for (int i = 0; i < n_nodes; ++i) {
    const MineGraph::Node& node = graph.nodes[static_cast<std::size_t>(i)];
    std::int16_t n = num(i);
    w.Node_Used(n) = 1;
    w.Node_Elev(n) = static_cast<std::int16_t>(node.elevation);
    w.Node_EW(n) = node.east;
    w.Node_SN(n) = node.north;
    w.Node_Temp(n) = air_temperature(layout, -node.elevation);
    w.Node_Temp_Annual(n) = w.Node_Temp(n);
    w.Node_Hum(n) = 0.6f;
  }

  // Each airway in both of its end nodes, listed under its lower-numbered node.
  std::vector<std::int16_t> assist_type(graph.airways.size(), 0);
  for (const MineGraph::AssistFan& fan : graph.assist_fans) assist_type[static_cast<std::size_t>(fan.airway)] = 1;
  for (std::size_t i = 0; i < graph.airways.size(); ++i) {
    const MineGraph::Airway& a = graph.airways[i];
    std::int16_t p = num(a.from);
    std::int16_t q = num(a.to);
    // Checked before the slots are counted up, so a full node raises an error instead of writing
    // past its last slot. The counters are only incremented here, so they must start at 0 in a new
    // network.
    if (w.Node_NJunc(p) >= capacity::junction_slots || w.Node_NJunc(q) >= capacity::junction_slots)
      throw std::invalid_argument("a node with more than five airways");
    std::int16_t kp = ++w.Node_NJunc(p);
    std::int16_t kq = ++w.Node_NJunc(q);
    w.Junc_Node(p, kp) = q;
    w.Junc_Node(q, kq) = p;
    // The airway is stored twice, once in a slot of each end, and both copies must hold the same
    // values apart from the assist fan's sign below.
    for (auto [n, k] : {std::pair{p, kp}, std::pair{q, kq}}) {
      w.Airway_Resist(n, k) = a.resistance;
      // A shaft segment is as long as its ends are apart in height, which needs the elevations
      // from the node loop above.
      w.Airway_Length(n, k) = a.shaft ? static_cast<float>(std::abs(w.Node_Elev(p) - w.Node_Elev(q))) : 100.0f;
      w.Airway_Area(n, k) = a.shaft ? 20.0f : 10.0f;
      // Perimeter and height are read off the area just set: 10 gives about 11.83 and 2.82, 20
      // gives about 16.73 and 3.99.
      w.Airway_Peri(n, k) = static_cast<float>(3.74 * std::sqrt(w.Airway_Area(n, k)));
      w.Airway_Time(n, k) = 0.3f;
      w.Airway_Wet(n, k) = 1.0f;
      w.Airway_Kind(n, k) = 1;
      w.Airway_Fric(n, k) = 0.001213f;
      w.Airway_Shape(n, k) = 1;
      w.Airway_Height(n, k) = static_cast<float>(0.8915 * std::sqrt(w.Airway_Area(n, k)));
      w.Airway_Stop(n, k) = a.closed ? 1 : 0;
      w.Airway_Type(n, k) = element_kind_of(a.resistance);
      w.Airway_Temp(n, k) = a.temperature;
      w.Airway_Temp_Annual(n, k) = a.temperature;
      w.Airway_Hum(n, k) = 0.6f;
    }
    // Must follow the loop above, since it replaces the kind derived from the resistance. The sign
    // tells the ends apart: positive at the suction end, negative at the discharge end.
    if (assist_type[i] != 0) {
      w.Airway_Type(p, kp) = element_kind::AssistFan;  // suction end
      w.Airway_Type(q, kq) = -element_kind::AssistFan;
    }
    // Listing the airway under one end makes a walk over all rows meet it once. For an airway from
    // node 7 to node 3 the row belongs to 3 and holds kq, the slot in node 3's own table.
    std::int16_t lower = std::min(p, q);
    std::int16_t row = ++w.Node_NRow(lower);
    w.Node_Row_Junc(lower, row) = lower == p ? kp : kq;
  }

  // Intakes, main fans and assist fans.
  for (int i = 0; i < n_nodes; ++i) {
    const MineGraph::Node& node = graph.nodes[static_cast<std::size_t>(i)];
    if (node.kind == MineNodeKind::Intake) {
      w.Intake_Node(++w.NIntake) = num(i);
      w.Node_Kind(num(i)) = node_kind::Intake;
    }
  }
  for (const MineGraph::MainFan& fan : graph.fans) {
    std::int16_t f = ++w.NMain_Fan;
    std::int16_t n = num(fan.node);
    w.MFan_Suction(f) = n;
    w.MFan_Discharge(f) = num(fan.discharge);
    // A fan that discharges into its own suction node is a surface fan. For a booster the suction
    // node alone is marked.
    w.Node_Kind(n) = fan.discharge == fan.node ? node_kind::SurfaceFan : node_kind::FanSuction;
    w.MFan_Std_Rev(f) = 500.0f;
    w.MFan_Drv_Rev(f) = 500.0f * fan.rev_ratio;
    w.MFan_Rev_Ratio(f) = fan.rev_ratio;
    for (int j = 0; j < 4; ++j) w.MFan_Coef(f, j) = fan.coef[j];
    w.MFan_NPoint(f) = 6;
    for (std::int16_t p = 1; p <= 6; ++p) {
      // Six evenly spaced points from 0 to max_flow. The table's flow is per minute but the
      // coefficients take it per second, hence x. With max_flow 12000 and the coefficients of a0 =
      // 200, point 2 has q = 2400, x = 40 and a head of about 206.
      double q = fan.max_flow * (p - 1) / 5.0;  // m3/min
      double x = q / 60.0;
      w.MFan_Q(f, p) = static_cast<float>(q);
      w.MFan_H(f, p) =
          static_cast<float>(fan.coef[0] + fan.coef[1] * x + fan.coef[2] * x * x + fan.coef[3] * x * x * x);
    }
    w.MFan_Limit_Flow(f) = fan.max_flow;
  }
  w.NMain_Fan_Edit = w.NMain_Fan;
  for (const MineGraph::AssistFan& fan : graph.assist_fans) {
    const MineGraph::Airway& a = graph.airways[static_cast<std::size_t>(fan.airway)];
    std::int16_t k = ++w.NAssist_Fan;
    // Suction and discharge follow the airway's from and to, in agreement with the signs given to
    // its two slots above.
    w.AFan_Suction(k) = num(a.from);
    w.AFan_Discharge(k) = num(a.to);
    w.AFan_Head(k) = fan.head;
    w.AFan_Flow(k) = fan.flow;
  }

  // Calculation parameters and tables as the defaults give them.
  w.Flow_Tolerance = calc_defaults::Flow_Tolerance;
  w.Init_Press_Coeff = calc_defaults::Init_Press_Coeff;
  w.Accel_Coeff = calc_defaults::Accel_Coeff;
  // Taken from the layout rather than the defaults, to agree with the node and airway temperatures
  // already computed from it.
  w.Intake_Temp = layout.intake_temp;
  w.Intake_Hum = calc_defaults::Intake_Hum;
  w.Intake_WBT = calc_defaults::Intake_WBT;
  w.Temp_Diff = calc_defaults::Temp_Diff;
  w.Rock_Temp_Datum = calc_defaults::Rock_Temp_Datum;
  w.Rock_Temp_Grad = calc_defaults::Rock_Temp_Grad;
  w.Rock_Conduct = calc_defaults::Rock_Conduct;
  w.Rock_Diffus = calc_defaults::Rock_Diffus;
  w.Month_Index = calc_defaults::Month_Index;
  for (std::size_t i = 0; i < lookup::res_range_defaults.size(); ++i)
    w.Res_Range(static_cast<Index>(i)) = lookup::res_range_defaults[i];
  for (std::size_t i = 0; i < lookup::element_kind_names.size(); ++i)
    w.Airway_Type_Name(static_cast<Index>(i)) = lookup::element_kind_names[i];
  return net;
}

void lay_out_oblique_plan(Network& net) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    // North shifts a node right and up, depth moves it down, with Y growing downward. A node at
    // east 100, north 200, elevation -100 lands at X = 180 and Y = -60 + 200 = 140. The loop
    // relies on the numbers 1..NNode being without gaps.
    net.CAD_X(n) = static_cast<float>(net.Node_EW(n)) + 0.4f * static_cast<float>(net.Node_SN(n));
    net.CAD_Y(n) = -0.3f * static_cast<float>(net.Node_SN(n)) - 2.0f * static_cast<float>(net.Node_Elev(n));
  }
  net.CAD_Exist = -1;
  // Starts at 1, so colour 0 of both tables keeps the value it had.
  for (std::size_t k = 1; k < lookup::default_colours.size(); ++k) {
    net.CAD_Color(static_cast<Index>(k)) = lookup::default_colours[k];
    net.Graph_Color(static_cast<Index>(k)) = lookup::default_colours[k];
  }
}

}  // namespace zorvak::testing
