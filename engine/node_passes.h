// The order in which the climate calculations compute the nodes: passes over
// the nodes in number order until every node is computed, breaking
// recirculations by leaving minor inflows out for a while.
//
// Both temperature calculations follow the air from the intakes: a node can
// be computed once every node it receives air from is computed. Nodes are
// visited in number order, pass after pass, and a node computed in a pass
// already serves the nodes after it in the same pass. A recirculating group,
// in which every node waits for another, is broken after a pass that made no
// progress (a stall): an inflow smaller than 1 percent of its node's inflow is
// then tolerated ("minor") whatever the state of its upstream node, 2 percent
// after a further stall, and so on; a node computed with one minor inflow
// left out becomes provisional and is computed again in one more pass once
// all nodes are known.
//
// A stall that lowering the threshold cannot break (a loop whose recirculated
// share exceeds the fresh share at every node, or a node with two or more
// minor inflows from nodes not yet computed) would otherwise repeat until the
// pass limit: once a pass with the threshold below -1, where every inflow is
// minor, has computed no node at all, every waiting node whose inflows are all
// minor is computed provisionally, leaving out its inflows from nodes not yet
// computed.
//
// Who uses it: the annual temperature solver (engine/annual_solver.h) and the
// seasonal temperature calculation (engine/seasonal_solver.h). Each computes a
// node and shows its progress in its own way; the order, the thresholds and
// the node states are this one piece of code.
#pragma once

#include <cstdint>
#include <string>

#include "model/network/network.h"

namespace zorvak {

// Node states within one call of a temperature solver.
namespace node_state {
inline constexpr std::int16_t waiting = 0;
inline constexpr std::int16_t computed = 1;
inline constexpr std::int16_t provisional = 2;  // computed with a minor inflow left out; computed again later
}  // namespace node_state

// What a solver does within the passes.
class NodePassSteps {
 public:
  // Computes node `node` from its inflows. `threshold` (0 or negative) is the
  // minor-inflow threshold of the pass, `episode` the number of the current
  // recirculation episode (for the solver's recirculation list). Returns true
  // when an inflow from a node still waiting was left out.
  virtual bool compute_node(Index node, float threshold, std::int16_t episode) = 0;
  // After each pass, before the threshold is updated: `waiting` nodes are
  // left for a later pass.
  virtual void pass_ended(int waiting) = 0;
  // Computes the airways whose air flows into node `node` and leaves the
  // node's own air as it is.
  virtual void compute_inflows(Index node) = 0;

 protected:
  ~NodePassSteps() = default;
};

// Runs the passes over nodes 1..NNode. `inflow`(n) is 0.00001 plus the
// absolute flows entering node n (m3/s); `state` holds every node's starting
// state (computed for intakes and nodes the solver settles itself, waiting
// for the others) and is updated as the nodes are computed. A node is skipped
// when it is computed or has no junctions.
//
// Readiness of a node: each inflow junction (Airway_Flow < 0) with share
// r = Airway_Flow / inflow is minor when the node is waiting and r exceeds the
// threshold; otherwise an upstream node still waiting makes the node wait.
// Two or more minor inflows make it wait too (except after the stall rule
// above). A computed node becomes provisional when exactly one inflow was
// minor, or more than one and one of them was left out; otherwise computed.
//
// End of a pass: when the waiting count equals the one remembered (at first
// NNode) the pass has stalled: the episode count grows by 1 when the
// threshold is 0, and the threshold falls by 0.01; otherwise the threshold
// returns to 0. With nodes waiting the count is remembered and a new pass
// begins; with none waiting but an episode open, the episode count returns to
// 0 and one more pass computes the provisional nodes again; otherwise the
// passes end.
//
// `passes` counts the passes made. Returns false when another pass would
// exceed `pass_limit`.
bool Run_Node_Passes(const Network& net, const NodeTable<float>& inflow, NodeTable<std::int16_t>& state,
                     std::int16_t pass_limit, std::int16_t& passes, NodePassSteps& steps);

// Air that leaves the mine through an intake node. The passes never compute
// an intake node: it holds the outside air from the start, so that the nodes
// it feeds can be computed at once. After the passes, with every node
// computed, each intake node into which air flows through an airway is
// visited once: one that takes no air into the mine is computed like any
// node (compute_node with threshold 0), so that it shows the mixture that
// leaves through it; one that also takes air in keeps the outside air, and
// only its inflowing airways are computed (compute_inflows). Intake nodes
// that receive no air are not visited.
void Run_Intake_Outflows(const Network& net, NodePassSteps& steps);

// A whole number right-justified in three columns, cut to its rightmost three
// characters when longer: the number columns of the recirculation lists.
std::string right_justified3(int value);

}  // namespace zorvak
