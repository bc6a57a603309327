#include "engine/node_passes.h"

namespace zorvak {

namespace {

constexpr float threshold_step = 0.01f;  // the minor-inflow threshold falls by this per stalled pass

}  // namespace

bool Run_Node_Passes(const Network& net, const NodeTable<float>& inflow, NodeTable<std::int16_t>& state,
                     std::int16_t pass_limit, std::int16_t& passes, NodePassSteps& steps) {
  using namespace node_state;
  float thr = 0.0f;
  std::int16_t episodes = 0;
  int remembered = net.NNode;
  bool cut_waiting = false;  // compute waiting nodes by leaving out their waiting inflows
  const Index nodes = net.NNode;
  for (;;) {
    if (passes >= pass_limit) return false;
    ++passes;
    int waiting_count = 0;
    int computed_count = 0;
    const float pass_thr = thr;
    for (Index i = 1; i <= nodes; ++i) {
      const std::int16_t node_state = state(i);
      if (node_state == computed) continue;
      const Index njunc = net.Node_NJunc(i);
      if (njunc == 0) continue;
      int minor = 0;
      bool waits = false;
      for (Index k = 1; k <= njunc; ++k) {
        const float q = net.Airway_Flow(i, k);
        if (!(q < 0.0f)) continue;
        const float r = q / inflow(i);
        if (node_state == waiting && r > thr) {
          ++minor;
        } else if (state(net.Junc_Node(i, k)) == waiting) {
          waits = true;
          break;
        }
      }
      if (!waits && minor > 1 && !cut_waiting) waits = true;
      if (waits) {
        ++waiting_count;
        continue;
      }
      const bool cut = steps.compute_node(i, thr, episodes);
      ++computed_count;
      state(i) = (minor == 1 || (minor > 1 && cut)) ? provisional : computed;
    }
    steps.pass_ended(waiting_count);

    if (waiting_count == remembered) {
      if (thr == 0.0f) ++episodes;
      thr -= threshold_step;
      // Below -1 every inflow of a waiting node is minor already: a pass
      // that computed nothing there would be repeated unchanged for ever.
      if (pass_thr < -1.0f && computed_count == 0) cut_waiting = true;
    } else {
      thr = 0.0f;
      cut_waiting = false;
    }
    if (waiting_count > 0) {
      remembered = waiting_count;
      continue;
    }
    if (episodes > 0) {
      episodes = 0;
      continue;
    }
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
