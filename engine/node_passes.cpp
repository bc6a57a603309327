#include "engine/node_passes.h"

#include <vector>

#include "platform/core/services.h"

namespace zorvak {

namespace {

using namespace node_state;

constexpr double threshold_step = 0.01;  // the minor-inflow threshold falls by whole percent
constexpr int every_inflow_minor = 101;  // steps at which the threshold lies below -1

float threshold_at(int steps) { return steps == 0 ? 0.0f : static_cast<float>(-threshold_step * steps); }

// Whether waiting node i can be computed at threshold thr: every inflow from
// a node still waiting is minor (its share of the node's inflow below -thr),
// and no more than one inflow is minor unless cut_waiting.
bool ready(const Network& net, const NodeTable<float>& inflow, const NodeTable<std::int16_t>& state, Index i, float thr,
           bool cut_waiting) {
  int minor = 0;
  for (Index k = 1; k <= net.Node_NJunc(i); ++k) {
    const float q = net.Airway_Flow(i, k);
    if (!(q < 0.0f)) continue;
    const float r = q / inflow(i);
    if (r > thr) {
      ++minor;
    } else if (state(net.Junc_Node(i, k)) == waiting) {
      return false;
    }
  }
  return minor <= 1 || cut_waiting;
}

// Whether node i receives air from a node in state `from`.
bool takes_air_from(const Network& net, const NodeTable<std::int16_t>& state, Index i, std::int16_t from) {
  for (Index k = 1; k <= net.Node_NJunc(i); ++k)
    if (net.Airway_Flow(i, k) < 0.0f && state(net.Junc_Node(i, k)) == from) return true;
  return false;
}

// After a pass that computed nothing: the first whole percent below `steps`
// at which a waiting node can be computed, or 0 when none can before every
// inflow is minor.
int next_threshold_steps(const Network& net, const NodeTable<float>& inflow, const NodeTable<std::int16_t>& state,
                         int steps) {
  for (int next = steps + 1; next <= every_inflow_minor; ++next) {
    const float thr = threshold_at(next);
    for (Index i = 1; i <= net.NNode; ++i)
      if (state(i) == waiting && net.Node_NJunc(i) > 0 && ready(net, inflow, state, i, thr, false)) return next;
  }
  return 0;
}

// Computes the provisional nodes again, in the order they were first
// computed, until none moves by more than settle_change; a node is computed
// again only when air it receives moved.
void sweep_provisional(const Network& net, const NodeTable<std::int16_t>& state, const std::vector<Index>& order,
                       std::int16_t pass_limit, float settle_change, std::int16_t& passes, NodePassSteps& steps) {
  std::vector<char> moved_upstream(static_cast<std::size_t>(net.NNode) + 1, 0);
  int pending = 0;
  for (Index i : order)
    if (state(i) == provisional) {
      moved_upstream[static_cast<std::size_t>(i)] = 1;
      ++pending;
    }
  // At least one sweep, as the end of an episode always had.
  while (passes < pass_limit) {
    ++passes;
    for (Index i : order) {
      char& pending_here = moved_upstream[static_cast<std::size_t>(i)];
      if (pending_here == 0) continue;
      pending_here = 0;
      --pending;
      // Air from a node no pass computed (a node beyond the network's nodes
      // that an airway names) stays left out: the node keeps its air.
      if (takes_air_from(net, state, i, waiting)) continue;
      if (steps.compute_node(i, 0.0f, 0).change <= settle_change) continue;
      for (Index k = 1; k <= net.Node_NJunc(i); ++k) {
        if (!(net.Airway_Flow(i, k) > 0.0f)) continue;
        const Index j = net.Junc_Node(i, k);
        char& downstream = moved_upstream[static_cast<std::size_t>(j)];
        if (state(j) != provisional || downstream != 0) continue;
        downstream = 1;
        ++pending;
      }
    }
    steps.pass_ended(0);
    if (pending == 0) break;
  }
}

}  // namespace

void PassSeconds::start() {
  t0_ = clock().seconds_since_midnight();
  read_ = false;
}

float PassSeconds::elapsed() {
  if (!read_) {
    elapsed_ = static_cast<float>(clock().seconds_since_midnight() - t0_);
    read_ = true;
  }
  return elapsed_;
}

bool Run_Node_Passes(const Network& net, const NodeTable<float>& inflow, NodeTable<std::int16_t>& state,
                     std::int16_t pass_limit, float settle_change, std::int16_t& passes, NodePassSteps& steps) {
  int steps_down = 0;  // the threshold lies this many percent below 0
  std::int16_t episodes = 0;
  bool cut_waiting = false;  // compute waiting nodes by leaving out their waiting inflows
  const Index nodes = net.NNode;
  std::vector<Index> order;  // the nodes in the order they were first computed
  order.reserve(static_cast<std::size_t>(nodes));
  for (;;) {
    if (passes >= pass_limit) return false;
    ++passes;
    const float thr = threshold_at(steps_down);
    int waiting_count = 0;
    int computed_count = 0;
    for (Index i = 1; i <= nodes; ++i) {
      if (state(i) != waiting || net.Node_NJunc(i) == 0) continue;
      if (!ready(net, inflow, state, i, thr, cut_waiting)) {
        ++waiting_count;
        continue;
      }
      const ComputedNode result = steps.compute_node(i, thr, episodes);
      ++computed_count;
      state(i) = result.cut || takes_air_from(net, state, i, provisional) ? provisional : computed;
      order.push_back(i);
    }
    steps.pass_ended(waiting_count);

    if (computed_count == 0) {
      // Stalled: every waiting node waits for another.
      if (steps_down == 0) ++episodes;
      const int next = waiting_count == 0 ? steps_down + 1 : next_threshold_steps(net, inflow, state, steps_down);
      steps_down = next != 0 ? next : every_inflow_minor + 1;
      cut_waiting = next == 0;
    } else {
      steps_down = 0;
      cut_waiting = false;
    }
    if (waiting_count > 0) continue;
    // A recirculation was broken: its provisional nodes are computed again.
    if (episodes > 0) sweep_provisional(net, state, order, pass_limit, settle_change, passes, steps);
    return true;
  }
}

void Run_Intake_Outflows(const Network& net, NodePassSteps& steps) {
  for (Index j = 1; j <= net.NIntake; ++j) {
    const Index n = net.Intake_Node(j);
    bool listed_before = false;
    for (Index e = 1; e < j; ++e) listed_before = listed_before || net.Intake_Node(e) == n;
    if (listed_before) continue;
    bool receives = false, takes_in = false;
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const float q = net.Airway_Flow(n, k);
      if (q < 0.0f) receives = true;
      if (q > 0.0f) takes_in = true;
    }
    if (!receives) continue;
    if (takes_in) {
      steps.compute_inflows(n);
    } else {
      steps.compute_node(n, 0.0f, 0);
    }
  }
}

std::string right_justified3(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 3) return std::string(3 - text.size(), ' ') + text;
  return text.substr(text.size() - 3);
}

}  // namespace zorvak
